/*
 * Lists the stored history nodes, newest first, shows the chosen node's full text, and lets the
 * user put it back into the main input, delete it, or clear every node. Rebuild refills the list
 * from the history store whenever the window is shown and after each change. Each row keeps its
 * node's serial under kSerialRole, and SelectedPosition maps that serial back to the node's
 * current store position. Going back and deleting both start from SelectedPosition and do nothing
 * when it returns 0.
 */
#include "ui/Unit4.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include "storage/history_store.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/calculator_app.h"

namespace {

const QString kChooseHint = QStringLiteral("请点击列表中的历史回溯节点以查看节点内容！");
const QString kNoNodesText = QStringLiteral("没有可用历史回溯节点，所以无法查看节点内容！");
const QString kNoNodesRow = QStringLiteral("无任何历史回溯节点可用！");
const QString kClearQuestion = QStringLiteral("确定要清除所有历史回溯节点吗？清除后无法恢复。");
// Rows for real nodes store their serial in this role; the empty-state row has none, which is how
// SelectedPosition tells it apart.
constexpr int kSerialRole = Qt::UserRole;
// How much of a node the tip of its row shows.
constexpr qsizetype kTipChars = 2000;

// The label of a node and its first line, as one row: "第N个历史回溯节点 ·
// 1+2*3 …"; the ellipsis says the node has more lines.
QString RowText(std::int64_t serial, const QString& text) {
  const QString label = QStringLiteral("第") + QString::number(serial) + QStringLiteral("个历史回溯节点");
  const qsizetype end = text.indexOf(QLatin1Char('\n'));
  QString first = (end < 0 ? text : text.left(end)).trimmed();
  // A blank or whitespace-only first line still gets visible text, so a row is never just the
  // label.
  if (first.isEmpty()) first = QStringLiteral("（空行）");
  // For "1+2\n3", end is 3 and 4 < 5, so the row ends in "1+2 …". For "1+2\n", end + 1 equals the
  // size and nothing follows the newline, so no ellipsis is added.
  if (end >= 0 && end + 1 < text.size()) first += QStringLiteral(" …");
  return label + QStringLiteral(" · ") + first;
}

}  // namespace

TForm4::TForm4(CalculatorApp& app) : ZuvoWindow(app, QStringLiteral("历史回溯")) {
  setObjectName(QStringLiteral("Form4"));
  Label1 = new QLabel(QStringLiteral("可回溯的历史记录节点："), this);
  Label1->setGeometry(7, 0, 345, 41);
  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(8, 40, 344, 113);
  Label2 = new QLabel(QStringLiteral("该历史节点包含的内容："), this);
  Label2->setGeometry(7, 161, 345, 32);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 201, 344, 184);
  Button2 = new QPushButton(QStringLiteral("回溯到此历史节点"), this);
  Button2->setGeometry(8, 393, 169, 63);
  Button3 = new QPushButton(QStringLiteral("删除此历史节点"), this);
  Button3->setGeometry(185, 393, 167, 63);
  Button4 = new QPushButton(QStringLiteral("清除所有历史节点"), this);
  Button4->setGeometry(8, 464, 344, 56);
  Button1 = new QPushButton(QStringLiteral("退出历史回溯界面"), this);
  Button1->setGeometry(8, 528, 344, 64);

  Label1->setObjectName(QStringLiteral("Label1"));
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Button4->setObjectName(QStringLiteral("Button4"));
  Button1->setObjectName(QStringLiteral("Button1"));
  setTabOrder(Button1, ListBox1);
  setTabOrder(ListBox1, Memo1);
  setTabOrder(Memo1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);

  FormCreate();
  // Both signals lead to ListBox1Click: selection changes cover keyboard moves, and itemClicked
  // re-shows the text when the already selected row is clicked again, which changes no selection.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm4::ListBox1Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TForm4::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm4::ListBox1DblClick);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm4::Button4Click);
  // Delete removes the chosen node, as the delete button does.
  auto* remove = new QShortcut(QKeySequence(Qt::Key_Delete), ListBox1);
  // WidgetShortcut limits the key to when the list has focus, so Delete typed in the text box does
  // not remove a node.
  remove->setContext(Qt::WidgetShortcut);
  connect(remove, &QShortcut::activated, this, &TForm4::Button3Click);
  HideOnEscape();
}

void TForm4::FormCreate() {
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows are cut to the list's width; the node's text is in the tip.
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MakeReadOnlySelectable(Memo1, true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TForm4::FormShow() { Rebuild(); }

void TForm4::Rebuild() {
  const zuvo::PairStore& history = app_.stores().history();
  // Blocking the list's signals keeps clear() and the refill from calling ListBox1Click
  // mid-rebuild; the blocker lasts to the end of the method.
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  ListBox1->setEnabled(true);
  // No row is selected after a rebuild, so going back and deleting start disabled; clearing is
  // enabled below only when nodes exist.
  Button2->setEnabled(false);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
  // A row is cut to what the list shows beside a vertical scroll bar (and
  // the rows' padding), so it never needs a horizontal one.
  ListBox1->ensurePolished();
  // Example: with a contents width of 344 and a scroll bar extent of 16, room is 344 - 16 - 16 =
  // 312 pixels, and elidedText cuts longer rows with a trailing ellipsis.
  const int room = ListBox1->contentsRect().width() - ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 16;
  const QFontMetrics metrics(ListBox1->font());
  // Counts down from the highest position, so the last stored node gets the first row. With
  // Count() 0 the loop never runs, and stopping at 1 keeps the unsigned counter from wrapping.
  for (std::size_t position = history.Count(); position >= 1; --position) {
    const std::int64_t serial = zuvo::HistoryNodeSerial(history, position);
    const QString text = QString::fromStdU16String(zuvo::HistoryNodeText(history, position));
    auto* row = new QListWidgetItem(metrics.elidedText(RowText(serial, text), Qt::ElideRight, room));
    row->setToolTip(text.left(kTipChars));
    row->setData(kSerialRole, QVariant::fromValue<qlonglong>(serial));
    ListBox1->addItem(row);
  }
  Memo1->clear();
  if (history.Count() > 0) {
    Button4->setEnabled(true);
    Memo1->setPlainText(kChooseHint);
  } else {
    // The placeholder row carries no serial, and the list is disabled so it cannot be chosen.
    ListBox1->addItem(kNoNodesRow);
    ListBox1->setEnabled(false);
    Memo1->setPlainText(kNoNodesText);
  }
}

std::size_t TForm4::SelectedPosition() const {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  // Positions are 1-based, which frees 0 to mean nothing usable is chosen.
  if (selected.isEmpty() || !selected.front()->data(kSerialRole).isValid()) return 0;
  const qlonglong serial = selected.front()->data(kSerialRole).toLongLong();
  const zuvo::PairStore& history = app_.stores().history();
  // A linear scan by serial; a node removed since the rebuild finds no match and yields 0.
  for (std::size_t position = 1; position <= history.Count(); ++position)
    if (zuvo::HistoryNodeSerial(history, position) == serial) return position;
  return 0;
}

void TForm4::ListBox1Click() {
  const std::size_t position = SelectedPosition();
  // Only the buttons are disabled here; the text box keeps whatever it last showed.
  if (position == 0) {
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    return;
  }
  const std::u16string text = zuvo::HistoryNodeText(app_.stores().history(), position);
  Memo1->setPlainText(QString::fromStdU16String(text));
  Button2->setEnabled(true);
  Button3->setEnabled(true);
}

void TForm4::ListBox1DblClick() { ListBox1Click(); }

void TForm4::Button2Click() {
  const std::size_t position = SelectedPosition();
  if (position == 0) return;
  // The node's text replaces the main input, then both Form3 and this window are hidden before the
  // main window comes forward.
  app_.Form1()->SetInputText(QString::fromStdU16String(zuvo::HistoryNodeText(app_.stores().history(), position)));
  app_.Form3()->hide();
  hide();
  app_.Form1()->raise();
  app_.Form1()->activateWindow();
}

void TForm4::Button3Click() {
  const std::size_t position = SelectedPosition();
  if (position == 0) return;
  // Deleting shifts later positions, so the whole list is rebuilt rather than one row removed; the
  // selection is lost and the per-node buttons go back to disabled.
  app_.stores().DeleteHistoryNode(position);
  Rebuild();
  app_.ReportSaveProblems(this);
}

void TForm4::Button4Click() {
  // A declined confirmation leaves the store untouched.
  if (!app_.Confirm(this, kClearQuestion)) return;
  app_.stores().ClearHistory();
  Rebuild();
  app_.ReportSaveProblems(this);
}

void TForm4::Button1Click() { hide(); }

QWidget* TForm4::WindowAfterHiding() const {
  // Back to the window this one was opened from, while it is open.
  QWidget* opener = app_.Form3();
  return opener != nullptr && opener->isVisible() ? opener : ZuvoWindow::WindowAfterHiding();
}
