// What the seven windows share: no frame, a 360 × 600 client area centred on
// the screen whenever the window is shown, dragging by the free area, and
// the length limit of multi-line boxes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPlainTextEdit;
class CalculatorApp;

class ZuvoWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 600;

  ZuvoWindow(CalculatorApp& app, const QString& caption);

  // Pressing a mouse button on the free area moves the window with the
  // mouse: the platform's own move when it offers one, otherwise by
  // following the mouse until the button is released.
  void FormMouseDown(QMouseEvent* event);
  void FormMouseUp(QMouseEvent* event);

 protected:
  // Starts a drag from a press at global position `global`; used by the
  // window itself and by controls that carry the drag instead.
  void BeginDrag(const QPoint& global);
  void FollowDrag(const QPoint& global);
  void EndDrag();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A secondary window hidden while the user works in it hands the keyboard
  // back to the window it was opened from.
  void hideEvent(QHideEvent* event) override;
  // The window the keyboard returns to when this one hides: the main window
  // unless a window says otherwise.
  virtual QWidget* WindowAfterHiding() const;

  // Runs every time the window is shown by the program (not when the
  // platform merely re-exposes it).
  virtual void FormShow() {}
  // Places the window as it is shown by the program: centred on its screen
  // unless a window puts itself elsewhere.
  virtual void PlaceOnShow();

  // Escape hides a secondary window.
  void HideOnEscape();

  CalculatorApp& app_;

 private:
  void CentreOnScreen();

  bool dragging_ = false;
  QPoint drag_offset_;
};

// Where a window of the given size goes beside `anchor` on a screen whose
// free area is `area`: to its right when it fits there, else to its left,
// else on the side with more room, pushed inside the area. Top edges line up
// as far as the area allows.
QPoint PlaceBeside(const QRect& anchor, const QSize& size, const QRect& area, int gap);

// Keeps a multi-line box at no more than max_chars characters by cutting what
// goes beyond the limit off its end.
// Gives true when it had to cut.
bool LimitPlainTextLength(QPlainTextEdit* box, int max_chars);

// A read-only box that still lets the user select and copy its text.
void MakeReadOnlySelectable(QPlainTextEdit* box, bool read_only);
