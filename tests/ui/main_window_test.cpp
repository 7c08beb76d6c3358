// The main window and the result window: start-up files, calculating off the
// user-interface thread, stopping, the empty-input message, keyboard use,
// the history notifications of the input box, the close, the result window's
// place beside the main window, its rows leading to their lines and copying
// a value alone.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "engine/calculate.h"
#include "storage/history_store.h"
#include "storage/settings_store.h"
#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit7.h"

namespace fs = std::filesystem;

namespace {

QString EmptyInputMessage() { return QString::fromStdU16String(std::u16string(zuvo::kEmptyInputMessage)); }

void TypeInto(QPlainTextEdit* box, const QString& text) {
  box->setFocus();
  TypeText(box, text);
}

// A point inside row `row` (from 0) of a text box's viewport.
QPoint RowPoint(QPlainTextEdit* box, int row) {
  return box->cursorRect(QTextCursor(box->document()->findBlockByNumber(row))).center() + QPoint(20, 0);
}

void ClickListingRow(TForm2* results, int row) {
  QTest::mouseClick(results->Memo1->viewport(), Qt::LeftButton, {}, RowPoint(results->Memo1, row));
  QApplication::processEvents();
}

QString WithoutMnemonic(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  return text;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void FirstStartCreatesOnlyTheSettingsFile() {
    UiCase c;
    QVERIFY(fs::is_directory(c.DataFolder()));
    QVERIFY(fs::exists(c.SettingsPath()));
    QVERIFY(!fs::exists(c.HistoryPath()));
    QVERIFY(!fs::exists(c.ConstantsPath()));
    QCOMPARE(zuvo::SettingsFromStore(zuvo::LoadSettings(c.SettingsPath())), zuvo::Settings{});
    QCOMPARE(c.app().Form1()->windowTitle(), QStringLiteral("Zuvo计算器"));
    QCOMPARE(c.app().Form1()->size(), QSize(360, 600));
    QVERIFY(c.app().Form1()->windowFlags().testFlag(Qt::FramelessWindowHint));
  }

  void EmptyInputShowsTheMessageAndNothingElse() {
    UiCase c;
    Click(c.app().Form1()->Button1);
    QCOMPARE(c.messages, QStringList{EmptyInputMessage()});
    QVERIFY(!c.app().Form1()->IsCalculating());
    QVERIFY(!c.app().Form2()->isVisible());
  }

  void EmptyInputMessageIsAModalBox() {
    UiCase c;
    CalculatorApp::SetMessageHook({});
    QString seen;
    bool modal = false;
    QString ok_text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen = box->text();
        modal = box->isModal();
        ok_text = box->button(QMessageBox::Ok)->text();
        box->accept();
      }
    });
    poll.start(20);
    Click(c.app().Form1()->Button1);
    QCOMPARE(seen, EmptyInputMessage());
    QVERIFY(modal);
    // Qt's own button text is Chinese too.
    QCOMPARE(WithoutMnemonic(ok_text), QStringLiteral("确定"));
  }

  void ListsEveryLineWithItsResultOrMessages() {
    UiCase c;
    const QString text = CalculateText(c.app(), QStringLiteral("1+1\n2/0\n\n3*4"));
    QCOMPARE(text, QStringLiteral("算式1正确，计算结果为：2\n"
                                  "算式2错误，错误如下：\n"
                                  "错误1为:除数不能为0，不然无法计算。\n"
                                  "算式3正确，计算结果为：\n"
                                  "算式4正确，计算结果为：12"));
    QVERIFY(c.app().Form2()->isVisible());
    // Calculating again while the result window is shown replaces its text.
    QCOMPARE(CalculateText(c.app(), QStringLiteral("5-7")), QStringLiteral("算式1正确，计算结果为：(-2)"));
    QVERIFY(c.app().Form2()->isVisible());
  }

  void ControlReturnCalculates() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TypeInto(form->Memo1, QStringLiteral("6*7"));
    QSignalSpy finished(form, &TForm1::CalculationFinished);
    QTest::keyClick(form->Memo1, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(finished.wait(20000));
    QCOMPARE(c.app().Form2()->Memo1->toPlainText(), QStringLiteral("算式1正确，计算结果为：42"));
    // The shortcut does not add a line to the input.
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("6*7"));
  }

  void LongCalculationKeepsTheWindowResponsiveAndCanBeStopped() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TypeInto(form->Memo1, QStringLiteral("累加(x,x,1,2000000000)\n1+1"));
    Click(form->Button1);
    QVERIFY(form->IsCalculating());
    QVERIFY(form->Button1->text() != QStringLiteral("进行计算式的计算"));
    // The event loop keeps running while the worker calculates.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    QTest::qWait(200);
    QVERIFY(ticks >= 5);
    QVERIFY(form->IsCalculating());
    // A second press stops instead of starting another calculation.
    QSignalSpy finished(form, &TForm1::CalculationFinished);
    Click(form->Button1);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(form->Button1->text(), QStringLiteral("进行计算式的计算"));
    const QString listing = c.app().Form2()->Memo1->toPlainText();
    QVERIFY2(listing.startsWith(QStringLiteral("算式1错误，错误如下：")), qPrintable(listing));
    QVERIFY(listing.contains(QString::fromStdU16String(std::u16string(zuvo::kStoppedMessage))));
    // Lines after the stopped one are not evaluated.
    QVERIFY(!listing.contains(QStringLiteral("算式2")));
  }

  void ClosingDuringACalculationEndsIt() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TypeInto(form->Memo1, QStringLiteral("累加(x,x,1,2000000000)"));
    Click(form->Button1);
    QVERIFY(form->IsCalculating());
    Click(form->Button2);
    QVERIFY(!form->IsCalculating());
    QVERIFY(c.app().closed());
  }

  void ResultTextIsReadOnlyButCanBeCopied() {
    UiCase c;
    CalculateText(c.app(), QStringLiteral("2^10"));
    QPlainTextEdit* box = c.app().Form2()->Memo1;
    QVERIFY(box->isReadOnly());
    box->setFocus();
    TypeText(box, QStringLiteral("abc"));
    QCOMPARE(box->toPlainText(), QStringLiteral("算式1正确，计算结果为：1024"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("算式1正确，计算结果为：1024"));
  }

  // The result window opens to the right of the main window when the screen
  // has room there, else to its left; it never covers the input.
  void ResultWindowOpensBesideTheMainWindow() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TForm2* results = c.app().Form2();
    const QRect area = form->screen()->availableGeometry();
    form->move(area.topLeft());
    CalculateText(c.app(), QStringLiteral("1"));
    QCOMPARE(results->frameGeometry().left(), form->frameGeometry().right() + 1 + TForm2::kGap);
    QCOMPARE(results->frameGeometry().top(), form->frameGeometry().top());
    results->hide();
    form->move(area.right() + 1 - form->width(), area.top() + 20);
    CalculateText(c.app(), QStringLiteral("1"));
    QCOMPARE(results->frameGeometry().right() + 1 + TForm2::kGap, form->frameGeometry().left());
    QCOMPARE(results->frameGeometry().top(), area.top() + 20);
  }

  void PlacesBesideWithinTheScreen_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("place");
    const QRect area(0, 0, 1000, 700);
    QTest::newRow("right") << QRect(100, 50, 360, 600) << QPoint(468, 50);
    QTest::newRow("left") << QRect(600, 50, 360, 600) << QPoint(232, 50);
    // No room on either side: the side with more room, inside the screen.
    QTest::newRow("more room right") << QRect(300, 50, 360, 600) << QPoint(640, 50);
    QTest::newRow("more room left") << QRect(350, 50, 360, 600) << QPoint(0, 50);
    // The top edge stays on the screen.
    QTest::newRow("low") << QRect(100, 300, 360, 600) << QPoint(468, 100);
  }
  void PlacesBesideWithinTheScreen() {
    QFETCH(QRect, anchor);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceBeside(anchor, QSize(360, 600), QRect(0, 0, 1000, 700), 8), place);
  }

  // A click on any row of a line's group (算式k or its messages) puts the
  // input's cursor on line k and chooses the 算式k row.
  void ClickingARowGoesToItsLine() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TForm2* results = c.app().Form2();
    CalculateText(c.app(), QStringLiteral("1\n2/0\n3"));
    QCOMPARE(form->Memo1->CurrentLine(), 3);
    ClickListingRow(results, 1);
    QCOMPARE(form->Memo1->CurrentLine(), 2);
    QCOMPARE(results->Memo1->textCursor().selectedText(), QStringLiteral("算式2错误，错误如下："));
    ClickListingRow(results, 0);
    QCOMPARE(form->Memo1->CurrentLine(), 1);
    ClickListingRow(results, 2);
    QCOMPARE(form->Memo1->CurrentLine(), 2);
    ClickListingRow(results, 3);
    QCOMPARE(form->Memo1->CurrentLine(), 3);
  }

  // Ctrl+C on a chosen row copies its value alone; any other selection
  // copies as selected.
  void ControlCCopiesTheChosenValue() {
    UiCase c;
    TForm2* results = c.app().Form2();
    // The row of the line being edited is chosen when the results arrive.
    CalculateText(c.app(), QStringLiteral("1+2*3\n5-7\n2/0"));
    QTest::keyClick(results->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("算式3错误，错误如下："));
    ClickListingRow(results, 0);
    QTest::keyClick(results->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
    ClickListingRow(results, 1);
    QVERIFY(results->CopyChosenValue());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("(-2)"));
    QTextCursor part = results->Memo1->textCursor();
    part.setPosition(0);
    part.setPosition(2, QTextCursor::KeepAnchor);
    results->Memo1->setTextCursor(part);
    QTest::keyClick(results->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("算式"));
  }

  void ContextMenuCopiesTheValueOfTheRowThere() {
    UiCase c;
    TForm2* results = c.app().Form2();
    CalculateText(c.app(), QStringLiteral("2^10\n2/0"));
    std::unique_ptr<QMenu> menu(results->CreateListingMenu(RowPoint(results->Memo1, 0)));
    QStringList entries;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) entries << WithoutMnemonic(action->text()).split(QLatin1Char('\t')).front();
    QCOMPARE(entries.front(), QStringLiteral("复制结果"));
    // Qt's own entries are in Chinese.
    QVERIFY2(entries.contains(QStringLiteral("复制")) && entries.contains(QStringLiteral("全选")),
             qPrintable(entries.join(QLatin1Char('|'))));
    auto* copy_value = menu->findChild<QAction*>(QStringLiteral("CopyValue"));
    QVERIFY(copy_value->isEnabled());
    copy_value->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1024"));
    // A row of messages has no value to copy.
    menu.reset(results->CreateListingMenu(RowPoint(results->Memo1, 2)));
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("CopyValue"))->isEnabled());
  }

  void ValueOfARow_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("value") << QStringLiteral("算式12正确，计算结果为：<5,7,9>") << 12 << QStringLiteral("<5,7,9>");
    QTest::newRow("empty value") << QStringLiteral("算式3正确，计算结果为：") << 3 << QString();
    QTest::newRow("error") << QStringLiteral("算式2错误，错误如下：") << 2 << QString();
    QTest::newRow("message") << QStringLiteral("错误1为:计算结果为：x") << 0 << QString();
  }
  void ValueOfARow() {
    QFETCH(QString, row);
    QFETCH(int, line);
    QFETCH(QString, value);
    QCOMPARE(ResultRowLine(row), line);
    QCOMPARE(ResultRowValue(row).value_or(QString()), value);
  }

  // F1 opens the help, Ctrl+, the settings, Ctrl+Q ends the program.
  void GlobalKeys() {
    UiCase c;
    TForm1* form = c.app().Form1();
    QVERIFY(Activate(form));
    QTest::keyClick(form->Memo1, Qt::Key_F1);
    QVERIFY(c.app().Form7()->isVisible());
    QVERIFY(Activate(form));
    QTest::keyClick(form->Memo1, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(c.app().Form3()->isVisible());
    QVERIFY(form->Memo1->toPlainText().isEmpty());
    QSignalSpy finished(&c.app(), &CalculatorApp::Finished);
    QVERIFY(Activate(c.app().Form3()));
    QTest::keyClick(c.app().Form3(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(finished.count(), 1);
    QVERIFY(c.app().closed());
  }

  void ResultWindowHidesByButtonAndEscape() {
    UiCase c;
    CalculateText(c.app(), QStringLiteral("1"));
    TForm2* results = c.app().Form2();
    QVERIFY(results->isVisible());
    Click(results->Button1);
    QVERIFY(!results->isVisible());
    CalculateText(c.app(), QStringLiteral("1"));
    QVERIFY(results->isVisible());
    QVERIFY(Activate(results));
    QTest::keyClick(results->Memo1, Qt::Key_Escape);
    QVERIFY(!results->isVisible());
    // The keyboard goes back to the main window.
    QVERIFY(QTest::qWaitForWindowActive(c.app().Form1()));
  }

  // With history on, typing adds one node only once the user pauses.
  void TypingAddsOneNodeAfterAPause() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    TForm1* form = c.app().Form1();
    form->SetTypingPause(150);
    TypeInto(form->Memo1, QStringLiteral("12+34"));
    QCOMPARE(c.app().stores().history().Count(), std::size_t{0});
    QTRY_COMPARE(c.app().stores().history().Count(), std::size_t{1});
    QCOMPARE(zuvo::HistoryNodeText(c.app().stores().history(), 1), u"12+34");
    QCOMPARE(zuvo::LoadHistory(c.HistoryPath()).Count(), std::size_t{1});
    // Typing and taking it back leaves the text as the newest node: no node.
    QTest::keyClick(form->Memo1, Qt::Key_5);
    QTest::keyClick(form->Memo1, Qt::Key_Backspace);
    QTest::qWait(400);
    QCOMPARE(c.app().stores().history().Count(), std::size_t{1});
  }

  void LeavingTheBoxCalculatingOrClosingIssuesTheNotificationAtOnce() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    TForm1* form = c.app().Form1();
    form->SetTypingPause(60000);
    QApplication::setActiveWindow(form);
    TypeInto(form->Memo1, QStringLiteral("1+"));
    form->Button3->setFocus();  // leaving the box
    QCOMPARE(c.app().stores().history().Count(), std::size_t{1});

    TypeInto(form->Memo1, QStringLiteral("2"));
    QSignalSpy finished(form, &TForm1::CalculationFinished);
    form->Button1Click();
    QCOMPARE(c.app().stores().history().Count(), std::size_t{2});
    QVERIFY(finished.wait(20000));

    TypeInto(form->Memo1, QStringLiteral("+3"));
    c.Close();
    const zuvo::PairStore saved = zuvo::LoadHistory(c.HistoryPath());
    QCOMPARE(saved.Count(), std::size_t{3});
    QCOMPARE(zuvo::HistoryNodeText(saved, 3), u"1+2+3");
  }

  void HistoryOffRecordsNothing() {
    UiCase c;
    TForm1* form = c.app().Form1();
    form->SetTypingPause(50);
    TypeInto(form->Memo1, QStringLiteral("1+1"));
    QTest::qWait(200);
    QCOMPARE(c.app().stores().history().Count(), std::size_t{0});
    QVERIFY(!fs::exists(c.HistoryPath()));
  }

  void ExitButtonWritesSettingsAndHistoryEvenWithHistoryOff() {
    UiCase c;
    c.app().stores().settings().number_system = 16;
    c.app().stores().settings().decimal_number = 5;
    QSignalSpy finished(&c.app(), &CalculatorApp::Finished);
    Click(c.app().Form1()->Button2);
    QCOMPARE(finished.count(), 1);
    QVERIFY(fs::exists(c.HistoryPath()));
    const zuvo::Settings saved = zuvo::SettingsFromStore(zuvo::LoadSettings(c.SettingsPath()));
    QCOMPARE(int(saved.number_system), 16);
    QCOMPARE(int(saved.decimal_number), 5);
  }

  // A save that fails is shown once, not at every change, and the nodes stay
  // in memory.
  void FailedSaveIsShownOnce() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    // A folder in the place of the history file makes every save fail.
    fs::remove(c.HistoryPath());
    fs::create_directories(c.HistoryPath() / "blocked");
    TForm1* form = c.app().Form1();
    form->SetTypingPause(50);
    TypeInto(form->Memo1, QStringLiteral("1"));
    QTRY_COMPARE(c.messages.size(), 1);
    QVERIFY(c.messages.front().contains(QStringLiteral("无法保存")));
    TypeInto(form->Memo1, QStringLiteral("2"));
    QTRY_COMPARE(c.app().stores().history().Count(), std::size_t{2});
    QTest::qWait(100);
    QCOMPARE(c.messages.size(), 1);
  }

  // The toggle 显示计算过程 puts each line's steps, muted, under its row, and
  // keeps its state for the next calculation; a click on a step row still
  // leads to its line.
  void StepsToggleShowsTheStepsUnderEachRow() {
    UiCase c;
    TForm1* form = c.app().Form1();
    TForm2* results = c.app().Form2();
    QVERIFY(!results->CheckBox1->isChecked());
    QCOMPARE(CalculateText(c.app(), QStringLiteral("2*(3+4)^2-√16\n1/0")),
             QStringLiteral("算式1正确，计算结果为：94\n算式2错误，错误如下：\n错误1为:除数不能为0，不然无法计算。"));
    Click(results->CheckBox1);
    QCOMPARE(results->Memo1->toPlainText(),
             QStringLiteral("算式1正确，计算结果为：94\n  = 2*7^2-√16\n  = 94\n算式2错误，错误如下：\n"
                            "错误1为:除数不能为0，不然无法计算。"));
    const QTextBlock step = results->Memo1->document()->findBlockByNumber(1);
    const QColor muted = step.begin().fragment().charFormat().foreground().color();
    const QColor plain =
        results->Memo1->document()->firstBlock().begin().fragment().charFormat().foreground().color();
    QVERIFY(muted != plain);
    ClickListingRow(results, 2);
    QCOMPARE(form->Memo1->CurrentLine(), 1);
    QCOMPARE(results->Memo1->textCursor().selectedText(), QStringLiteral("算式1正确，计算结果为：94"));
    // The toggle stays on for the next calculation.
    results->hide();
    QCOMPARE(CalculateText(c.app(), QStringLiteral("(1+2)*3")),
             QStringLiteral("算式1正确，计算结果为：9\n  = 3*3\n  = 9"));
    Click(results->CheckBox1);
    QCOMPARE(results->Memo1->toPlainText(), QStringLiteral("算式1正确，计算结果为：9"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
