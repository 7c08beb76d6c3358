// Completion in the input box: the popup that typing a name, its pinyin,
// initials or alias opens, the keys that choose and accept or leave it, and
// the hint with the current argument of the call at the cursor in bold.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>

#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/call_signature.h"
#include "ui/input_assist.h"
#include "ui/input_editor.h"

namespace {

// The main window made active with the keyboard in its input box, as when
// the user starts typing.
TForm1* ReadyToType(UiCase& c) {
  TForm1* form = c.app().Form1();
  if (!Activate(form)) return nullptr;
  form->Memo1->setFocus();
  return form;
}

bool PopupOpen(TForm1* form) { return form->Assist()->popup()->isVisible(); }

QStringList PopupRows(TForm1* form) { return Rows(form->Assist()->popup()); }

int CursorAt(TForm1* form) { return form->Memo1->textCursor().position(); }

QString HintText(TForm1* form) {
  QLabel* hint = form->Assist()->hint();
  return hint->isVisible() ? hint->text() : QString();
}

}  // namespace

class CompletionTest : public QObject {
  Q_OBJECT

 private slots:
  // What is typed, the keys pressed with the popup open, and the text then.
  void AcceptsTheChosenCandidate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    const int tab = Qt::Key_Tab, enter = Qt::Key_Return, down = Qt::Key_Down, up = Qt::Key_Up;
    QTest::newRow("initials, Tab") << QStringLiteral("lj") << QList<int>{tab} << QStringLiteral("累加(");
    QTest::newRow("alias, Enter") << QStringLiteral("sin") << QList<int>{enter} << QStringLiteral("正弦(");
    QTest::newRow("sign, Tab") << QStringLiteral("pi") << QList<int>{tab} << QStringLiteral("π");
    QTest::newRow("keypad Enter") << QStringLiteral("tau") << QList<int>{int(Qt::Key_Enter)} << QStringLiteral("τ");
    QTest::newRow("pinyin after text") << QStringLiteral("2*leijia") << QList<int>{tab}
                                       << QStringLiteral("2*累加(");
    QTest::newRow("initials zx") << QStringLiteral("1+zx") << QList<int>{enter} << QStringLiteral("1+正弦(");
    // sqrt names the function 平方根 first, then the sign √.
    QTest::newRow("second row") << QStringLiteral("sqrt") << QList<int>{down, tab} << QStringLiteral("√");
    QTest::newRow("up wraps to the last") << QStringLiteral("sqrt") << QList<int>{up, enter} << QStringLiteral("√");
    QTest::newRow("down and back") << QStringLiteral("sqrt") << QList<int>{down, up, tab}
                                   << QStringLiteral("平方根(");
    QTest::newRow("Chinese prefix") << QStringLiteral("反双曲正") << QList<int>{tab}
                                    << QStringLiteral("反双曲正弦(");
    QTest::newRow("sign inside a call") << QStringLiteral("正弦(30deg") << QList<int>{tab}
                                        << QStringLiteral("正弦(30deg");
    QTest::newRow("sign after a bracket") << QStringLiteral("(2)sq") << QList<int>{tab} << QStringLiteral("(2)²");
  }
  void AcceptsTheChosenCandidate() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, typed);
    // A literal such as 30deg opens nothing and Tab leaves the box.
    const bool opens = text != typed;
    QCOMPARE(PopupOpen(form), opens);
    for (int key : keys) QTest::keyClick(form->Memo1, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                                          : Qt::NoModifier);
    QCOMPARE(form->Memo1->toPlainText(), text);
    QVERIFY(!PopupOpen(form));
    if (opens) {
      QCOMPARE(CursorAt(form), text.size());
      QVERIFY(form->Memo1->hasFocus());
    }
  }

  // The popup lists each candidate with its signature while the box keeps
  // the keyboard; the arrows choose without touching the text.
  void PopupListsSignaturesAndTheBoxKeepsTheKeyboard() {
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, QStringLiteral("sqrt"));
    QVERIFY(PopupOpen(form));
    QCOMPARE(PopupRows(form).mid(0, 2),
             (QStringList{QStringLiteral("平方根(x)"), QStringLiteral("√  开平方 (sqrt)")}));
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
    QTest::keyClick(form->Memo1, Qt::Key_Down);
    QCOMPARE(form->Assist()->ChosenInsert(), QStringLiteral("√"));
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("sqrt"));
    QCOMPARE(CursorAt(form), 4);
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
    // The popup floats under the typed line, inside the window.
    const QRect popup = form->Assist()->popup()->geometry();
    const QRect line(form->Memo1->viewport()->mapTo(form, form->Memo1->cursorRect().topLeft()),
                     form->Memo1->cursorRect().size());
    QVERIFY(popup.top() > line.top());
    QVERIFY(form->rect().contains(popup));
    // A click on a row inserts that row's candidate.
    QListWidget* list = form->Assist()->popup();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("平方根("));
    QCOMPARE(QApplication::focusWidget(), form->Memo1);
  }

  // Escape closes the popup and leaves the text as typed; Enter then makes
  // a new line, and so does Enter when no popup was open.
  void EscapeLeavesTheTextAsTyped() {
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, QStringLiteral("lj"));
    QVERIFY(PopupOpen(form));
    QTest::keyClick(form->Memo1, Qt::Key_Escape);
    QVERIFY(!PopupOpen(form));
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("lj"));
    QVERIFY(form->isVisible());
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("lj\n"));
    TypeText(form->Memo1, QStringLiteral("1+2"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("lj\n1+2\n"));
  }

  // Words that read as numbers, single letters and words nothing starts
  // with open no popup, so Enter starts a new line.
  void NoPopupForLiteralsAndLoneLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("binary") << QStringLiteral("b101");
    QTest::newRow("hexadecimal") << QStringLiteral("hA");
    QTest::newRow("octal") << QStringLiteral("O17");
    QTest::newRow("exponent") << QStringLiteral("1e3");
    QTest::newRow("variable") << QStringLiteral("2*x");
    QTest::newRow("constant e") << QStringLiteral("e");
    QTest::newRow("no such name") << QStringLiteral("qqq");
    QTest::newRow("result name") << QStringLiteral("结果1");
  }
  void NoPopupForLiteralsAndLoneLetters() {
    QFETCH(QString, typed);
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, typed);
    QVERIFY(!PopupOpen(form));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QCOMPARE(form->Memo1->toPlainText(), typed + QLatin1Char('\n'));
  }

  // Typing on narrows the list, a character no name goes on with closes
  // it; deleting widens an open list; moving the cursor closes it.
  void TypingOnNarrowsOrCloses() {
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, QStringLiteral("pi"));
    const QStringList wide = PopupRows(form);
    QVERIFY(wide.size() > 2);
    TypeText(form->Memo1, QStringLiteral("ng"));
    const QStringList narrow = PopupRows(form);
    QVERIFY(PopupOpen(form));
    QVERIFY(narrow.size() < wide.size());
    for (const QString& row : narrow) QVERIFY2(wide.contains(row), qPrintable(row));
    QTest::keyClick(form->Memo1, Qt::Key_Backspace);
    QTest::keyClick(form->Memo1, Qt::Key_Backspace);
    QCOMPARE(PopupRows(form), wide);
    TypeText(form->Memo1, QStringLiteral("+"));
    QVERIFY(!PopupOpen(form));
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("pi+"));
    TypeText(form->Memo1, QStringLiteral("lj"));
    QVERIFY(PopupOpen(form));
    QTest::keyClick(form->Memo1, Qt::Key_Left);
    QVERIFY(!PopupOpen(form));
    // Deleting does not open a closed popup.
    QTest::keyClick(form->Memo1, Qt::Key_End);
    TypeText(form->Memo1, QStringLiteral("x"));
    QVERIFY(!PopupOpen(form));
    QTest::keyClick(form->Memo1, Qt::Key_Backspace);
    QVERIFY(!PopupOpen(form));
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("pi+lj"));
    // Text the program puts in closes the popup too.
    TypeText(form->Memo1, QStringLiteral("+sin"));
    QVERIFY(PopupOpen(form));
    form->SetInputText(QStringLiteral("1+1"));
    QVERIFY(!PopupOpen(form));
  }

  // Ctrl+Return calculates with the popup open and types nothing.
  void ControlReturnCalculatesWithThePopupOpen() {
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, QStringLiteral("2*pi"));
    QVERIFY(PopupOpen(form));
    QTest::keyClick(form->Memo1, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(WaitForCalculation(c.app()));
    QTRY_VERIFY(!form->IsCalculating() && c.app().Form2()->isVisible());
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("2*pi"));
  }

  void FindsTheCallAtTheCursor_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("argument");
    QTest::newRow("second argument") << QStringLiteral("累加(x^2,") << -1 << QStringLiteral("累加") << 1;
    QTest::newRow("first argument") << QStringLiteral("累加(x^2,x,1,100)") << 3 << QStringLiteral("累加") << 0;
    QTest::newRow("after the call") << QStringLiteral("累加(x^2,x,1,100)") << -1 << QString() << 0;
    QTest::newRow("innermost, longest name") << QStringLiteral("正弦(1+反正弦(0.5") << -1
                                             << QStringLiteral("反正弦") << 0;
    QTest::newRow("closed inner call") << QStringLiteral("累加(正弦(x),x,1,2") << -1 << QStringLiteral("累加")
                                       << 3;
    // Commas of vectors and grouping brackets belong to their argument; an
    // unclosed vector or group is passed over to the call around it.
    QTest::newRow("vectors") << QStringLiteral("向量合并到矩阵(<1,2>,<3,") << -1
                             << QStringLiteral("向量合并到矩阵") << 1;
    QTest::newRow("open group") << QStringLiteral("累加(x,(1+2,") << -1 << QStringLiteral("累加") << 1;
    QTest::newRow("full width") << QStringLiteral("正弦（<1,2>，") << -1 << QStringLiteral("正弦") << 1;
    QTest::newRow("group only") << QStringLiteral("(1,2") << -1 << QString() << 0;
    QTest::newRow("unknown name") << QStringLiteral("未知(1,") << -1 << QString() << 0;
    QTest::newRow("data bracket after a name") << QStringLiteral("正弦<1,") << -1 << QString() << 0;
    QTest::newRow("no call") << QStringLiteral("1+2") << -1 << QString() << 0;
  }
  void FindsTheCallAtTheCursor() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(int, argument);
    const std::optional<CallAtCursor> call = CallAt(line, column < 0 ? int(line.size()) : column);
    QCOMPARE(call.has_value(), !name.isEmpty());
    if (!call) return;
    QCOMPARE(call->name, name);
    QCOMPARE(call->argument, argument);
    QCOMPARE(line.mid(call->open - name.size(), name.size()), name);
  }

  void BoldsTheArgument_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("html");
    QTest::newRow("second") << QStringLiteral("累加(公式,代数符号,开始端,结束端)") << 1
                            << QStringLiteral("累加(公式,<b>代数符号</b>,开始端,结束端)");
    QTest::newRow("last") << QStringLiteral("数组截取({...},x1,x2)") << 2
                          << QStringLiteral("数组截取({...},x1,<b>x2</b>)");
    QTest::newRow("escaped") << QStringLiteral("向量合并到矩阵(<...>,...,<...>)") << 0
                             << QStringLiteral("向量合并到矩阵(<b>&lt;...&gt;</b>,...,&lt;...&gt;)");
    QTest::newRow("past the end, repeated part") << QStringLiteral("最大值(x1,...,xn)") << 5
                                                 << QStringLiteral("最大值(x1,<b>...</b>,xn)");
    QTest::newRow("past the end") << QStringLiteral("正弦(x)") << 1 << QStringLiteral("正弦(x)");
  }
  void BoldsTheArgument() {
    QFETCH(QString, form);
    QFETCH(int, argument);
    QFETCH(QString, html);
    QCOMPARE(BoldArgument(form, argument), html);
  }

  void HintListsEveryFormOfTheFunction() {
    QCOMPARE(SignatureHint(QStringLiteral("正弦"), 1),
             QStringLiteral("正弦(x)<br>正弦(&lt;向量1&gt;,<b>&lt;向量2&gt;</b>)"));
    QVERIFY(SignatureHint(QStringLiteral("未知"), 0).isEmpty());
  }

  // While typing a call the hint at the line follows the commas; it goes
  // when the call is closed or the box loses the keyboard.
  void HintFollowsTheArgumentBeingTyped() {
    UiCase c;
    TForm1* form = ReadyToType(c);
    QVERIFY(form != nullptr);
    TypeText(form->Memo1, QStringLiteral("1\nlj"));
    QCOMPARE(HintText(form), QString());
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    QCOMPARE(HintText(form), QStringLiteral("累加(<b>公式</b>,代数符号,开始端,结束端)"));
    TypeText(form->Memo1, QStringLiteral("x^2,"));
    QCOMPARE(HintText(form), QStringLiteral("累加(公式,<b>代数符号</b>,开始端,结束端)"));
    // Under the line being typed, inside the box; above it when the popup
    // is open there.
    const QRect line(form->Memo1->viewport()->mapTo(form, form->Memo1->cursorRect().topLeft()),
                     form->Memo1->cursorRect().size());
    const QRect box(form->Memo1->mapTo(form, QPoint(0, 0)), form->Memo1->size());
    QVERIFY(form->Assist()->hint()->geometry().top() > line.bottom());
    QVERIFY(box.contains(form->Assist()->hint()->geometry()));
    TypeText(form->Memo1, QStringLiteral("x,(1+2,"));
    QCOMPARE(HintText(form), QStringLiteral("累加(公式,代数符号,<b>开始端</b>,结束端)"));
    TypeText(form->Memo1, QStringLiteral("3),zx"));
    QVERIFY(PopupOpen(form));
    QVERIFY(form->Assist()->hint()->geometry().bottom() < line.top());
    QVERIFY(!form->Assist()->hint()->geometry().intersects(form->Assist()->popup()->geometry()));
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    QCOMPARE(HintText(form), QStringLiteral("正弦(<b>x</b>)<br>正弦(<b>&lt;向量1&gt;</b>,&lt;向量2&gt;)"));
    TypeText(form->Memo1, QStringLiteral("1)"));
    QCOMPARE(HintText(form), QStringLiteral("累加(公式,代数符号,开始端,<b>结束端</b>)"));
    TypeText(form->Memo1, QStringLiteral(")"));
    QCOMPARE(HintText(form), QString());
    // Back inside the call by the keyboard, and away from the box.
    QTest::keyClick(form->Memo1, Qt::Key_Left);
    QVERIFY(!HintText(form).isEmpty());
    form->Button1->setFocus();
    QCOMPARE(HintText(form), QString());
  }
};

QTEST_MAIN(CompletionTest)
#include "completion_test.moc"
