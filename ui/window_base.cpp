/*
 * Base of the program's frameless, fixed-size windows. A left press begins a drag and a left
 * release ends it: BeginDrag hands the move to the platform when it can, and otherwise records an
 * offset that mouseMoveEvent follows. A show that the program asked for runs PlaceOnShow, then
 * FormShow. Hiding a window the user was in activates WindowAfterHiding, which is Form1 by
 * default. Free helpers place a window beside another one, cut a text box's content down to a
 * length, and make a box read-only while still selectable.
 */
#include "ui/window_base.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextCursor>
#include <QWindow>

#include "ui/Unit1.h"
#include "ui/calculator_app.h"

ZuvoWindow::ZuvoWindow(CalculatorApp& app, const QString& caption) : QWidget(nullptr), app_(app) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(caption);
  setFixedSize(kWidth, kHeight);
  // The style sheet paints the window's background only on widgets that ask
  // for it.
  setAttribute(Qt::WA_StyledBackground, true);
}

void ZuvoWindow::mousePressEvent(QMouseEvent* event) {
  FormMouseDown(event);
  QWidget::mousePressEvent(event);
}

void ZuvoWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) FollowDrag(event->globalPosition().toPoint());
  QWidget::mouseMoveEvent(event);
}

void ZuvoWindow::mouseReleaseEvent(QMouseEvent* event) {
  FormMouseUp(event);
  QWidget::mouseReleaseEvent(event);
}

void ZuvoWindow::FormMouseDown(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  BeginDrag(event->globalPosition().toPoint());
}

void ZuvoWindow::FormMouseUp(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  EndDrag();
}

void ZuvoWindow::BeginDrag(const QPoint& global) {
  // The platform's move lets the window manager do the work (and works on
  // Wayland, where a window cannot place itself).
  if (QWindow* handle = windowHandle(); handle != nullptr && handle->startSystemMove()) return;
  // Reached only when the system move was not started; otherwise dragging_ stays false and mouse
  // moves are ignored.
  dragging_ = true;
  // Offset of the pointer from the frame's corner, so FollowDrag keeps the same point of the
  // window under the pointer.
  drag_offset_ = global - frameGeometry().topLeft();
}

void ZuvoWindow::FollowDrag(const QPoint& global) {
  if (dragging_) move(global - drag_offset_);
}

void ZuvoWindow::EndDrag() { dragging_ = false; }

void ZuvoWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shows that come from the window system, such as restoring from minimised, keep the window
  // where the user left it.
  if (event->spontaneous()) return;
  PlaceOnShow();
  FormShow();
}

void ZuvoWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous() || app_.closed()) return;
  // Only a window the user was in gives the keyboard away.
  if (QApplication::activeWindow() != nullptr && QApplication::activeWindow() != this) return;
  QWidget* next = WindowAfterHiding();
  if (next == nullptr || next == this || !next->isVisible()) return;
  next->raise();
  next->activateWindow();
}

QWidget* ZuvoWindow::WindowAfterHiding() const { return app_.Form1(); }

void ZuvoWindow::PlaceOnShow() { CentreOnScreen(); }

// Right of the anchor if it fits, else left of it, else against the edge of the side with more
// room. With anchor x 100..499, gap 10, width 300 and area 0..1023: 510 + 300 <= 1024, so x = 510.
QPoint PlaceBeside(const QRect& anchor, const QSize& size, const QRect& area, int gap) {
  const int right = anchor.right() + 1 + gap;
  const int left = anchor.left() - gap - size.width();
  int x;
  if (right + size.width() <= area.right() + 1) x = right;
  else if (left >= area.left()) x = left;
  else if (area.right() - anchor.right() >= anchor.left() - area.left()) x = area.right() + 1 - size.width();
  else x = area.left();
  // qMax keeps the upper bound no lower than area.top(), so a window taller than the area gets y =
  // area.top().
  const int y = qBound(area.top(), anchor.top(), qMax(area.top(), area.bottom() + 1 - size.height()));
  return {qMax(x, area.left()), y};
}

void ZuvoWindow::CentreOnScreen() {
  QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (where == nullptr) return;
  QRect area = frameGeometry();
  // availableGeometry leaves out the parts of the screen the system reserves, such as taskbars.
  area.moveCenter(where->availableGeometry().center());
  move(area.topLeft());
}

void ZuvoWindow::HideOnEscape() {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

bool LimitPlainTextLength(QPlainTextEdit* box, int max_chars) {
  QTextDocument* document = box->document();
  // characterCount includes the paragraph separator that ends the document.
  if (document->characterCount() - 1 <= max_chars) return false;
  QTextCursor cursor(document);
  cursor.setPosition(max_chars);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  return true;
}

void MakeReadOnlySelectable(QPlainTextEdit* box, bool read_only) {
  box->setReadOnly(read_only);
  // Lets keyboard selection work as well as mouse selection in a read-only box.
  if (read_only) box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
