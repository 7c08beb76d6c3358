/*
 * Shows the rows of the last calculation in a read-only box and links them back to the main
 * window. ShowListing stores the rows, and RenderListing rebuilds the box from them with or
 * without the grey step rows. A row 算式k and the lines after it form a group. chosen_row_ names the
 * group head selected by a click or by the calculation. Keys, mouse presses, text changes and the
 * context menu reset it, so Ctrl+C copies that row's value alone only while the user has selected
 * nothing else.
 */
#include "ui/Unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/calculator_app.h"

namespace {

const QString kValueMark = QStringLiteral("正确，计算结果为：");
// Step rows start so; they belong to the row above them.
const QString kStepMark = QStringLiteral("  = ");

const QRegularExpression& RowPattern() {
  // Compiled once; it matches only at the start of a row and captures the line number.
  static const QRegularExpression pattern(QStringLiteral("^算式(\\d+)"));
  return pattern;
}

// Ctrl, Shift and the like pressed on their own, as before Ctrl+C.
bool IsModifierKey(int key) {
  // These keys leave the chosen row as it is, so pressing Ctrl before C still copies the value.
  return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr;
}

}  // namespace

std::optional<QString> ResultRowValue(const QString& row) {
  if (ResultRowLine(row) == 0) return std::nullopt;
  const qsizetype mark = row.indexOf(kValueMark);
  if (mark < 0) return std::nullopt;
  QString value = row.mid(mark + kValueMark.size());
  if (value.isEmpty()) return std::nullopt;
  return value;
}

int ResultRowLine(const QString& row) {
  const QRegularExpressionMatch match = RowPattern().match(row);
  // toInt gives 0 for a number too large for int, so such a row counts as no row.
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

TForm2::TForm2(CalculatorApp& app) : ZuvoWindow(app, QStringLiteral("计算结果")) {
  setObjectName(QStringLiteral("Form2"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(7, 8, 345, 484);
  CheckBox1 = new QCheckBox(QStringLiteral("显示计算过程"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(9, 497, 341, 26);
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { RenderListing(); });
  Button1 = new QPushButton(QStringLiteral("确认你的计算式结果"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(7, 528, 345, 64);
  setTabOrder(Button1, CheckBox1);
  setTabOrder(CheckBox1, Memo1);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Memo1, &QWidget::customContextMenuRequested, this, &TForm2::ShowListingMenu);
  Memo1->installEventFilter(this);
  Memo1->viewport()->installEventFilter(this);
  // Any change of the text renumbers or replaces blocks, so the chosen row no longer holds.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { chosen_row_ = -1; });
  HideOnEscape();
  FormCreate();
}

void TForm2::FormCreate() {
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  MakeReadOnlySelectable(Memo1, true);
}

void TForm2::Button1Click() { hide(); }

void TForm2::ShowListing(const QStringList& rows) {
  listing_ = rows;
  RenderListing();
}

void TForm2::RenderListing() {
  const bool steps = CheckBox1->isChecked();
  QTextCharFormat plain;
  QTextCharFormat muted;
  muted.setForeground(QColor(0x80, 0x80, 0x80));
  Memo1->clear();
  QTextCursor cursor(Memo1->document());
  bool first = true;
  for (const QString& row : listing_) {
    const bool step = row.startsWith(kStepMark);
    if (step && !steps) continue;
    if (!first) cursor.insertBlock();
    first = false;
    // Steps are written in grey (0x80 per channel), other rows in the default format.
    cursor.insertText(row, step ? muted : plain);
  }
  chosen_row_ = -1;
}

void TForm2::PlaceOnShow() {
  const QWidget* main = app_.Form1();
  // With the main window hidden, the base placement applies; with no screen at all, the window
  // stays where it is.
  if (main == nullptr || !main->isVisible()) {
    ZuvoWindow::PlaceOnShow();
    return;
  }
  QScreen* where = main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  if (where == nullptr) return;
  move(PlaceBeside(main->frameGeometry(), frameGeometry().size(), where->availableGeometry(), kGap));
}

int TForm2::GroupHead(int block_number) const {
  // Walks back from the block to the nearest 算式 row: with block 0 "算式1…" and block 1 a step row,
  // block 1 gives 0. A block before any such row, or a number with no block, gives -1.
  for (QTextBlock block = Memo1->document()->findBlockByNumber(block_number); block.isValid();
       block = block.previous())
    if (ResultRowLine(block.text()) > 0) return block.blockNumber();
  return -1;
}

void TForm2::SelectRow(int block_number) {
  const QTextBlock block = Memo1->document()->findBlockByNumber(block_number);
  QTextCursor cursor(block);
  // Anchoring at the block start and moving to its end selects the row's text without the
  // following block separator.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Memo1->setTextCursor(cursor);
  Memo1->ensureCursorVisible();
  chosen_row_ = block_number;
}

void TForm2::ChooseRow(int block_number) {
  const int head = GroupHead(block_number);
  if (head < 0) return;
  SelectRow(head);
  // The head's number k moves the main window's cursor to input line k.
  if (TForm1* main = app_.Form1()) main->GoToLine(ResultRowLine(Memo1->document()->findBlockByNumber(head).text()));
}

void TForm2::SelectRowOfLine(int line) {
  // Takes the first row with that number; when there is none, the selection stays as it is.
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
    if (ResultRowLine(block.text()) != line) continue;
    SelectRow(block.blockNumber());
    return;
  }
}

bool TForm2::CopyChosenValue() {
  if (chosen_row_ < 0) return false;
  const QTextCursor cursor = Memo1->textCursor();
  // A block's length counts its separator, so a row at position 10 with 6 characters must be
  // selected from 10 to 16.
  const QTextBlock block = Memo1->document()->findBlockByNumber(chosen_row_);
  // The selection must still be that row.
  if (!block.isValid() || cursor.selectionStart() != block.position() ||
      cursor.selectionEnd() != block.position() + block.length() - 1)
    return false;
  const std::optional<QString> value = ResultRowValue(block.text());
  if (!value) return false;
  QApplication::clipboard()->setText(*value);
  return true;
}

QMenu* TForm2::CreateListingMenu(const QPoint& at) {
  QMenu* menu = Memo1->createStandardContextMenu(at);
  // The row under the point is mapped to the head of its group, so right-clicking a message or
  // step row offers the value of its 算式 row.
  const QTextBlock row = Memo1->document()->findBlockByNumber(GroupHead(Memo1->cursorForPosition(at).blockNumber()));
  const std::optional<QString> value = row.isValid() ? ResultRowValue(row.text()) : std::nullopt;
  auto* copy_value = new QAction(QStringLiteral("复制结果"), menu);
  copy_value->setObjectName(QStringLiteral("CopyValue"));
  copy_value->setEnabled(value.has_value());
  // The value is copied into the handler, so it stays right if the listing changes while the menu
  // is open.
  if (value) connect(copy_value, &QAction::triggered, this, [v = *value] { QApplication::clipboard()->setText(v); });
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  menu->insertAction(first, copy_value);
  // The new entry goes first, split from Qt's entries by a separator.
  if (first != nullptr) menu->insertSeparator(first);
  return menu;
}

void TForm2::ShowListingMenu(const QPoint& at) {
  // Its entries (select all) may change the selection.
  chosen_row_ = -1;
  QMenu* menu = CreateListingMenu(at);
  // The menu deletes itself when closed; the point is mapped from the viewport, in whose
  // coordinates it arrives.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(Memo1->viewport()->mapToGlobal(at));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      // Returning true swallows Ctrl+C only when a value was copied; otherwise the box copies its
      // selection as usual.
      if (CopyChosenValue()) return true;
    } else if (!IsModifierKey(key->key())) {
      chosen_row_ = -1;
    }
  }
  // A press may start a drag or move the cursor, so any earlier choice ends.
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) chosen_row_ = -1;
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* release = static_cast<QMouseEvent*>(event);
    // A click, not the end of a drag that selected text, chooses a row.
    if (release->button() == Qt::LeftButton && !Memo1->textCursor().hasSelection()) {
      const int block = Memo1->cursorForPosition(release->position().toPoint()).blockNumber();
      // The box handles the release first; the row is chosen right after.
      QTimer::singleShot(0, this, [this, block] { ChooseRow(block); });
    }
  }
  return ZuvoWindow::eventFilter(watched, event);
}
