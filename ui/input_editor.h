// The input box of the main window: a plain text box with a gutter that
// numbers its lines (line k is 算式k), the current line and the bracket
// pairs at the cursor marked, and Tab moving the focus instead of typing a
// tab character. It tells which edits the user typed, so that a completion
// popup opens on typing only.
#pragma once

#include <QPlainTextEdit>
#include <functional>

class QKeyEvent;

class InputHighlighter;

class InputEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit InputEditor(QWidget* parent = nullptr);

  InputHighlighter* highlighter() const { return highlighter_; }

  // Width of the gutter for the current number of lines.
  int LineNumberAreaWidth() const;
  // The line of the cursor, counted from 1.
  int CurrentLine() const;
  // Puts the cursor at the start of line `line` (from 1) and scrolls to it;
  // a number past the end goes to the last line.
  void GoToLine(int line);

  // Asked first when Tab is pressed; true means it used the key (a
  // completion popup takes it). Without one, or when it declines, Tab moves
  // the focus on.
  void SetTabHandler(std::function<bool()> handler) { tab_handler_ = std::move(handler); }
  // Asked first for every other key pressed in the box; true means it used
  // the key (an open completion popup takes the arrows, Enter and Escape).
  void SetKeyHandler(std::function<bool(QKeyEvent*)> handler) { key_handler_ = std::move(handler); }

  // True while the box handles a key press or an input method's event of
  // the user: changes of the text and the cursor then come from typing.
  bool HandlingUserKey() const { return handling_user_key_; }

  // The positions (in the document) the bracket marks are on now: none, one
  // bracket without a partner, or a pair.
  QList<int> MarkedBrackets() const { return marked_brackets_; }

 signals:
  // A key press or an input method's event of the user has been handled.
  // `changed`: the text changed; `typed`: characters were typed or
  // committed (not deleted, pasted, undone or moved over).
  void UserKeyHandled(bool changed, bool typed);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  friend class LineNumberArea;
  void PaintLineNumbers(QPaintEvent* event);
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);
  void UpdateMarks();

  QWidget* line_numbers_;
  InputHighlighter* highlighter_;
  std::function<bool()> tab_handler_;
  std::function<bool(QKeyEvent*)> key_handler_;
  bool handling_user_key_ = false;
  // Counts the changes of the text, to tell whether a key changed it.
  quint64 edits_ = 0;
  QList<int> marked_brackets_;
};
