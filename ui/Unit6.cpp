/*
 * Collects a name and a content for a new constant and hands them to the store, which either
 * admits them or returns a refusal message that is shown to the user. An event filter on the
 * confirm button turns a press-and-move into a window drag through BeginDrag, FollowDrag and
 * EndDrag. A press and release without moving still counts as a click. The same filter makes
 * Return in the content box confirm. On success the library window is refreshed before this one
 * hides.
 */
#include "ui/Unit6.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "storage/store_session.h"
#include "ui/Unit5.h"
#include "ui/calculator_app.h"

TForm6::TForm6(CalculatorApp& app) : ZuvoWindow(app, QStringLiteral("新建常数")) {
  setObjectName(QStringLiteral("Form6"));
  Label1 = new QLabel(QStringLiteral("新的常数名称："), this);
  Label1->setGeometry(8, 8, 344, 25);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(8, 33, 344, 33);
  Label2 = new QLabel(QStringLiteral("新常数的内容："), this);
  Label2->setGeometry(8, 64, 344, 33);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 96, 344, 369);
  Button1 = new QPushButton(QStringLiteral("完成新建常数"), this);
  Button1->setGeometry(8, 473, 344, 56);
  Button2 = new QPushButton(QStringLiteral("退出常数新建界面"), this);
  Button2->setGeometry(8, 537, 344, 55);

  Label1->setObjectName(QStringLiteral("Label1"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  setTabOrder(Edit1, Memo1);
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Button2);

  FormCreate();
  Button1->installEventFilter(this);
  // Return in the name moves on to the content; Return in the content
  // confirms (a content is one expression, one line).
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Memo1->setFocus(); });
  // Filtering the content box lets eventFilter take Return before the box inserts a newline.
  Memo1->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
  HideOnEscape();
}

void TForm6::FormCreate() {
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TForm6::FormShow() {
  // Each opening starts with empty fields and the name box focused.
  Edit1->clear();
  Memo1->clear();
  Edit1->setFocus();
}

void TForm6::Button1Click() {
  // A press that turned into a drag is no confirmation.
  if (button_dragging_) return;
  const std::u16string name = Edit1->text().toStdU16String();
  const std::u16string content = Memo1->toPlainText().toStdU16String();
  zuvo::AddConstantResult result = app_.stores().AddNewConstant(name, content);
  if (result.refusal) {
    // A refusal keeps the window open with what was typed, so the user can correct it.
    app_.ShowMessage(this, QString::fromUtf16(result.refusal->data(), static_cast<qsizetype>(result.refusal->size())));
    return;
  }
  // The library list is refreshed first, and save problems are reported over the library window,
  // because this one is hidden by then.
  app_.Form5()->ConstantAdded();
  hide();
  app_.ReportSaveProblems(app_.Form5());
}

void TForm6::Button2Click() { hide(); }

void TForm6::Button1MouseDown(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  button_pressed_ = true;
  button_dragging_ = false;
  // The global position is kept because the button moves with the window during a drag, so its
  // local coordinates would shift under the mouse.
  press_global_ = event->globalPosition().toPoint();
}

void TForm6::Button1MouseUp(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  button_pressed_ = false;
  EndDrag();
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Button1Click();
      // Consumed, so no newline reaches the box; only the key is checked, so these keys with any
      // modifier also confirm.
      return true;
    }
  }
  if (watched == Button1) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        Button1MouseDown(static_cast<QMouseEvent*>(event));
        break;
      case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        if (button_pressed_ && !button_dragging_ &&
            (global - press_global_).manhattanLength() >= QApplication::startDragDistance()) {
          button_dragging_ = true;
          // The pressed look is dropped so the button does not look like a pending click while the
          // window moves.
          Button1->setDown(false);
          BeginDrag(press_global_);
        }
        if (button_dragging_) FollowDrag(global);
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        // Read before Button1MouseUp, which clears button_pressed_ but leaves button_dragging_ as
        // it was.
        const bool was_drag = button_dragging_;
        Button1MouseUp(release);
        if (was_drag) {
          // The drag ends here; the button must not also report a click.
          button_dragging_ = false;
          Button1->setDown(false);
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return ZuvoWindow::eventFilter(watched, event);
}

// Calls QWidget's handler directly, bypassing ZuvoWindow's version.
void TForm6::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }

void TForm6::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

QWidget* TForm6::WindowAfterHiding() const {
  // Back to the window this one was opened from, while it is open.
  QWidget* opener = app_.Form5();
  return opener != nullptr && opener->isVisible() ? opener : ZuvoWindow::WindowAfterHiding();
}
