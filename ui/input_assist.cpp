#include "ui/input_assist.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/completion.h"
#include "ui/call_signature.h"
#include "ui/input_editor.h"

namespace {

// Space kept between the floating parts and the window's edges.
constexpr int kEdge = 4;

QString FromU16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A row of the popup: the signature of a function (it starts with the
// name), or a sign followed by what it is and its short name.
QString RowText(const zuvo::Completion& c) {
  if (c.signature.starts_with(c.label)) return FromU16(c.signature);
  return FromU16(c.label) + QStringLiteral("  ") + FromU16(c.signature);
}

bool LongEnough(const std::u16string& word) {
  const bool ascii = std::all_of(word.begin(), word.end(), [](char16_t c) { return c < 0x80; });
  return !word.empty() && (!ascii || word.size() >= static_cast<std::size_t>(InputAssist::kMinAsciiWord));
}

bool Plain(const QKeyEvent* key) { return !(key->modifiers() & ~Qt::KeypadModifier); }

}  // namespace

InputAssist::InputAssist(InputEditor* editor, QWidget* host) : QObject(editor), editor_(editor), host_(host) {
  popup_ = new QListWidget(host);
  popup_->setObjectName(QStringLiteral("CompletionPopup"));
  // The box keeps the keyboard; the popup is only clicked.
  popup_->setFocusPolicy(Qt::NoFocus);
  popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  popup_->setTextElideMode(Qt::ElideRight);
  popup_->setUniformItemSizes(true);
  popup_->setSelectionMode(QAbstractItemView::SingleSelection);
  popup_->hide();
  connect(popup_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    popup_->setCurrentItem(item);
    Accept();
  });

  hint_ = new QLabel(host);
  hint_->setObjectName(QStringLiteral("SignatureHint"));
  hint_->setTextFormat(Qt::RichText);
  // Clicks pass through to the text under the hint.
  hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint_->hide();

  editor->SetTabHandler([this] { return Accept(); });
  editor->SetKeyHandler([this](QKeyEvent* key) { return HandleKey(key); });
  connect(editor, &InputEditor::UserKeyHandled, this, &InputAssist::OnUserKey);
  connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &InputAssist::OnCursorMoved);
  connect(editor, &QPlainTextEdit::textChanged, this, [this] {
    // A text the program puts in (recall, undo by menu) is not typing.
    if (!editor_->HandlingUserKey()) Close();
    UpdateHint();
  });
  connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &InputAssist::Place);
  editor->installEventFilter(this);
}

bool InputAssist::PopupOpen() const { return popup_->isVisibleTo(host_); }

QString InputAssist::ChosenInsert() const {
  const QListWidgetItem* item = PopupOpen() ? popup_->currentItem() : nullptr;
  return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

bool InputAssist::Accept() {
  const QString insert = ChosenInsert();
  if (insert.isEmpty()) {
    Close();
    return false;
  }
  const int start = word_start_, end = word_end_;
  Close();
  QTextCursor cursor = editor_->textCursor();
  cursor.beginEditBlock();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.insertText(insert);
  cursor.endEditBlock();
  editor_->setTextCursor(cursor);
  return true;
}

void InputAssist::Close() {
  word_start_ = word_end_ = -1;
  if (!popup_->isHidden()) popup_->hide();
}

bool InputAssist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::FocusOut) {
      Close();
      hint_->hide();
    } else if (event->type() == QEvent::FocusIn) {
      UpdateHint();
    }
  }
  return QObject::eventFilter(watched, event);
}

bool InputAssist::HandleKey(QKeyEvent* key) {
  if (!PopupOpen() || !Plain(key)) return false;
  switch (key->key()) {
    case Qt::Key_Up: MoveChoice(-1); return true;
    case Qt::Key_Down: MoveChoice(1); return true;
    case Qt::Key_PageUp: MoveChoice(-(kVisibleRows - 1)); return true;
    case Qt::Key_PageDown: MoveChoice(kVisibleRows - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Accept();
    case Qt::Key_Escape: Close(); return true;
    default: return false;
  }
}

void InputAssist::MoveChoice(int step) {
  const int count = popup_->count();
  if (count == 0) return;
  const int row = popup_->currentRow();
  int next;
  // One step wraps round at either end; a page stops there.
  if (step == 1 || step == -1) next = ((row < 0 ? 0 : row + step) % count + count) % count;
  else next = qBound(0, row + step, count - 1);
  popup_->setCurrentRow(next);
  popup_->scrollToItem(popup_->currentItem());
}

void InputAssist::OnUserKey(bool changed, bool typed) {
  if (typed) Refresh(true);
  else if (changed && PopupOpen()) Refresh(false);
  else if (PopupOpen() && editor_->textCursor().position() != word_end_) Close();
}

void InputAssist::OnCursorMoved() {
  // While a key is handled the popup follows after it (OnUserKey); any
  // other move (a click, the program) leaves the word.
  if (!editor_->HandlingUserKey() && PopupOpen() && editor_->textCursor().position() != word_end_) Close();
  UpdateHint();
}

void InputAssist::Refresh(bool may_open) {
  const QTextCursor cursor = editor_->textCursor();
  if (cursor.hasSelection()) {
    Close();
    return;
  }
  const QTextBlock block = cursor.block();
  const std::u16string before = block.text().left(cursor.positionInBlock()).toStdU16String();
  const std::size_t start = zuvo::CompletionWordStart(before, before.size());
  const std::u16string word = before.substr(start);
  const std::vector<zuvo::Completion> candidates =
      LongEnough(word) ? zuvo::CompleteWord(word) : std::vector<zuvo::Completion>();
  if (candidates.empty() || (!may_open && !PopupOpen())) {
    Close();
    return;
  }
  popup_->clear();
  for (const zuvo::Completion& c : candidates) {
    auto* item = new QListWidgetItem(RowText(c), popup_);
    item->setData(Qt::UserRole, FromU16(c.insert));
    item->setToolTip(item->text());
  }
  // The best candidate is chosen first.
  popup_->setCurrentRow(0);
  word_start_ = block.position() + static_cast<int>(start);
  word_end_ = cursor.position();
  popup_->show();
  Place();
}

void InputAssist::UpdateHint() {
  const QTextCursor cursor = editor_->textCursor();
  const QTextBlock block = cursor.block();
  const std::optional<CallAtCursor> call =
      editor_->hasFocus() ? CallAt(block.text(), cursor.positionInBlock()) : std::nullopt;
  const QString html = call ? SignatureHint(call->name, call->argument) : QString();
  if (html.isEmpty()) {
    hint_->hide();
    return;
  }
  hint_->setText(html);
  hint_->setProperty("callStart", block.position() + call->open - static_cast<int>(call->name.size()));
  hint_->show();
  Place();
}

QRect InputAssist::CursorLineInHost() const {
  const QRect line = editor_->cursorRect();
  return QRect(editor_->viewport()->mapTo(host_, line.topLeft()), line.size());
}

void InputAssist::Place() {
  if (!PopupOpen() && hint_->isHidden()) return;
  const QRect line = CursorLineInHost();
  const QRect view(editor_->viewport()->mapTo(host_, QPoint(0, 0)), editor_->viewport()->size());
  // A line scrolled out of the box has nothing to float beside.
  const bool line_shown = line.bottom() >= view.top() && line.top() <= view.bottom();
  const QRect box(editor_->mapTo(host_, QPoint(0, 0)), editor_->size());
  const auto x_at = [&](int position) {
    QTextCursor at(editor_->document());
    at.setPosition(qBound(0, position, editor_->document()->characterCount() - 1));
    return editor_->viewport()->mapTo(host_, editor_->cursorRect(at).topLeft()).x();
  };

  QRect popup_rect;
  if (PopupOpen()) {
    if (!line_shown) {
      Close();
    } else {
      const int frame = 2 * popup_->frameWidth();
      const int rows = qMin(popup_->count(), kVisibleRows);
      // The rows as the style draws them (font and padding), and the scroll
      // bar when they do not all fit.
      popup_->ensurePolished();
      const int widest = popup_->sizeHintForColumn(0);
      const int scroll = popup_->count() > kVisibleRows ? popup_->verticalScrollBar()->sizeHint().width() : 0;
      const int width = qBound(qMin(160, box.width()), widest + frame + scroll + 2, box.width());
      const int height = rows * qMax(popup_->sizeHintForRow(0), 1) + frame;
      const int x = qBound(box.left(), x_at(word_start_), box.right() + 1 - width);
      int y = line.bottom() + 1;
      if (y + height > host_->height() - kEdge) y = line.top() - height;
      popup_rect = QRect(x, y, width, height);
      popup_->setGeometry(popup_rect);
      popup_->raise();
    }
  }

  if (!hint_->isHidden()) {
    if (!line_shown) {
      hint_->hide();
      return;
    }
    const int room = host_->width() - 2 * kEdge;
    hint_->setWordWrap(false);
    QSize size = hint_->sizeHint();
    if (size.width() > room) {
      hint_->setWordWrap(true);
      size = QSize(room, hint_->heightForWidth(room));
    }
    const int x = qBound(kEdge, x_at(hint_->property("callStart").toInt()), host_->width() - kEdge - size.width());
    // Under the line while it fits in the box (mostly empty lines to come
    // there, and the live result stays in sight), else above the line; the
    // popup keeps its side and the hint takes the other, or goes under it.
    const int below = line.bottom() + 2;
    const int above = line.top() - size.height() - 1;
    const bool popup_below = popup_rect.isValid() && popup_rect.top() > line.top();
    const bool popup_above = popup_rect.isValid() && !popup_below;
    int y = below;
    if (!popup_below && below + size.height() <= view.bottom()) y = below;
    else if (!popup_above && above >= 0) y = above;
    else if (popup_below) y = popup_rect.bottom() + 2;
    hint_->setGeometry(QRect(QPoint(x, y), size));
    hint_->raise();
  }
}
