/*
 * Builds and tears down the program's seven windows around one store session, and routes every
 * user message and confirmation through one pair of functions. The constructor installs Qt's
 * translations before creating the windows. The destructor stops any running calculation before
 * destroying the windows in the reverse order. ShowMessage and Confirm use application-modal
 * message boxes unless a static hook was set. Save failures taken from the store session are shown
 * either at once or from the event loop.
 */
#include "ui/calculator_app.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <system_error>

#include "storage/settings_store.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/qt_translations.h"

namespace {

// A function-local static, so the hook exists before first use and is shared by every
// CalculatorApp; an empty function means no hook is set.
std::function<void(const QString&)>& MessageHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

std::function<bool(const QString&)>& ConfirmHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}

}  // namespace

// Gives an empty string, and reports nothing, when the resource cannot be opened.
QString SharedStyleSheet() {
  QFile file(QStringLiteral(":/zuvo/zuvo.qss"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

CalculatorApp::CalculatorApp(zuvo::StoreFolder folder) : stores_(std::move(folder)) {
  // Qt's own texts (message box buttons, context menus) in Chinese too.
  InstallQtTranslations();
  // Each window's constructor runs its create handler; the main window's
  // loads the stores, which the later windows read.
  form1_ = std::make_unique<TForm1>(*this);
  form2_ = std::make_unique<TForm2>(*this);
  form3_ = std::make_unique<TForm3>(*this);
  form4_ = std::make_unique<TForm4>(*this);
  form5_ = std::make_unique<TForm5>(*this);
  form6_ = std::make_unique<TForm6>(*this);
  form7_ = std::make_unique<TForm7>(*this);
}

CalculatorApp::~CalculatorApp() {
  // A calculation still running must end before the windows go.
  if (form1_) form1_->StopCalculationAndWait();
  // Released in the reverse of the creation order, so the main window goes last.
  form7_.reset();
  form6_.reset();
  form5_.reset();
  form4_.reset();
  form3_.reset();
  form2_.reset();
  form1_.reset();
}

void CalculatorApp::SetMessageHook(std::function<void(const QString&)> hook) { MessageHook() = std::move(hook); }

void CalculatorApp::ShowMessage(QWidget* parent, const QString& text) {
  if (MessageHook()) {
    MessageHook()(text);
    return;
  }
  // Application-modal, so no other window takes input until the box is dismissed.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zuvo计算器"), text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void CalculatorApp::SetConfirmHook(std::function<bool(const QString&)> hook) { ConfirmHook() = std::move(hook); }

bool CalculatorApp::Confirm(QWidget* parent, const QString& text) {
  if (ConfirmHook()) return ConfirmHook()(text);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Zuvo计算器"), text, QMessageBox::Ok | QMessageBox::Cancel,
                  parent);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
  // Cancel is both the default and the escape button, so Enter or Escape without a deliberate
  // choice answers false.
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  box.setWindowModality(Qt::ApplicationModal);
  // Any result other than Ok counts as a refusal.
  return box.exec() == QMessageBox::Ok;
}

QString CalculatorApp::SaveProblemText(const std::string& detail) {
  return QStringLiteral("无法保存计算器的数据文件，本次的更改仍保留在计算器中。"
                        "请检查文档文件夹中的ZuvoCalculatorExt文件夹是否可以写入，以及磁盘是否还有空间。\n\n"
                        "详细信息：") +
         QString::fromStdString(detail);
}

void CalculatorApp::ShowPendingProblem(QWidget* parent) {
  // Nothing is shown when the session has no problem to report.
  std::optional<std::string> problem = stores_.TakeSaveProblem();
  if (problem) ShowMessage(parent, SaveProblemText(*problem));
}

void CalculatorApp::ReportSaveProblems(QWidget* parent, bool now) {
  if (now) {
    ShowPendingProblem(parent);
    return;
  }
  // A message box must not open inside a focus or change notification; the
  // event loop shows it right after.
  QPointer<QWidget> guard(parent);
  // The QPointer turns null if the window is destroyed before the timer fires, and the box then
  // opens with no parent. The timer's context is this object, so it cannot fire after the app is
  // gone.
  QTimer::singleShot(0, this, [this, guard] { ShowPendingProblem(guard.data()); });
}

zuvo::SaveResult CalculatorApp::SaveSettingsNow() {
  // After the close the stores are released, so nothing is written and success is reported.
  if (closed_) return zuvo::SaveResult::Ok();
  return stores_.SaveSettingsNow();
}
