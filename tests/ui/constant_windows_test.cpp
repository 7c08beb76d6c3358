// The constant library window and the new-constant window: the sorted list,
// editing a content, deleting (by button or Delete), clearing after a
// question, and admitting a new constant with the refusal messages and the
// Return key.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "storage/constant_library.h"
#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

namespace {

// Shown in the content box whenever no row is chosen: after opening, after a deletion and after a
// new constant is admitted.
const QString kChooseHint = QStringLiteral("请点击常数列表以获取常数信息！");
// The single row the list holds when the library is empty; the list is disabled while it is there.
const QString kEmptyRow = QStringLiteral("常数列表无常数，故无法显示！");
// What the read-only content box shows alongside kEmptyRow.
const QString kEmptyText = QStringLiteral("常数列表里面没有任何常数，故无法显示！");

// Puts the given pairs straight into the store session, then opens the library window through the
// main window's Button3 and Form3's Button3. The list is therefore built from pairs already
// stored. An empty list of pairs gives the empty library.
TForm5* OpenLibrary(UiCase& c, std::initializer_list<std::pair<const char16_t*, const char16_t*>> constants) {
  zuvo::StoreSession& stores = c.app().stores();
  stores.SetConstantLibraryEnable(true);
  for (const auto& [name, content] : constants) stores.AddNewConstant(name, content);
  Click(c.app().Form1()->Button3);
  Click(c.app().Form3()->Button3);
  return c.app().Form5();
}

// Needs the library window open, since it starts from Form5's Button3. It leaves Form6 as the
// confirm click left it, so callers check messages, visibility and field contents afterwards.
void TypeNewConstant(UiCase& c, const QString& name, const QString& content) {
  Click(c.app().Form5()->Button3);
  TForm6* form = c.app().Form6();
  TypeText(form->Edit1, name);
  // Focus moves to the content box before inserting, so the text lands there and not in the name
  // field.
  form->Memo1->setFocus();
  // Return in the content confirms, so a content with line breaks arrives as
  // pasted text.
  form->Memo1->insertPlainText(content);
  Click(form->Button1);
}

}  // namespace

class ConstantWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Added as Z, xy, xyz and listed as xyz, xy, Z. The list follows the library's own order, not
  // the order of adding. With no row chosen, the content box is read-only with the hint, delete is
  // disabled and clear is enabled.
  void ListsNamesInLibraryOrder() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"Z", u"26"}, {u"xy", u"2"}, {u"xyz", u"3"}});
    QVERIFY(form->isVisible());
    QCOMPARE(Rows(form->ListBox1), (QStringList{"xyz", "xy", "Z"}));
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    QVERIFY(form->Memo1->isReadOnly());
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(form->Button4->isEnabled());
  }

  // Row 1 is xy, yet FindConstant puts xy at store index 2, so list rows and store indexes do not
  // match by position. Each typed key saves at once: the file reloaded after typing already holds
  // 2*5. The list is unchanged because only the content was edited.
  void ChoosingShowsTheContentAndEditingSavesIt() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"Z", u"26"}, {u"xy", u"2"}, {u"xyz", u"3"}});
    ClickRow(form->ListBox1, 1);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("2"));
    QVERIFY(!form->Memo1->isReadOnly());
    QVERIFY(form->Button2->isEnabled());
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_End);
    TypeText(form->Memo1, QStringLiteral("*5"));
    const zuvo::PairStore saved = zuvo::LoadConstants(c.ConstantsPath());
    QCOMPARE(zuvo::FindConstant(saved, u"xy"), std::size_t{2});
    QCOMPARE(zuvo::ConstantContent(saved, 2), u"2*5");
    QCOMPARE(Rows(form->ListBox1), (QStringList{"xyz", "xy", "Z"}));
  }

  // Pairs added as x, y list as y, x, so row 0 is y. After deleting it, row 0 must show x's
  // content 1; this proves the rows are remapped to the store. Deleting the last constant leaves
  // the empty row and disables both the list and the clear button.
  void DeletingRebuildsTheList() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"x", u"1"}, {u"y", u"2"}});
    ClickRow(form->ListBox1, 0);
    Click(form->Button2);
    QCOMPARE(Rows(form->ListBox1), QStringList{"x"});
    QVERIFY(!form->Button2->isEnabled());
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{1});
    // The remaining row still reaches its own constant.
    ClickRow(form->ListBox1, 0);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("1"));
    Click(form->Button2);
    QCOMPARE(Rows(form->ListBox1), QStringList{kEmptyRow});
    QVERIFY(!form->ListBox1->isEnabled());
    QCOMPARE(form->Memo1->toPlainText(), kEmptyText);
    QVERIFY(!form->Button4->isEnabled());
  }

  // One confirmation is asked and answered yes. The window goes to the empty state without being
  // reopened, even though a row was chosen before clearing.
  void ClearingShowsTheEmptyStateAtOnce() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"x", u"1"}, {u"y", u"2"}});
    ClickRow(form->ListBox1, 1);
    Click(form->Button4);
    QCOMPARE(c.confirmations.size(), 1);
    QCOMPARE(Rows(form->ListBox1), QStringList{kEmptyRow});
    QVERIFY(!form->ListBox1->isEnabled());
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(!form->Button4->isEnabled());
    QCOMPARE(form->Memo1->toPlainText(), kEmptyText);
    QVERIFY(form->Memo1->isReadOnly());
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{0});
  }

  // With the answer set to no, the question is still asked with its exact text, but the list order
  // and the stored count stay as they were.
  void ClearingCancelledKeepsEveryConstant() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"x", u"1"}, {u"y", u"2"}});
    c.confirm_answer = false;
    Click(form->Button4);
    QCOMPARE(c.confirmations, QStringList{QStringLiteral("确定要清除所有已设置的常数吗？清除后无法恢复。")});
    QCOMPARE(Rows(form->ListBox1), (QStringList{"y", "x"}));
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{2});
  }

  // The question is a real modal box with Chinese buttons; 取消 keeps the
  // library and 确定 clears it.
  void ClearingAsksWithChineseButtons() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"x", u"1"}});
    // An empty hook lets the real message box appear instead of the test's recorded answer.
    CalculatorApp::SetConfirmHook({});
    QStringList buttons;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    // The box runs its own modal loop inside the click. Only a timer firing within that loop can
    // read it and press a button, and it returns early while no modal box is up.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      buttons.clear();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
      // The answer is read each time the timer fires, so setting answer before the second click
      // switches it from Cancel to Ok.
      box->button(answer)->click();
    });
    poll.start(20);
    Click(form->Button4);
    // Button order follows the platform's layout, so the texts are sorted before comparing.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    QCOMPARE(c.app().stores().constants().Count(), std::size_t{1});
    answer = QMessageBox::Ok;
    Click(form->Button4);
    QCOMPARE(c.app().stores().constants().Count(), std::size_t{0});
  }

  // Delete on the list acts like the delete button. In the content box the same key, pressed after
  // Home, removes the first character: content 1 becomes empty and the list keeps x.
  void DeleteKeyRemovesTheChosenConstant() {
    UiCase c;
    TForm5* form = OpenLibrary(c, {{u"x", u"1"}, {u"y", u"2"}});
    QVERIFY(Activate(form));
    ClickRow(form->ListBox1, 0);
    QTest::keyClick(form->ListBox1, Qt::Key_Delete);
    QCOMPARE(Rows(form->ListBox1), QStringList{"x"});
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{1});
    // Delete in the content box edits the text, not the library.
    ClickRow(form->ListBox1, 0);
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Home);
    QTest::keyClick(form->Memo1, Qt::Key_Delete);
    QCOMPARE(Rows(form->ListBox1), QStringList{"x"});
    QCOMPARE(form->Memo1->toPlainText(), QString());
  }

  // Return in the name moves to the content; Return in the content admits.
  void ReturnLeadsThroughTheNewConstant() {
    // The name field passes Return on as a move to the content box. Return there admits the
    // constant and hides Form6. The first constant added to an empty library is store entry 1.
    UiCase c;
    TForm5* library = OpenLibrary(c, {});
    Click(library->Button3);
    TForm6* form = c.app().Form6();
    QVERIFY(Activate(form));
    TypeText(form->Edit1, QStringLiteral("k"));
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QVERIFY(form->Memo1->hasFocus());
    TypeText(form->Memo1, QStringLiteral("3*4"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QCOMPARE(Rows(library->ListBox1), QStringList{"k"});
    QCOMPARE(zuvo::ConstantContent(c.app().stores().constants(), 1), u"3*4");
  }

  // Each row pairs a refused name or content with the one message expected. The taken case relies
  // on xy already being in the library opened by RefusedNewConstants.
  void RefusedNewConstants_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << QStringLiteral("") << QStringLiteral("1") << QStringLiteral("新的常数名称和常数内容不能为空！");
    QTest::newRow("empty content") << QStringLiteral("k") << QStringLiteral("") << QStringLiteral("新的常数名称和常数内容不能为空！");
    QTest::newRow("taken") << QStringLiteral("xy") << QStringLiteral("1")
                           << QStringLiteral("新的常数名称不能与常数库中原有常数相同，请修改新的常数名称以继续！");
    QTest::newRow("hex letter") << QStringLiteral("e1") << QStringLiteral("1")
                                << QStringLiteral("新的常数名称不合法，请修改新的常数名称以继续！（不能以“e”开头）");
    QTest::newRow("bracket") << QStringLiteral("k(") << QStringLiteral("1")
                             << QStringLiteral("新的常数名称不合法，请修改新的常数名称以继续！（不能包含括号“(”）");
    QTest::newRow("result prefix") << QStringLiteral("结果1") << QStringLiteral("1") << QStringLiteral("新的常数名称不能以结果作为开始的字符串！");
    QTest::newRow("built-in name") << QStringLiteral("正弦") << QStringLiteral("3") << QStringLiteral("新的常数名称不能与内置函数同名！");
    QTest::newRow("line break") << QStringLiteral("k") << QStringLiteral("1\n+2") << QStringLiteral("常数内容不能包含换行！");
  }
  // A refusal shows exactly one message and keeps the window open with both fields as typed.
  // Neither the list nor the saved file gains a constant.
  void RefusedNewConstants() {
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, message);
    UiCase c;
    TForm5* library = OpenLibrary(c, {{u"xy", u"2"}});
    TypeNewConstant(c, name, content);
    QCOMPARE(c.messages, QStringList{message});
    TForm6* form = c.app().Form6();
    QVERIFY(form->isVisible());
    QCOMPARE(form->Edit1->text(), name);
    QCOMPARE(form->Memo1->toPlainText(), content);
    QCOMPARE(Rows(library->ListBox1), QStringList{"xy"});
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{1});
  }

  // xy falls between xyz and Z. Admitting it drops the earlier choice of row 0: the content box
  // goes back to the read-only hint.
  void AddingShowsTheNameInItsSortedPlace() {
    UiCase c;
    TForm5* library = OpenLibrary(c, {{u"xyz", u"3"}, {u"Z", u"26"}});
    ClickRow(library->ListBox1, 0);
    TypeNewConstant(c, QStringLiteral("xy"), QStringLiteral("2"));
    QVERIFY(c.messages.isEmpty());
    QVERIFY(!c.app().Form6()->isVisible());
    QCOMPARE(Rows(library->ListBox1), (QStringList{"xyz", "xy", "Z"}));
    QVERIFY(library->ListBox1->isEnabled());
    QCOMPARE(library->Memo1->toPlainText(), kChooseHint);
    QVERIFY(library->Memo1->isReadOnly());
    QCOMPARE(zuvo::LoadConstants(c.ConstantsPath()).Count(), std::size_t{3});
  }

  // A content pasted with a line break at its end is kept without it.
  void BlanksAroundTheNewConstantAreTrimmed() {
    UiCase c;
    TForm5* library = OpenLibrary(c, {});
    TypeNewConstant(c, QStringLiteral(" 半径 "), QStringLiteral("2.5\n"));
    QVERIFY(c.messages.isEmpty());
    QCOMPARE(Rows(library->ListBox1), QStringList{QStringLiteral("半径")});
    const zuvo::PairStore stored = zuvo::LoadConstants(c.ConstantsPath());
    QCOMPARE(stored.entries, (std::vector<zuvo::StoreEntry>{{u"半径", u"2.5"}}));
  }

  // The first admitted constant removes the empty row and enables both the list and the clear
  // button again.
  void FirstConstantReplacesTheEmptyRow() {
    UiCase c;
    TForm5* library = OpenLibrary(c, {});
    QCOMPARE(Rows(library->ListBox1), QStringList{kEmptyRow});
    TypeNewConstant(c, QStringLiteral("半径"), QStringLiteral("2"));
    QCOMPARE(Rows(library->ListBox1), QStringList{QStringLiteral("半径")});
    QVERIFY(library->ListBox1->isEnabled());
    QVERIFY(library->Button4->isEnabled());
  }

  // Cancel hides the window with k typed, yet reopening shows both fields empty. Escape in the
  // name field hides it too.
  void NewConstantWindowStartsEmptyEachTime() {
    UiCase c;
    OpenLibrary(c, {});
    Click(c.app().Form5()->Button3);
    TForm6* form = c.app().Form6();
    TypeText(form->Edit1, QStringLiteral("k"));
    Click(form->Button2);
    QVERIFY(!form->isVisible());
    Click(c.app().Form5()->Button3);
    QVERIFY(form->Edit1->text().isEmpty());
    QVERIFY(form->Memo1->toPlainText().isEmpty());
    QVERIFY(Activate(form));
    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }

  // The confirm button also drags the window: a press that moves is a drag,
  // a press that does not is still a click that admits.
  void ConfirmButtonDragsWithoutAdmitting() {
    UiCase c;
    OpenLibrary(c, {});
    Click(c.app().Form5()->Button3);
    TForm6* form = c.app().Form6();
    TypeText(form->Edit1, QStringLiteral("k"));
    TypeText(form->Memo1, QStringLiteral("1"));
    const QPoint start = form->pos();
    // The press at (20,20) followed by a move to (80,60) with the left button held should shift
    // the window by (60,40), and the release must not admit.
    QTest::mousePress(form->Button1, Qt::LeftButton, {}, QPoint(20, 20));
    // The move is built by hand so that it carries LeftButton as a held button, which marks it as
    // a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 60), form->Button1->mapToGlobal(QPointF(80, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Button1, &move);
    QTest::mouseRelease(form->Button1, Qt::LeftButton, {}, QPoint(80, 60));
    QCOMPARE(c.app().stores().constants().Count(), std::size_t{0});
    QCOMPARE(form->pos(), start + QPoint(60, 40));
    // A plain click with no move still admits the constant typed before.
    Click(form->Button1);
    QCOMPARE(c.app().stores().constants().Count(), std::size_t{1});
  }
};

QTEST_MAIN(ConstantWindowsTest)
#include "constant_windows_test.moc"
