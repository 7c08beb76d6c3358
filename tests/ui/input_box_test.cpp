// The main window's input box: the line-number gutter, Tab, the colours of
// the highlighter and the bracket marks at the cursor.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/input_editor.h"
#include "ui/input_highlighter.h"

// Registering the type lets a QList of InputToken serve as a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(QList<InputToken>)

namespace {

using K = InputTokenKind;

// The format the highlighter gave the character at `column` of line `line`
// (from 0).
QTextCharFormat FormatAt(QPlainTextEdit* box, int line, int column) {
  // Looks through the format ranges the highlighter set on the line's layout. When no range covers
  // the column, a default format is returned: no underline and no set colour. For example, in
  // "1-1", column 1 falls in the operator range that starts at 1 with length 1.
  const QTextBlock block = box->document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (column >= range.start && column < range.start + range.length) return range.format;
  return {};
}

// The position counts across the whole document, and a line break counts as one character.
void PutCursor(QPlainTextEdit* box, int position) {
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(position);
  box->setTextCursor(cursor);
}

}  // namespace

// Each window test builds its own UiCase; the scanner and pairing tests call the free functions
// directly.
class InputBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void GutterNumbersEveryLineAndWidensForMoreDigits() {
    UiCase c;
    InputEditor* box = c.app().Form1()->Memo1;
    // The gutter is found by its object name, so that name must stay as it is.
    auto* gutter = box->findChild<QWidget*>(QStringLiteral("LineNumbers"));
    QVERIFY(gutter != nullptr);
    QVERIFY(gutter->isVisible());
    // The text starts right of the gutter.
    QCOMPARE(box->viewport()->geometry().left(), gutter->geometry().right() + 1);
    const int narrow = gutter->width();
    QStringList lines;
    // 120 lines need three-digit numbers, which forces the gutter to widen.
    for (int i = 1; i <= 120; ++i) lines << QString::number(i);
    box->setPlainText(lines.join(QLatin1Char('\n')));
    // Processing events lets the gutter's new width and the viewport's position take effect before
    // they are measured.
    QApplication::processEvents();
    QVERIFY(gutter->width() > narrow);
    QCOMPARE(box->viewport()->geometry().left(), gutter->geometry().right() + 1);
    box->GoToLine(100);
    QCOMPARE(box->CurrentLine(), 100);
    QCOMPARE(box->textCursor().block().text(), QStringLiteral("100"));
    // A line past the end clamps to the last line, 120.
    box->GoToLine(500);
    QCOMPARE(box->CurrentLine(), 120);
  }

  // Tab and Shift+Tab move the focus; no Tab key ever types a tab.
  void TabMovesFocusAndTypesNothing() {
    UiCase c;
    TForm1* form = c.app().Form1();
    QVERIFY(Activate(form));
    form->Memo1->setFocus();
    TypeText(form->Memo1, QStringLiteral("1+1"));
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    QVERIFY(form->Button1->hasFocus());
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!form->Memo1->hasFocus());
    form->Memo1->setFocus();
    // Ctrl+Tab and Alt+Tab must not type anything either.
    QTest::keyClick(form->Memo1, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(form->Memo1, Qt::Key_Tab, Qt::AltModifier);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("1+1"));
    // Pasted tabs arrive as spaces.
    QApplication::clipboard()->setText(QStringLiteral("2\t*\t3"));
    QTest::keyClick(form->Memo1, Qt::Key_V, Qt::ControlModifier);
    // Each tab becomes one space, and the paste goes in at the cursor after "1+1".
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("1+12 * 3"));
  }

  // A handler that takes Tab (a completion accepting) keeps the focus.
  void TabHandlerComesFirst() {
    UiCase c;
    TForm1* form = c.app().Form1();
    QVERIFY(Activate(form));
    form->Memo1->setFocus();
    bool take = true;
    int asked = 0;
    // The handler is asked on every Tab. Returning true keeps the focus in the box; returning
    // false lets the focus move on.
    form->Memo1->SetTabHandler([&] {
      ++asked;
      return take;
    });
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    QCOMPARE(asked, 1);
    QVERIFY(form->Memo1->hasFocus());
    take = false;
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    QCOMPARE(asked, 2);
    QVERIFY(form->Button1->hasFocus());
    // In both cases no tab character is typed.
    QVERIFY(form->Memo1->toPlainText().isEmpty());
  }

  void ScansTheLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<InputToken>>("tokens");
    // Each token is {kind, start, length}. "12.5" is one number of length 4, and × and ² are
    // operators.
    QTest::newRow("numbers and signs") << QStringLiteral("12.5+3×4²")
                                       << QList<InputToken>{{K::Number, 0, 4}, {K::Operator, 4, 1}, {K::Number, 5, 1},
                                                            {K::Operator, 6, 1}, {K::Number, 7, 1}, {K::Operator, 8, 1}};
    QTest::newRow("minus") << QStringLiteral("5-7")
                           << QList<InputToken>{{K::Number, 0, 1}, {K::Operator, 1, 1}, {K::Number, 2, 1}};
    // The longest name wins; the variable x and the constant 半径 stay plain.
    QTest::newRow("functions") << QStringLiteral("反正弦(x)+正弦(半径)")
                               << QList<InputToken>{{K::Function, 0, 3}, {K::Bracket, 3, 1}, {K::Bracket, 5, 1},
                                                    {K::Operator, 6, 1}, {K::Function, 7, 2}, {K::Bracket, 9, 1},
                                                    {K::Bracket, 12, 1}};
    QTest::newRow("formula") << QStringLiteral("多维函数差值(")
                             << QList<InputToken>{{K::Function, 0, 6}, {K::Bracket, 6, 1}};
    // Radix literals and constant letters are numbers; a name made of other
    // letters is not.
    QTest::newRow("literals") << QStringLiteral("hA·b101-2π xyz")
                              << QList<InputToken>{{K::Number, 0, 2}, {K::Operator, 2, 1}, {K::Number, 3, 4},
                                                   {K::Operator, 7, 1}, {K::Number, 8, 2}};
    // "结果12" is one result name of length 4. The bare 结果 at the end, without digits, gets no
    // token.
    QTest::newRow("result names") << QStringLiteral("结果12*结果")
                                  << QList<InputToken>{{K::ResultName, 0, 4}, {K::Operator, 4, 1}};
    QTest::newRow("data brackets") << QStringLiteral("<1>【{2}】")
                                   << QList<InputToken>{{K::Bracket, 0, 1}, {K::Number, 1, 1}, {K::Bracket, 2, 1},
                                                        {K::Bracket, 3, 1}, {K::Bracket, 4, 1}, {K::Number, 5, 1},
                                                        {K::Bracket, 6, 1}, {K::Bracket, 7, 1}};
  }
  void ScansTheLine() {
    QFETCH(QString, line);
    QFETCH(QList<InputToken>, tokens);
    const QList<InputToken> got = ScanInputLine(line);
    QCOMPARE(got.size(), tokens.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
      // The kinds are compared as ints so QCOMPARE can print them.
      QCOMPARE(int(got[i].kind), int(tokens[i].kind));
      QCOMPARE(got[i].start, tokens[i].start);
      QCOMPARE(got[i].length, tokens[i].length);
    }
  }

  void PairsBrackets_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("partner");
    // The argument and the result are indices into the line. A position that holds no bracket, or
    // a bracket without a partner, gives -1.
    QTest::newRow("outer open") << QStringLiteral("((1)+2)") << 0 << 6;
    QTest::newRow("inner close") << QStringLiteral("((1)+2)") << 3 << 1;
    QTest::newRow("outer close") << QStringLiteral("((1)+2)") << 6 << 0;
    // Each kind pairs only with its own kind.
    QTest::newRow("kinds") << QStringLiteral("(【<1>】)") << 1 << 5;
    // The ASCII ")" at 2 does not close the full-width "（"; its partner is "）" at 3.
    QTest::newRow("full width") << QStringLiteral("（1)）") << 0 << 3;
    QTest::newRow("unclosed") << QStringLiteral("正弦(1+2") << 2 << -1;
    QTest::newRow("no bracket") << QStringLiteral("1+2") << 1 << -1;
  }
  void PairsBrackets() {
    QFETCH(QString, line);
    QFETCH(int, at);
    QFETCH(int, partner);
    QCOMPARE(MatchingBracket(line, at), partner);
  }

  void ColoursTheTypedText() {
    UiCase c;
    InputEditor* box = c.app().Form1()->Memo1;
    box->setFocus();
    TypeText(box, QStringLiteral("1-1\n正弦(30)"));
    const QColor number = InputHighlighter::FormatOf(K::Number).foreground().color();
    const QColor function = InputHighlighter::FormatOf(K::Function).foreground().color();
    const QColor sign = InputHighlighter::FormatOf(K::Operator).foreground().color();
    const QColor bracket = InputHighlighter::FormatOf(K::Bracket).foreground().color();
    // The four colours must all differ, or the checks below could not tell the kinds apart.
    QCOMPARE(QSet<QRgb>({number.rgb(), function.rgb(), sign.rgb(), bracket.rgb()}).size(), 4);
    QCOMPARE(FormatAt(box, 0, 0).foreground().color(), number);
    QCOMPARE(FormatAt(box, 0, 1).foreground().color(), sign);
    QCOMPARE(FormatAt(box, 1, 1).foreground().color(), function);
    QCOMPARE(FormatAt(box, 1, 2).foreground().color(), bracket);
    QCOMPARE(FormatAt(box, 1, 3).foreground().color(), number);
  }

  // Names the engine would refuse as functions are underlined as they are
  // typed; known names and literals are not.
  void UnknownNamesAreUnderlinedAsTyped() {
    UiCase c;
    InputEditor* box = c.app().Form1()->Memo1;
    box->setFocus();
    // Columns 0–2 are "sin", 8–9 are 正弦 and 14–15 are 正炫; 20–22 are "H1F", which is a literal; 3
    // and 10 are brackets.
    TypeText(box, QStringLiteral("sin(30)+正弦(1)+正炫(1)+H1F"));
    for (int i : {0, 1, 2, 14, 15}) QCOMPARE(FormatAt(box, 0, i).underlineStyle(), QTextCharFormat::WaveUnderline);
    for (int i : {3, 8, 9, 10, 20, 21, 22}) QVERIFY(FormatAt(box, 0, i).underlineStyle() != QTextCharFormat::WaveUnderline);
  }

  // The hook for names the calculator does not know underlines what it
  // finds, over the colour already there.
  void UnknownNameFinderUnderlines() {
    UiCase c;
    InputEditor* box = c.app().Form1()->Memo1;
    box->highlighter()->SetUnknownNameFinder([](const QString&) { return QList<QPair<int, int>>(); });
    box->setPlainText(QStringLiteral("未知(2)"));
    QVERIFY(FormatAt(box, 0, 0).underlineStyle() != QTextCharFormat::WaveUnderline);
    // The finder returns (start, length) pairs. {0, 2} covers 未知. Setting a new finder
    // re-highlights the text that is already there, without any new typing.
    box->highlighter()->SetUnknownNameFinder([](const QString& line) {
      QList<QPair<int, int>> spans;
      if (line.startsWith(QStringLiteral("未知"))) spans.append({0, 2});
      return spans;
    });
    QCOMPARE(FormatAt(box, 0, 0).underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(FormatAt(box, 0, 1).underlineStyle(), QTextCharFormat::WaveUnderline);
    QVERIFY(FormatAt(box, 0, 3).underlineStyle() != QTextCharFormat::WaveUnderline);
    // Column 2, outside the span, keeps its bracket colour.
    QCOMPARE(FormatAt(box, 0, 2).foreground().color(), InputHighlighter::FormatOf(K::Bracket).foreground().color());
  }

  // The bracket at the cursor (after it, else before it) and its partner are
  // marked; a bracket without one is marked alone; lines do not pair.
  void MarksTheBracketPairAtTheCursor() {
    UiCase c;
    InputEditor* box = c.app().Form1()->Memo1;
    // Positions: "(" at 2, 5 and 10; ")" at 7 and 8; the line break at 9.
    box->setPlainText(QStringLiteral("2*(3+(4))\n(5"));
    PutCursor(box, 2);
    // The list holds the marked bracket first and its partner second.
    QCOMPARE(box->MarkedBrackets(), (QList<int>{2, 8}));
    PutCursor(box, 7);
    QCOMPARE(box->MarkedBrackets(), (QList<int>{7, 5}));
    PutCursor(box, 9);
    // At 9 the character after the cursor is the line break, so the ")" before the cursor, at 8,
    // is used.
    QCOMPARE(box->MarkedBrackets(), (QList<int>{8, 2}));
    PutCursor(box, 4);
    // Neither side of position 4 ("3" before it, "+" after it) is a bracket.
    QVERIFY(box->MarkedBrackets().isEmpty());
    PutCursor(box, 10);
    // The "(" at 10 has no partner on its own line, so it is marked alone.
    QCOMPARE(box->MarkedBrackets(), QList<int>{10});
    // Typing the partner pairs the bracket at the unmoved cursor's left.
    box->moveCursor(QTextCursor::End);
    TypeText(box, QStringLiteral(")"));
    // The typed ")" lands at 12 and the cursor ends at 13, so the bracket before the cursor pairs
    // with the "(" at 10.
    QCOMPARE(box->MarkedBrackets(), (QList<int>{12, 10}));
  }
};

// QTEST_MAIN supplies main(), and the .moc include supports the Q_OBJECT class defined in this
// file.
QTEST_MAIN(InputBoxTest)
#include "input_box_test.moc"
