// The history window: rows newest first with their first lines, choosing,
// going back (adding no node), deleting and clearing (after a question),
// with the list always rebuilt into its true state.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "storage/history_store.h"
#include "tests/ui/ui_test_support.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

// The memo shows this text while nodes exist but none is chosen.
const QString kChooseHint = QStringLiteral("请点击列表中的历史回溯节点以查看节点内容！");
// The memo text, and below it the only list row, shown when no nodes remain.
const QString kNoNodesText = QStringLiteral("没有可用历史回溯节点，所以无法查看节点内容！");
const QString kNoNodesRow = QStringLiteral("无任何历史回溯节点可用！");

// History on with snapshots whose serials are 5, 6 and 7 (four earlier
// nodes were deleted), then the history window opened from the settings.
TForm4* OpenWithSerials5To7(UiCase& c) {
  // History is switched on before any input is fed in, so the seven texts that follow become seven
  // nodes.
  zuvo::StoreSession& stores = c.app().stores();
  stores.SetHistoryCacheEnable(true);
  for (const char16_t* text : {u"a", u"b", u"c", u"d", u"5+5", u"6+6", u"7+7"}) stores.InputChanged(text);
  // Each deletion removes the oldest node that is left, so four deletions take a to d and leave
  // 5+5, 6+6 and 7+7 with their serials unchanged.
  for (int i = 0; i < 4; ++i) stores.DeleteHistoryNode(1);
  // The main window's Button3 opens the settings, and their Button2 opens the history window.
  Click(c.app().Form1()->Button3);
  Click(c.app().Form3()->Button2);
  return c.app().Form4();
}

}  // namespace

// Each slot builds its own UiCase, and the checks read both the in-memory history and the file at
// HistoryPath.
class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ListsNodesNewestFirstWithButtonsOff() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    QVERIFY(form->isVisible());
    // The labels carry each node's serial, not its position: three nodes are numbered 7, 6 and 5,
    // newest first.
    QCOMPARE(Rows(form->ListBox1),
             (QStringList{QStringLiteral("第7个历史回溯节点 · 7+7"), QStringLiteral("第6个历史回溯节点 · 6+6"),
                          QStringLiteral("第5个历史回溯节点 · 5+5")}));
    QCOMPARE(form->Memo1->toPlainText(), kChooseHint);
    // Going back (Button2) and deleting (Button3) need a chosen row; clearing (Button4) does not.
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(!form->Button3->isEnabled());
    QVERIFY(form->Button4->isEnabled());
    ClickRow(form->ListBox1, 1);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("6+6"));
    QVERIFY(form->Button2->isEnabled());
    QVERIFY(form->Button3->isEnabled());
  }

  void DeletingTheMiddleRowKeepsTheOthersTrue() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    ClickRow(form->ListBox1, 1);
    Click(form->Button3);
    QCOMPARE(Rows(form->ListBox1),
             (QStringList{QStringLiteral("第7个历史回溯节点 · 7+7"), QStringLiteral("第5个历史回溯节点 · 5+5")}));
    // The count in the file drops as well, so the deletion is written out at once.
    QCOMPARE(zuvo::LoadHistory(c.HistoryPath()).Count(), std::size_t{2});
    // No row is chosen after the deletion: the buttons act on nothing.
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(!form->Button3->isEnabled());
    ClickRow(form->ListBox1, 0);
    // After the rebuild, each remaining row still maps to its own node.
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("7+7"));
    ClickRow(form->ListBox1, 1);
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("5+5"));
  }

  void DeletingTheOnlyNodeShowsTheEmptyState() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    c.app().stores().InputChanged(u"1+1");
    Click(c.app().Form1()->Button3);
    Click(c.app().Form3()->Button2);
    TForm4* form = c.app().Form4();
    ClickRow(form->ListBox1, 0);
    Click(form->Button3);
    QCOMPARE(Rows(form->ListBox1), QStringList{kNoNodesRow});
    QVERIFY(!form->ListBox1->isEnabled());
    // With no nodes there is nothing to clear, so Button4 is disabled as well.
    QVERIFY(!form->Button4->isEnabled());
    QCOMPARE(form->Memo1->toPlainText(), kNoNodesText);
  }

  void ClearingRebuildsTheListAtOnce() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    ClickRow(form->ListBox1, 0);
    Click(form->Button4);
    // Clearing asks exactly one question and, with the default answer, goes ahead.
    QCOMPARE(c.confirmations.size(), 1);
    QCOMPARE(c.app().stores().history().Count(), std::size_t{0});
    QCOMPARE(zuvo::LoadHistory(c.HistoryPath()).Count(), std::size_t{0});
    QCOMPARE(Rows(form->ListBox1), QStringList{kNoNodesRow});
    QVERIFY(!form->ListBox1->isEnabled());
    QVERIFY(!form->Button2->isEnabled());
    QVERIFY(!form->Button3->isEnabled());
    QVERIFY(!form->Button4->isEnabled());
    QCOMPARE(form->Memo1->toPlainText(), kNoNodesText);
    // The serial goes on counting after a clear.
    c.app().stores().InputChanged(u"new");
    // Hiding and showing the window again rebuilds the list and picks up the new node.
    form->hide();
    ShowWindow(form);
    QCOMPARE(Rows(form->ListBox1), QStringList{QStringLiteral("第8个历史回溯节点 · new")});
  }

  void ClearingCancelledKeepsEveryNode() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    // Answering no leaves both the memory and the file untouched.
    c.confirm_answer = false;
    ClickRow(form->ListBox1, 0);
    Click(form->Button4);
    QCOMPARE(c.confirmations, QStringList{QStringLiteral("确定要清除所有历史回溯节点吗？清除后无法恢复。")});
    QCOMPARE(c.app().stores().history().Count(), std::size_t{3});
    QCOMPARE(zuvo::LoadHistory(c.HistoryPath()).Count(), std::size_t{3});
    QCOMPARE(Rows(form->ListBox1).size(), 3);
  }

  void DeleteKeyRemovesTheChosenNode() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    // The window must be active so the key clicks reach the list.
    QVERIFY(Activate(form));
    ClickRow(form->ListBox1, 1);
    QTest::keyClick(form->ListBox1, Qt::Key_Delete);
    QCOMPARE(Rows(form->ListBox1),
             (QStringList{QStringLiteral("第7个历史回溯节点 · 7+7"), QStringLiteral("第5个历史回溯节点 · 5+5")}));
    QCOMPARE(zuvo::LoadHistory(c.HistoryPath()).Count(), std::size_t{2});
    // With no row chosen, Delete does nothing.
    QTest::keyClick(form->ListBox1, Qt::Key_Delete);
    QCOMPARE(c.app().stores().history().Count(), std::size_t{2});
  }

  void RowShowsTheFirstLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");
    QTest::newRow("one line") << QStringLiteral("1+2*3") << QStringLiteral("第1个历史回溯节点 · 1+2*3");
    // " …" marks that more lines follow. A final line break alone does not count, as the next row
    // shows.
    QTest::newRow("more lines") << QStringLiteral("1+1\n2+2") << QStringLiteral("第1个历史回溯节点 · 1+1 …");
    QTest::newRow("final break") << QStringLiteral("1+1\n") << QStringLiteral("第1个历史回溯节点 · 1+1");
    // An empty first line is shown with a placeholder instead of nothing.
    QTest::newRow("empty first line") << QStringLiteral("\n2") << QStringLiteral("第1个历史回溯节点 · （空行） …");
  }
  void RowShowsTheFirstLine() {
    QFETCH(QString, text);
    QFETCH(QString, row);
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    c.app().stores().InputChanged(text.toStdU16String());
    // The window is opened directly here, not through the settings.
    ShowWindow(c.app().Form4());
    QCOMPARE(Rows(c.app().Form4()->ListBox1), QStringList{row});
  }

  // A first line wider than the list is cut at the list's edge, not
  // scrolled to; the tip holds the node's text.
  void LongRowIsCutToTheList() {
    UiCase c;
    c.app().stores().SetHistoryCacheEnable(true);
    // 200 characters, far wider than the list.
    const QString text = QStringLiteral("1234567890+").repeated(20);
    c.app().stores().InputChanged(text.toStdU16String());
    TForm4* form = c.app().Form4();
    ShowWindow(form);
    QListWidgetItem* row = form->ListBox1->item(0);
    QVERIFY(row->text().startsWith(QStringLiteral("第1个历史回溯节点 · 1234567890+")));
    QVERIFY(row->text().endsWith(QStringLiteral("…")));
    // The row's text must fit inside the viewport and no horizontal scroll bar may appear.
    QVERIFY(QFontMetrics(form->ListBox1->font()).horizontalAdvance(row->text()) < form->ListBox1->viewport()->width());
    QVERIFY(!form->ListBox1->horizontalScrollBar()->isVisible());
    // The tip holds the node's full text without the serial prefix.
    QCOMPARE(row->toolTip(), text);
  }

  // The recalled text is a state the history holds: it adds no node, and
  // what was typed before going back is kept as one.
  void GoingBackAddsNoNode() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    TForm1* main = c.app().Form1();
    // A 20 ms typing pause lets the typed text become a node quickly.
    main->SetTypingPause(20);
    main->Memo1->setFocus();
    TypeText(main->Memo1, QStringLiteral("8+8"));
    // Going back before the pause has passed still keeps "8+8", as node 4.
    ClickRow(form->ListBox1, 2);
    Click(form->Button2);
    QCOMPARE(main->Memo1->toPlainText(), QStringLiteral("5+5"));
    // 200 ms is far past the 20 ms pause, so any pending save would have happened; the count
    // staying at 4 shows that the recalled 5+5 added no node.
    QTest::qWait(200);
    const zuvo::PairStore& history = c.app().stores().history();
    QCOMPARE(history.Count(), std::size_t{4});
    QCOMPARE(zuvo::HistoryNodeText(history, 4), u"8+8");
    // Editing the recalled text is a new state again.
    main->Memo1->setFocus();
    TypeText(main->Memo1, QStringLiteral("0"));
    // The new node appears only after the typing pause, so the check is retried.
    QTRY_COMPARE(c.app().stores().history().Count(), std::size_t{5});
  }

  void GoingBackReplacesTheInputAndReturnsToTheMainWindow() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    // The whole multi-line text is replaced, not just the current line.
    c.app().Form1()->Memo1->setPlainText(QStringLiteral("first\nsecond"));
    ClickRow(form->ListBox1, 2);
    Click(form->Button2);
    QCOMPARE(c.app().Form1()->Memo1->toPlainText(), QStringLiteral("5+5"));
    QVERIFY(!form->isVisible());
    // Going back hides both the history window and the settings window.
    QVERIFY(!c.app().Form3()->isVisible());
    QVERIFY(c.app().Form1()->isVisible());
  }

  void ExitButtonAndEscapeHide() {
    UiCase c;
    TForm4* form = OpenWithSerials5To7(c);
    Click(form->Button1);
    QVERIFY(!form->isVisible());
    ShowWindow(form);
    QVERIFY(Activate(form));
    QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
  }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
