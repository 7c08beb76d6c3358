// The live result: one line evaluated as the calculate button would, the
// worker that drops overtaken results, and the label under the input box.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <thread>

#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/live_evaluator.h"
#include "ui/live_result.h"

namespace {

LiveResult Live(const QString& text, int line_index, bool inherit = true,
                std::int64_t budget = kLiveWorkBudget) {
  zuvo::CalculateOptions options;
  options.inherit = inherit;
  return EvaluateLineForLive(text.toStdU16String(), static_cast<std::size_t>(line_index), options, nullptr, budget);
}

QString LiveLabelState(TForm1* form) { return form->Label2->property("state").toString(); }

// Waits until the label shows the result of the newest text.
bool WaitForLive(TForm1* form) {
  return QTest::qWaitFor([&] { return !form->LiveResultPending() && LiveLabelState(form) != QStringLiteral("stale"); });
}

void TypeLines(TForm1* form, const QString& text) {
  form->Memo1->setFocus();
  TypeText(form->Memo1, text);
}

}  // namespace

class LiveResultTest : public QObject {
  Q_OBJECT

 private slots:
  void EvaluatesOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("inherit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("is_error");
    QTest::newRow("value") << QStringLiteral("1+2*3") << 0 << true << QStringLiteral("7") << false;
    QTest::newRow("negative") << QStringLiteral("5-7") << 0 << true << QStringLiteral("(-2)") << false;
    QTest::newRow("formula") << QStringLiteral("累加(x^2,x,1,100)") << 0 << true << QStringLiteral("338350") << false;
    QTest::newRow("first message") << QStringLiteral("2/0") << 0 << true
                                   << QStringLiteral("除数不能为0，不然无法计算。") << true;
    // Line 2 sees line 1's result under inheritance and not without it.
    QTest::newRow("inherits") << QStringLiteral("1+2*3\n结果0*2") << 1 << true << QStringLiteral("14") << false;
    // A message of an earlier line stays with that line.
    QTest::newRow("earlier message") << QStringLiteral("2/0\n4\n结果1+1") << 1 << true << QStringLiteral("4")
                                     << false;
    QTest::newRow("past the end") << QStringLiteral("1\n") << 1 << true << QString() << false;
  }
  void EvaluatesOneLine() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(bool, inherit);
    QFETCH(QString, shown);
    QFETCH(bool, is_error);
    const LiveResult result = Live(text, line, inherit);
    QCOMPARE(QString::fromStdU16String(result.text), shown);
    QCOMPARE(result.is_error, is_error);
    QVERIFY(!result.cut_short);
  }

  void WithoutInheritanceEarlierLinesAreNotRun() {
    // Line 1 would exhaust a small budget; with inheritance off only line 2
    // is evaluated.
    const QString text = QStringLiteral("累加(x,x,1,100000)\n6*7");
    QVERIFY(Live(text, 1, true, 5000).cut_short);
    const LiveResult alone = Live(text, 1, false, 5000);
    QVERIFY(!alone.cut_short);
    QCOMPARE(QString::fromStdU16String(alone.text), QStringLiteral("42"));
    const LiveResult result = Live(QStringLiteral("3\n结果0+1"), 1, false);
    QVERIFY(result.is_error);
  }

  void BudgetAndStopFlagCutTheWorkShort() {
    const LiveResult huge = Live(QStringLiteral("累加(x,x,1,2000000000)"), 0, true, 20000);
    QVERIFY(huge.cut_short);
    QVERIFY(huge.text.empty());
    std::atomic<bool> stop{true};
    const LiveResult stopped =
        EvaluateLineForLive(u"累加(x,x,1,2000000000)", 0, zuvo::CalculateOptions{}, &stop, -1);
    QVERIFY(stopped.cut_short);
    // The worker thread's flag and budget are cleared afterwards.
    QCOMPARE(QString::fromStdU16String(Live(QStringLiteral("累加(x,x,1,10)"), 0).text), QStringLiteral("55"));
  }

  // Only the newest request is answered: a running job is told to stop and
  // its result dropped.
  void EvaluatorAnswersOnlyTheNewestRequest() {
    LiveEvaluator evaluator;
    QSignalSpy ready(&evaluator, &LiveEvaluator::Ready);
    std::atomic<bool> first_stopped{false};
    evaluator.Request([&](const std::atomic<bool>* stop) {
      while (!stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      first_stopped = true;
      return LiveResult{u"old", false, false};
    });
    evaluator.Request([](const std::atomic<bool>*) { return LiveResult{u"new", false, false}; });
    QVERIFY(ready.wait(5000));
    QTest::qWait(50);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.front().front().value<LiveResult>().text, u"new");
    QVERIFY(first_stopped);
    QVERIFY(!evaluator.Busy());

    evaluator.Request([](const std::atomic<bool>*) { return LiveResult{u"dropped", false, false}; });
    evaluator.Cancel();
    QTest::qWait(100);
    QCOMPARE(ready.count(), 1);
  }

  void EvaluatorStopsAJobPastItsTimeLimit() {
    LiveEvaluator evaluator;
    evaluator.SetTimeLimit(50);
    QSignalSpy ready(&evaluator, &LiveEvaluator::Ready);
    evaluator.Request([](const std::atomic<bool>* stop) {
      while (!stop->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return LiveResult{u"late", false, false};
    });
    QVERIFY(ready.wait(5000));
    const LiveResult result = ready.front().front().value<LiveResult>();
    QVERIFY(result.cut_short);
    QVERIFY(result.text.empty());
  }

  void LabelShowsTheLineUnderTheCursor() {
    UiCase c;
    TForm1* form = c.app().Form1();
    form->SetLivePause(20);
    TypeLines(form, QStringLiteral("1+2*3\n2/0\n结果0+1"));
    QVERIFY(WaitForLive(form));
    // Inheritance is off by default: 结果0 is unknown on line 3.
    QVERIFY(form->Label2->text().startsWith(QStringLiteral("算式3")));
    QCOMPARE(LiveLabelState(form), QStringLiteral("error"));
    form->Memo1->GoToLine(1);
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式1 = 7"));
    QCOMPARE(LiveLabelState(form), QStringLiteral("value"));
    form->Memo1->GoToLine(2);
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式2：除数不能为0，不然无法计算。"));
    QCOMPARE(LiveLabelState(form), QStringLiteral("error"));
    // The settings count: with inheritance on, line 3 sees line 1.
    c.app().stores().settings().answer_inherit = true;
    form->Memo1->GoToLine(3);
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式3 = 8"));
    // An empty line shows the hint.
    QTest::keyClick(form->Memo1, Qt::Key_End);
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QTRY_COMPARE(LiveLabelState(form), QStringLiteral("hint"));
  }

  // Typing on marks the shown result as old at once and the new one
  // replaces it after the pause.
  void TypingOnReplacesTheResult() {
    UiCase c;
    TForm1* form = c.app().Form1();
    form->SetLivePause(100);
    TypeLines(form, QStringLiteral("6*7"));
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式1 = 42"));
    TypeText(form->Memo1, QStringLiteral("0"));
    QCOMPARE(LiveLabelState(form), QStringLiteral("stale"));
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式1 = 420"));
  }

  // A value wider than the label is cut; the tip holds all of it.
  void LongValueIsCutToTheLabel() {
    UiCase c;
    TForm1* form = c.app().Form1();
    form->SetLivePause(20);
    QStringList items;
    for (int i = 1; i <= 60; ++i) items << QString::number(i * 1000);
    TypeLines(form, QStringLiteral("<") + items.join(QLatin1Char(',')) + QStringLiteral(">"));
    QVERIFY(WaitForLive(form));
    QVERIFY(form->Label2->text().endsWith(QStringLiteral("…")));
    QVERIFY(form->Label2->fontMetrics().horizontalAdvance(form->Label2->text()) <= form->Label2->contentsRect().width());
    QCOMPARE(form->Label2->toolTip(), QStringLiteral("算式1 = <") + items.join(QLatin1Char(',')) + QStringLiteral(">"));
  }

  void HugeLineLeavesItToTheCalculateButton() {
    UiCase c;
    TForm1* form = c.app().Form1();
    form->SetLivePause(20);
    TypeLines(form, QStringLiteral("累加(x,x,1,2000000000)"));
    QVERIFY(QTest::qWaitFor([&] { return LiveLabelState(form) == QStringLiteral("note"); }, 10000));
    QVERIFY(form->Label2->text().startsWith(QStringLiteral("算式1：")));
  }

  // Live evaluation writes no history: with history on and the typing pause
  // far away, no node appears while results come and go.
  void LiveResultWritesNoHistory() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    TForm1* form = c.app().Form1();
    form->SetTypingPause(60000);
    form->SetLivePause(20);
    TypeLines(form, QStringLiteral("1+1\n2+2"));
    QVERIFY(WaitForLive(form));
    QCOMPARE(form->Label2->text(), QStringLiteral("算式2 = 4"));
    QCOMPARE(c.app().stores().history().Count(), std::size_t{0});
  }
};

QTEST_MAIN(LiveResultTest)
#include "live_result_test.moc"
