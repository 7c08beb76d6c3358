/*
 * Implements the input box: a plain-text editor with a painted line-number gutter, a highlighted
 * current line and marks on the bracket at the cursor and its partner. Key and input-method events
 * go first to the optional Tab and key handlers, then to the base editor. While the base editor
 * handles them, a flag is set. A counter of text changes then lets the UserKeyHandled signal
 * report whether the text changed and whether characters were typed.
 */
#include "ui/input_editor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include "ui/input_highlighter.h"

namespace {

const QColor kGutterBackground(0xe6, 0xed, 0xf4);
const QColor kGutterNumber(0x8a, 0x99, 0xa8);
const QColor kGutterCurrent(0x2f, 0x4a, 0x66);
const QColor kCurrentLine(0xf0, 0xf6, 0xfc);
const QColor kBracketPair(0xff, 0xe0, 0x8a);
const QColor kBracketAlone(0xf6, 0xc0, 0xc0);
constexpr int kGutterPadding = 6;

}  // namespace

// The gutter: a child of the box, left of its text, painted by the box.
class LineNumberArea : public QWidget {
 public:
  explicit LineNumberArea(InputEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->LineNumberAreaWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintLineNumbers(event); }

 private:
  InputEditor* editor_;
};

InputEditor::InputEditor(QWidget* parent) : QPlainTextEdit(parent) {
  line_numbers_ = new LineNumberArea(this);
  line_numbers_->setObjectName(QStringLiteral("LineNumbers"));
  highlighter_ = new InputHighlighter(document());
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::blockCountChanged, this, &InputEditor::UpdateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &InputEditor::UpdateGutter);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &InputEditor::UpdateMarks);
  // A change of text can pair or unpair the bracket at an unmoved cursor.
  connect(this, &QPlainTextEdit::textChanged, this, &InputEditor::UpdateMarks);
  // Counts every change so that event() can tell whether handling a key altered the text.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { ++edits_; });
  UpdateGutterWidth();
  UpdateMarks();
}

int InputEditor::LineNumberAreaWidth() const {
  int digits = 1;
  // One digit plus one for each power of ten reached: 120 lines give 120, 12, 1, which is 3
  // digits.
  for (int n = qMax(1, blockCount()); n >= 10; n /= 10) ++digits;
  // Room for two digits at least, so the text does not jump at line 10.
  digits = qMax(digits, 2);
  return 2 * kGutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

int InputEditor::CurrentLine() const { return textCursor().blockNumber() + 1; }

void InputEditor::GoToLine(int line) {
  // Clamped to the existing lines, so 0 goes to the first line and a number too large goes to the
  // last; the cursor lands at the line's start.
  QTextBlock block = document()->findBlockByNumber(qBound(1, line, blockCount()) - 1);
  QTextCursor cursor(block);
  setTextCursor(cursor);
  ensureCursorVisible();
}

namespace {

// Whether a key press types characters: printable text without Ctrl or Alt
// (AltGr, which types characters on some layouts, comes as both).
bool TypesCharacters(const QKeyEvent* key) {
  const QString text = key->text();
  if (text.isEmpty() || !text.front().isPrint()) return false;
  const Qt::KeyboardModifiers mods = key->modifiers();
  const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
  // Counts as typing when neither Ctrl nor Alt is held, or when both are: Ctrl+C does not count,
  // AltGr does.
  return ctrl == alt;
}

}  // namespace

bool InputEditor::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      // Only Tab with no modifier except the keypad flag is offered to the handler; Shift+Tab
      // never is.
      const bool plain = key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier);
      if (plain && tab_handler_ && tab_handler_()) return true;
      // With Ctrl or Alt the focus does not move; the key is still never
      // typed.
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        event->accept();
        return true;
      }
    } else if (key_handler_ && key_handler_(key)) {
      event->accept();
      return true;
    }
  }
  // A plain Tab the handler declined reaches the base editor here and moves the focus, since Tab
  // changes focus in this box.
  if (type != QEvent::KeyPress && type != QEvent::InputMethod) return QPlainTextEdit::event(event);

  bool typed = false;
  if (type == QEvent::KeyPress) typed = TypesCharacters(static_cast<QKeyEvent*>(event));
  else typed = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
  const quint64 edits_before = edits_;
  const bool was_handling = handling_user_key_;
  // The previous value is restored rather than cleared, so a nested event leaves the outer one's
  // flag intact.
  handling_user_key_ = true;
  const bool used = QPlainTextEdit::event(event);
  handling_user_key_ = was_handling;
  const bool changed = edits_ != edits_before;
  // Typing is reported only together with a change, so a printable key that left the text
  // unchanged reports false for both.
  emit UserKeyHandled(changed, typed && changed);
  return used;
}

void InputEditor::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText() || !source->text().contains(QLatin1Char('\t'))) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  // Pasted tabs become spaces, which the calculator reads as gaps.
  QString text = source->text();
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  // The new mime object holds only the plain text, so any other formats in the source are dropped.
  QMimeData plain;
  plain.setText(text);
  QPlainTextEdit::insertFromMimeData(&plain);
}

void InputEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  line_numbers_->setGeometry(QRect(area.left(), area.top(), LineNumberAreaWidth(), area.height()));
}

void InputEditor::UpdateGutterWidth() {
  // The left viewport margin makes room for the gutter. This runs again when the line count
  // changes, since the number of digits can grow.
  setViewportMargins(LineNumberAreaWidth(), 0, 0, 0);
  const QRect area = contentsRect();
  line_numbers_->setGeometry(QRect(area.left(), area.top(), LineNumberAreaWidth(), area.height()));
}

void InputEditor::UpdateGutter(const QRect& rect, int dy) {
  // On a scroll the gutter shifts by the same amount; otherwise only the changed strip is
  // repainted.
  if (dy != 0) line_numbers_->scroll(0, dy);
  else line_numbers_->update(0, rect.y(), line_numbers_->width(), rect.height());
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void InputEditor::PaintLineNumbers(QPaintEvent* event) {
  QPainter painter(line_numbers_);
  painter.fillRect(event->rect(), kGutterBackground);
  const int current = textCursor().blockNumber();
  QFont normal = font();
  QFont bold = font();
  bold.setBold(true);
  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  // Block tops are in viewport coordinates once the content offset is added; each following block
  // starts where the previous one ended.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  const int line_height = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.setFont(number == current ? bold : normal);
      painter.setPen(number == current ? kGutterCurrent : kGutterNumber);
      // Each number is right-aligned and kept the padding away from the gutter's edge. It is one
      // font line tall at the top of its block, so a wrapped line shows its number on its first
      // row.
      painter.drawText(0, top, line_numbers_->width() - kGutterPadding, line_height, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(number + 1));
    }
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
  }
}

void InputEditor::UpdateMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  QTextEdit::ExtraSelection line;
  line.format.setBackground(kCurrentLine);
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  line.cursor = textCursor();
  line.cursor.clearSelection();
  marks.append(line);

  // The bracket after the cursor is looked at first, then the one before it.
  marked_brackets_.clear();
  const QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  const QString text = block.text();
  const int at = cursor.positionInBlock();
  int bracket = -1;
  // The bracket after the cursor wins: with the cursor between the two brackets of )(, the ( is
  // marked.
  if (at < text.size() && IsBracket(text[at])) bracket = at;
  else if (at > 0 && IsBracket(text[at - 1])) bracket = at - 1;
  if (bracket >= 0) {
    // A negative partner means none was found, and the bracket is then marked alone in
    // kBracketAlone.
    const int partner = MatchingBracket(text, bracket);
    QList<int> spots{bracket};
    if (partner >= 0) spots.append(partner);
    for (int spot : spots) {
      QTextEdit::ExtraSelection mark;
      mark.format.setBackground(partner >= 0 ? kBracketPair : kBracketAlone);
      mark.cursor = QTextCursor(document());
      mark.cursor.setPosition(block.position() + spot);
      mark.cursor.setPosition(block.position() + spot + 1, QTextCursor::KeepAnchor);
      marks.append(mark);
      // Rebuilt on every call, holding the document positions of the marked brackets.
      marked_brackets_.append(block.position() + spot);
    }
  }
  setExtraSelections(marks);
  // The bold number follows the cursor's line.
  line_numbers_->update();
}
