// Help while typing in the input box: a popup of completions for the word
// before the cursor (function names by Chinese name, pinyin, initials or
// ASCII alias, and signs by their short names), and a hint with the forms of
// the function whose call the cursor is in, the current argument in bold.
// Both float over the window of the box as its children, so the box keeps
// the keyboard: keys reach the popup through the box.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class InputEditor;
class QKeyEvent;
class QLabel;
class QListWidget;
class QWidget;

class InputAssist : public QObject {
  Q_OBJECT

 public:
  // Most rows the popup shows at once; more scroll.
  static constexpr int kVisibleRows = 7;
  // Fewest ASCII letters that open the popup: a single letter is mostly a
  // variable (x) or a constant (e) and would put a popup in the way of
  // Enter. One Chinese character is enough.
  static constexpr int kMinAsciiWord = 2;

  // `host` is the window the popup and the hint float in.
  InputAssist(InputEditor* editor, QWidget* host);

  QListWidget* popup() const { return popup_; }
  QLabel* hint() const { return hint_; }
  bool PopupOpen() const;
  // What the chosen row inserts, empty when the popup is closed.
  QString ChosenInsert() const;

  // Puts the chosen candidate in place of the word; false when the popup is
  // closed.
  bool Accept();
  // Closes the popup, leaving the text as it is.
  void Close();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* key);
  void OnUserKey(bool changed, bool typed);
  void OnCursorMoved();
  // Fills the popup with the candidates for the word before the cursor;
  // opens it only when `may_open`, closes it when there are none.
  void Refresh(bool may_open);
  void MoveChoice(int step);
  void UpdateHint();
  // Places the popup under the cursor's line (above it when there is no
  // room below) and the hint under the line too when it fits in the box,
  // else above it, never over the popup.
  void Place();
  QRect CursorLineInHost() const;

  InputEditor* editor_;
  QWidget* host_;
  QListWidget* popup_;
  QLabel* hint_;
  // The word the popup completes: where it starts and where the cursor was.
  int word_start_ = -1;
  int word_end_ = -1;
};
