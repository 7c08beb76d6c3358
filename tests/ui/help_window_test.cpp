// The help window: the catalogue under its category headers, choosing an
// entry, the search, the "另见" links and inserting a call into the input.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "engine/help_catalogue.h"
#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit7.h"

using zuvo::HelpCatalogue;
using zuvo::HelpEntry;

namespace {

// The memo shows this text whenever no entry is chosen: on opening, after a search, after clicking
// a header row, and after the window is shown again.
const QString kChooseHint = QStringLiteral("请点击搜索条目以显示搜索内容！");
// 115 entries under 10 category headers.
constexpr int kListRows = 125;

// Button4 on the main window opens the help form; ListsTheWholeCatalogue checks that the form is
// visible after this click.
TForm7* OpenHelp(UiCase& c) {
  Click(c.app().Form1()->Button4);
  return c.app().Form7();
}

// Clearing first means each call starts from an empty box, so two searches in a row do not run
// their words together. Button2 is disabled while the box is empty, so the typing has to come
// before the click.
void Search(TForm7* form, const QString& text) {
  form->Edit1->clear();
  TypeText(form->Edit1, text);
  Click(form->Button2);
}

// Passes the view's length explicitly, so the catalogue's UTF-16 text does not need a terminating
// null.
QString Text(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

// Returns the first row whose whole text equals `text`, or -1 when there is none; callers check
// for -1 before clicking.
int RowOf(const QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return i;
  return -1;
}

// The text box shows the description, its examples from the first 例如 on
// a line of their own, then the related entries after 另见：.
QString Shown(const HelpEntry& e) {
  QString text = Text(e.text);
  // Only the first occurrence counts, and the trailing space is part of the match.
  const qsizetype examples = text.indexOf(QStringLiteral("例如 "));
  // Nothing is inserted at index 0 or when the text is not found (-1). For example, "ab例如 x" has
  // its match at 2 and becomes "ab\n例如 x".
  if (examples > 0) text.insert(examples, QLatin1Char('\n'));
  // An entry with no related titles ends with its description and gets no related-entries line.
  const auto related = zuvo::SeeAlsoTitles(e);
  if (!related.empty()) {
    QStringList titles;
    for (auto t : related) titles << Text(t);
    // For example, the titles ², 平方根(x) and 立方(x) give "\n另见：²、平方根(x)、立方(x)", the ending
    // SeeAlsoLinksJumpToTheirEntry checks for.
    text += QStringLiteral("\n另见：") + titles.join(QStringLiteral("、"));
  }
  return text;
}

// The lookup's result is dereferenced directly, so this is called only with titles the catalogue
// holds.
const HelpEntry& Entry(const QString& title) { return *zuvo::FindHelpEntry(title.toStdU16String()); }

}  // namespace

// Each slot that opens the window builds its own UiCase, and that is the first thing it does.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ListsTheWholeCatalogue() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    QVERIFY(form->isVisible());
    // 115 entries plus 10 headers gives 125 rows.
    QCOMPARE(form->ListBox1->count(), kListRows);
    QCOMPARE(form->ListBox1->item(0)->text(), QStringLiteral("运算符"));
    QCOMPARE(form->ListBox1->item(1)->text(), QStringLiteral("运算顺序与正负号"));
    QCOMPARE(form->ListBox1->item(kListRows - 1)->text(), QStringLiteral("出错信息"));
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    // The search button stays disabled while the search box is empty.
    QVERIFY(!form->Button2->isEnabled());
    // The row is found by its title, not by a fixed index, so the test keeps working when entries
    // are reordered.
    const int divide = RowOf(form->ListBox1, QStringLiteral("/、÷"));
    ClickRow(form->ListBox1, divide);
    QCOMPARE(form->Memo1->toPlainText(), Shown(Entry(QStringLiteral("/、÷"))));
    // This passes only if Shown's line break before the first example reached the memo intact.
    QVERIFY(form->Memo1->toPlainText().contains(QStringLiteral("例如 6/4 → 1.5")));
  }

  // Each category has a header row that cannot be chosen, followed by its
  // entries in catalogue order.
  void CategoryHeadersComeBeforeTheirEntries() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    QStringList expected;
    const auto catalogue = HelpCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      // A header row goes in before the first entry and wherever the category changes. For
      // example, categories A, A, B give: header A, entry, entry, header B, entry.
      if (i == 0 || catalogue[i].category != catalogue[i - 1].category)
        expected << Text(zuvo::HelpCategoryName(catalogue[i].category));
      expected << Text(catalogue[i].title);
    }
    QCOMPARE(Rows(form->ListBox1), expected);
    for (const char* name : {"运算符", "数据类型", "三角与双曲", "矩阵", "统计与概率", "组合数学", "数组", "公式计算", "金融", "其他"}) {
      const int row = RowOf(form->ListBox1, QString::fromUtf8(name));
      QVERIFY2(row >= 0, name);
      // Header rows lack ItemIsSelectable, so clicking one selects nothing and the memo keeps its
      // hint.
      QVERIFY(!(form->ListBox1->item(row)->flags() & Qt::ItemIsSelectable));
      ClickRow(form->ListBox1, row);
      QVERIFY(form->ListBox1->selectedItems().isEmpty());
      QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    }
  }

  // Every description begins with its title, which shows every call form.
  void FunctionDescriptionsBeginWithTheirCallForm() {
    const auto catalogue = HelpCatalogue();
    // kListRows assumes exactly this many entries.
    QCOMPARE(catalogue.size(), std::size_t{115});
    // The title must be a prefix of the text, which is why the memo for 反正弦(x) starts with its
    // title.
    for (const HelpEntry& e : catalogue)
      QVERIFY2(e.text.starts_with(e.title), qPrintable(Text(e.title)));
  }

  void SearchForSine() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    Search(form, QStringLiteral("正弦"));
    // After a search the form reports searching mode, which a "另见" link or an emptied search box
    // ends.
    QVERIFY(form->Searching());
    // Titles first; entries whose description mentions 正弦 follow.
    QCOMPARE(Rows(form->ListBox1).mid(0, 4),
             (QStringList{QStringLiteral("正弦(x)、正弦(<向量1>,<向量2>)"), QStringLiteral("反正弦(x)"),
                          QStringLiteral("双曲正弦(x)、双曲正弦(<向量1>,<向量2>)"), QStringLiteral("反双曲正弦(x)")}));
    // Starting a search clears any chosen entry.
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    // Row 1 is the second title hit, 反正弦(x).
    ClickRow(form->ListBox1, 1);
    QCOMPARE(form->Memo1->toPlainText(), Shown(Entry(QStringLiteral("反正弦(x)"))));
    QVERIFY(form->Memo1->toPlainText().startsWith(QStringLiteral("反正弦(x)")));
  }

  void SearchCounts_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("分布") << QStringLiteral("分布")
                        << QStringList{QStringLiteral("两点分布(概率)、两点分布(x,概率)"),
                                       QStringLiteral("二项分布(总数,概率)、二项分布(x,总数,概率)"),
                                       QStringLiteral("负二项分布(总数,概率)、负二项分布(x,总数,概率)"),
                                       QStringLiteral("几何分布(x,概率)"),
                                       QStringLiteral("超几何分布(x,取数据数量,总量,为0的数据总量)"),
                                       QStringLiteral("泊松分布(x,平均发生次数)"),
                                       QStringLiteral("正态分布(x,位置参数,离散程度)"),
                                       QStringLiteral("均匀分布(x,左边界,右边界)"),
                                       QStringLiteral("指数分布(x,衰减系数)")};
    // The "b" and "B" rows share the same first result; that title contains both letters.
    QTest::newRow("b") << QStringLiteral("b") << QStringList{QStringLiteral("B(b),O(o),H(h)")};
    QTest::newRow("B") << QStringLiteral("B") << QStringList{QStringLiteral("B(b),O(o),H(h)")};
    QTest::newRow("双曲余割") << QStringLiteral("双曲余割")
                          << QStringList{QStringLiteral("双曲余割(x)、双曲余割(<向量1>,<向量2>)"),
                                         QStringLiteral("反双曲余割(x)")};
    // In the rows for 求导, sqrt and leijia, the search word is not in the first row's title, so
    // these check matches found outside the title.
    QTest::newRow("求导") << QStringLiteral("求导") << QStringList{QStringLiteral("导数(公式,代数符号,代数值,精度)")};
    QTest::newRow("sqrt") << QStringLiteral("sqrt") << QStringList{QStringLiteral("平方根(x)")};
    QTest::newRow("leijia") << QStringLiteral("leijia")
                            << QStringList{QStringLiteral("累加(公式,代数符号,开始端,结束端)")};
    QTest::newRow("阶乘") << QStringLiteral("阶乘") << QStringList{QStringLiteral("!")};
  }
  void SearchCounts() {
    QFETCH(QString, needle);
    QFETCH(QStringList, first);
    UiCase c;
    TForm7* form = OpenHelp(c);
    Search(form, needle);
    // Only the leading rows are compared; rows after them are not checked.
    QCOMPARE(Rows(form->ListBox1).mid(0, first.size()), first);
  }

  void LowerCaseXFindsTheTitlesWithX() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    Search(form, QStringLiteral("x"));
    // All 68 hits must contain x in their row text.
    QCOMPARE(form->ListBox1->count(), 68);
    for (const QString& row : Rows(form->ListBox1)) QVERIFY2(row.contains(QLatin1Char('x')), qPrintable(row));
  }

  void SearchWithoutHits() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    // Neither word is in any title, name or description.
    for (const QString& needle : {QStringLiteral("火星"), QStringLiteral("Q")}) {
      Search(form, needle);
      // The single placeholder row and the disabled list mean there is nothing to choose, so
      // Button3 is disabled as well.
      QCOMPARE(Rows(form->ListBox1), QStringList{QStringLiteral("无任何搜索结果，请重新搜索")});
      QVERIFY(!form->ListBox1->isEnabled());
      QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("无搜索结果，请重新搜索！"));
      QVERIFY(!form->Button3->isEnabled());
    }
    // Emptying the search box goes back to the whole catalogue.
    form->Edit1->clear();
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(!form->Searching());
    QCOMPARE(form->ListBox1->count(), kListRows);
    QVERIFY(form->ListBox1->isEnabled());
  }

  void ShowingAgainBrowsesButKeepsTheSearchText() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    Search(form, QStringLiteral("分布"));
    ClickRow(form->ListBox1, 0);
    // Button1 hides the window; clicking Button4 again reopens the same form object.
    Click(form->Button1);
    QVERIFY(!form->isVisible());
    Click(c.app().Form1()->Button4);
    QCOMPARE(form->ListBox1->count(), kListRows);
    // The catalogue is listed again even though the old search text is still in the box.
    QCOMPARE(form->Edit1->text(), QStringLiteral("分布"));
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    // Row 0 is the first category header, so row 1 is the catalogue's first entry.
    ClickRow(form->ListBox1, 1);
    QCOMPARE(form->Memo1->toPlainText(), Shown(HelpCatalogue()[0]));
    // The window must be active before Escape is sent, or the key would not reach the list.
    QVERIFY(Activate(form));
    QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  // A "另见" link leads to its entry, also from a search list.
  void SeeAlsoLinksJumpToTheirEntry() {
    UiCase c;
    TForm7* form = OpenHelp(c);
    Search(form, QStringLiteral("平方"));
    const int square = RowOf(form->ListBox1, QStringLiteral("平方(x)"));
    QVERIFY(square >= 0);
    ClickRow(form->ListBox1, square);
    QVERIFY(form->Memo1->toPlainText().endsWith(QStringLiteral("另见：²、平方根(x)、立方(x)")));
    const QString html = form->Memo1->toHtml();
    // The URL is built with the entry scheme and the title as its path. The fully encoded form is
    // the one the href is expected to take in the memo's HTML.
    QUrl link;
    link.setScheme(QStringLiteral("entry"));
    link.setPath(QStringLiteral("²"));
    QVERIFY2(html.contains(QStringLiteral("href=\"") + link.toString(QUrl::FullyEncoded)), qPrintable(html));
    // Emitting anchorClicked directly follows the link without placing the mouse on it.
    emit form->Memo1->anchorClicked(link);
    QVERIFY(!form->Searching());
    QCOMPARE(form->ListBox1->count(), kListRows);
    // Following a link leaves searching mode and makes the target row current.
    QCOMPARE(form->ListBox1->currentItem()->text(), QStringLiteral("²"));
    QCOMPARE(form->Memo1->toPlainText(), Shown(Entry(QStringLiteral("²"))));
    // And back again from ² to 平方(x).
    QVERIFY(form->ShowEntry(QStringLiteral("平方(x)")));
    QCOMPARE(form->ListBox1->currentItem()->text(), QStringLiteral("平方(x)"));
    QVERIFY(!form->ShowEntry(QStringLiteral("没有这个条目")));
  }

  // 插入到算式 puts a function's name and brackets at the main input's
  // cursor, the cursor between the brackets; a sign goes in as it is; a
  // topic has nothing to insert.
  void InsertsTheCallAtTheMainCursor() {
    UiCase c;
    TForm1* main = c.app().Form1();
    TForm7* form = OpenHelp(c);
    // Position 2 lies after "1+" and before the line break, so the insertion lands inside the
    // first line.
    main->Memo1->setPlainText(QStringLiteral("1+\n2"));
    QTextCursor at = main->Memo1->textCursor();
    at.setPosition(2);
    main->Memo1->setTextCursor(at);
    QVERIFY(form->ShowEntry(QStringLiteral("累加(公式,代数符号,开始端,结束端)")));
    QVERIFY(form->Button3->isEnabled());
    Click(form->Button3);
    // The call is inserted at position 2 and the cursor moves past "累加(", three characters, giving
    // 2 + 3 = 5: between the brackets.
    QCOMPARE(main->Memo1->toPlainText(), QStringLiteral("1+累加()\n2"));
    QCOMPARE(main->Memo1->textCursor().position(), 5);
    // The typed arguments land between the brackets because the cursor was left there.
    TypeText(main->Memo1, QStringLiteral("x,x,1,3"));
    QCOMPARE(main->Memo1->toPlainText(), QStringLiteral("1+累加(x,x,1,3)\n2"));

    QVERIFY(form->ShowEntry(QStringLiteral("√")));
    Click(form->Button3);
    // A sign is inserted as it is, without brackets, at the cursor after "x,x,1,3".
    QCOMPARE(main->Memo1->toPlainText(), QStringLiteral("1+累加(x,x,1,3√)\n2"));

    QVERIFY(form->ShowEntry(QStringLiteral("运算顺序与正负号")));
    // A topic entry has nothing to insert, so Button3 is disabled.
    QVERIFY(!form->Button3->isEnabled());
    // Nothing is chosen after showing the window again.
    Click(form->Button1);
    Click(main->Button4);
    QVERIFY(!form->Button3->isEnabled());
  }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
