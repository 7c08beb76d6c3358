/*
 * Runs the main window: it builds its controls by hand, then drives three jobs off the input box.
 * Edits start a one-shot pause after which FlushInputChange hands the text to the history store.
 * Edits and line changes start a shorter pause after which the cursor's line goes to the
 * LiveEvaluator and its answer is painted in Label2. The calculate button runs CalculateAll on a
 * QThread that shares only a stop flag and a listing vector with the window, and CalculationDone
 * passes that listing to the result window. Closing stops the thread, flushes the last edit and
 * closes the stores before marking the app closed.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QThread>

#include "engine/calculate.h"
#include "storage/calculation_settings.h"
#include "storage/history_store.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/calculator_app.h"
#include "ui/input_assist.h"
#include "ui/input_editor.h"
#include "ui/live_evaluator.h"

namespace {

// Button1 switches between these three captions as a calculation starts, is asked to stop and
// ends.
const QString kCalculateCaption = QStringLiteral("进行计算式的计算");
const QString kWorkingCaption = QStringLiteral("正在计算……（点击停止计算）");
const QString kStoppingCaption = QStringLiteral("正在停止计算……");
const QString kLiveTooLong = QStringLiteral("计算量较大，请点击计算按钮查看结果");
const QString kLiveEmptyValue = QStringLiteral("（空）");
const QString kLiveHint = QStringLiteral("光标所在行的结果会显示在这里");

// Copies the UTF-16 code units as they are; the size is cast to Qt's signed length type.
QString FromU16(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16(const QString& text) { return text.toStdU16String(); }

}  // namespace

TForm1::TForm1(CalculatorApp& app) : ZuvoWindow(app, QStringLiteral("Zuvo计算器")) {
  setObjectName(QStringLiteral("Form1"));
  Label1 = new QLabel(QStringLiteral("请输入计算式（注意：函数名为中文）"), this);
  Label1->setGeometry(8, 0, 344, 41);
  Memo1 = new InputEditor(this);
  Memo1->setGeometry(8, 40, 344, 238);
  Label2 = new QLabel(this);
  Label2->setGeometry(8, 284, 344, 30);
  Button1 = new QPushButton(kCalculateCaption, this);
  Button1->setGeometry(7, 322, 345, 63);
  Button3 = new QPushButton(QStringLiteral("计算器的全局设置"), this);
  Button3->setGeometry(8, 393, 344, 63);
  Button4 = new QPushButton(QStringLiteral("计算器帮助手册"), this);
  Button4->setGeometry(8, 464, 344, 63);
  Button2 = new QPushButton(QStringLiteral("退出本计算器"), this);
  Button2->setGeometry(7, 535, 345, 57);
  Label1->setObjectName(QStringLiteral("Label1"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Button4->setObjectName(QStringLiteral("Button4"));
  Button2->setObjectName(QStringLiteral("Button2"));
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Button3);
  setTabOrder(Button3, Button2);
  setTabOrder(Button2, Button4);

  // Every textChanged restarts this one-shot timer, so a burst of typing becomes one history
  // change a second after the last key.
  typing_pause_.setSingleShot(true);
  typing_pause_.setInterval(kTypingPauseMs);
  connect(&typing_pause_, &QTimer::timeout, this, &TForm1::FlushInputChange);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm1::OnInputEdited);
  // The filter catches focus leaving the box, which records a pending change at once.
  Memo1->installEventFilter(this);
  // Floats over the window, above the controls made before it.
  assist_ = new InputAssist(Memo1, this);

  Label2->setTextFormat(Qt::PlainText);
  SetLiveLabel(kLiveHint, "hint");
  live_pause_.setSingleShot(true);
  live_pause_.setInterval(kLivePauseMs);
  connect(&live_pause_, &QTimer::timeout, this, &TForm1::RunLiveResult);
  live_ = new LiveEvaluator(this);
  connect(live_, &LiveEvaluator::Ready, this, &TForm1::ShowLiveResult);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { ScheduleLiveResult(true); });
  // Moving within the same line keeps the shown result; only a change of line asks again.
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (Memo1->CurrentLine() != live_line_) ScheduleLiveResult(false);
  });

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // Ctrl+Return (either Return key) calculates from anywhere in the window.
  for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TForm1::Button1Click);
  }
  // F1 help, Ctrl+, settings and Ctrl+Q quit work from every window.
  const std::pair<QKeySequence, void (TForm1::*)()> global_keys[] = {
      {QKeySequence(Qt::Key_F1), &TForm1::Button4Click},
      {QKeySequence(Qt::CTRL | Qt::Key_Comma), &TForm1::Button3Click},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::Button2Click},
  };
  for (const auto& [keys, action] : global_keys) {
    auto* shortcut = new QShortcut(keys, this);
    // The application context makes these keys fire while any window of the program is active, not
    // only this one.
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  }
  // Runs last, when every control it touches exists.
  FormCreate();
}

// Waits for a running calculation so that no thread outlives the window.
TForm1::~TForm1() { StopCalculationAndWait(); }

void TForm1::FormCreate() {
  // The shared look is held here and used by every window.
  if (qApp != nullptr) qApp->setStyleSheet(SharedStyleSheet());
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // The recalled text is set with replacing_input_ raised, so its textChanged adds no history
  // node; the live result is still scheduled for it.
  std::optional<std::u16string> recalled = app_.stores().Start();
  if (recalled) {
    replacing_input_ = true;
    Memo1->setPlainText(FromU16(*recalled));
    replacing_input_ = false;
  }
  app_.ReportSaveProblems(this);
}

void TForm1::OnInputEdited() {
  // The length cap runs before the replacing check, so recalled and go-back texts are cut too.
  LimitPlainTextLength(Memo1, kMaxInputChars);
  if (replacing_input_) return;
  change_pending_ = true;
  typing_pause_.start();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::FocusOut) FlushInputChange();
  return ZuvoWindow::eventFilter(watched, event);
}

void TForm1::FlushInputChange() {
  // Stopping the timer first keeps a flush by focus loss or by calculating from being followed by
  // a second one from the timer.
  typing_pause_.stop();
  if (!change_pending_) return;
  change_pending_ = false;
  Memo1Change();
}

void TForm1::Memo1Change() {
  zuvo::StoreSession& stores = app_.stores();
  // In these cases the edit is dropped, since change_pending_ has already been cleared.
  if (app_.closed() || !stores.settings().history_cache_enable) return;
  const std::u16string text = ToU16(Memo1->toPlainText());
  // A text equal to the newest snapshot (for instance after typing and
  // undoing) is no new state.
  if (text == zuvo::HistoryNodeText(stores.history(), stores.history().Count())) return;
  stores.InputChanged(text);
  app_.ReportSaveProblems(this);
}

void TForm1::SetInputText(const QString& text) {
  // Flushing first matters: a change still pending would otherwise fire after the replacement and
  // record the recalled text as a new state.
  FlushInputChange();
  replacing_input_ = true;
  Memo1->setPlainText(text);
  replacing_input_ = false;
}

void TForm1::GoToLine(int line) { Memo1->GoToLine(line); }

zuvo::CalculateOptions TForm1::CurrentOptions() {
  return zuvo::OptionsFromSettings(app_.stores().settings(), app_.stores().ActiveConstants());
}

bool TForm1::LiveResultPending() const { return live_pause_.isActive() || live_->Busy(); }

void TForm1::ScheduleLiveResult(bool text_changed) {
  // A result on its way answers an older text or line: it is dropped.
  live_->Cancel();
  // Any label but the hint is redrawn as stale from its tooltip, which holds the full text that
  // the label itself may show elided.
  if (text_changed && Label2->property("state").toString() != QLatin1String("hint"))
    SetLiveLabel(Label2->toolTip(), "stale");
  live_pause_.start();
}

void TForm1::RunLiveResult() {
  if (app_.closed()) return;
  live_line_ = Memo1->CurrentLine();
  const QString line = Memo1->textCursor().block().text();
  // A blank line cancels any request and shows the hint instead of evaluating.
  if (line.trimmed().isEmpty()) {
    live_->Cancel();
    SetLiveLabel(kLiveHint, "hint");
    return;
  }
  // The task captures copies of the whole text, the line index and the options, so the worker
  // reads nothing the window changes later.
  live_->Request([text = ToU16(Memo1->toPlainText()), index = static_cast<std::size_t>(live_line_ - 1),
                  options = CurrentOptions()](const std::atomic<bool>* stop) {
    return EvaluateLineForLive(text, index, options, stop);
  });
}

void TForm1::ShowLiveResult(const LiveResult& result) {
  // live_line_ is the line of the request, and it matches this result because every newer request
  // cancels the older one.
  const QString head = QStringLiteral("算式") + QString::number(live_line_);
  if (result.cut_short) {
    SetLiveLabel(head + QStringLiteral("：") + kLiveTooLong, "note");
    return;
  }
  QString text = FromU16(result.text);
  // A matrix or a long list shows on the one line of the label.
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (result.is_error) SetLiveLabel(head + QStringLiteral("：") + text, "error");
  else SetLiveLabel(head + QStringLiteral(" = ") + (text.isEmpty() ? kLiveEmptyValue : text), "value");
}

void TForm1::SetLiveLabel(const QString& text, const char* state) {
  // The state picks the colour and size from the style sheet; the text is
  // cut to the label in the resulting font, the whole of it in the tip.
  if (Label2->property("state").toString() != QLatin1String(state)) {
    Label2->setProperty("state", QString::fromLatin1(state));
    Label2->style()->unpolish(Label2);
    Label2->style()->polish(Label2);
  }
  // The new style must be applied before its font is measured.
  Label2->ensurePolished();
  // QLabel's indent of -1 means the default, so it is clamped at 0. With contents width 344,
  // margin 0 and indent -1, the text is cut to 344 pixels.
  const int room = Label2->contentsRect().width() - 2 * Label2->margin() - qMax(Label2->indent(), 0);
  Label2->setText(Label2->fontMetrics().elidedText(text, Qt::ElideRight, qMax(room, 0)));
  Label2->setToolTip(text);
}

void TForm1::changeEvent(QEvent* event) {
  ZuvoWindow::changeEvent(event);
  // The settings or the constants may have changed in another window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !app_.closed()) ScheduleLiveResult(false);
}

void TForm1::Button1Click() {
  // While a worker runs, the button acts as a stop button: it raises the shared flag, and
  // CalculationDone restores everything once the thread finishes.
  if (worker_ != nullptr) {
    stop_->store(true);
    Button1->setText(kStoppingCaption);
    return;
  }
  // The text being calculated is recorded in the history first.
  FlushInputChange();
  const QString input = Memo1->toPlainText();
  // Only a wholly empty input is refused; blank lines still go to the worker.
  if (input.isEmpty()) {
    app_.ShowMessage(this, FromU16(std::u16string(zuvo::kEmptyInputMessage)));
    return;
  }
  zuvo::CalculateOptions options = CurrentOptions();
  // Steps are always recorded, so that the result window's toggle shows them
  // without calculating again.
  options.steps = true;

  app_.Form2()->Memo1->clear();
  // Each run gets a new flag and vector; the worker's shared copies keep them alive even after the
  // window resets its own pointers.
  stop_ = std::make_shared<std::atomic<bool>>(false);
  listing_ = std::make_shared<std::vector<std::u16string>>();
  // The worker owns copies of everything it reads, and the calculation its
  // own evaluation context, so the evaluation shares nothing with the
  // windows but the stop flag.
  worker_ = QThread::create([text = ToU16(input), options = std::move(options), stop = stop_, out = listing_] {
    *out = zuvo::CalculateAll(text, options, nullptr, stop.get());
  });
  // The thread emits finished from its own thread, so CalculationDone runs queued on the window's
  // thread.
  connect(worker_, &QThread::finished, this, &TForm1::CalculationDone);
  Button1->setText(kWorkingCaption);
  // The working property only takes effect in the style sheet after unpolish and polish.
  Button1->setProperty("working", true);
  Button1->style()->unpolish(Button1);
  Button1->style()->polish(Button1);
  worker_->start();
}

void TForm1::CalculationDone() {
  // worker_ is cleared first so that IsCalculating and Button1Click see no calculation; wait makes
  // sure the thread has fully ended before deleteLater.
  QThread* done = worker_;
  worker_ = nullptr;
  if (done != nullptr) {
    done->wait();
    done->deleteLater();
  }
  Button1->setText(kCalculateCaption);
  Button1->setProperty("working", false);
  Button1->style()->unpolish(Button1);
  Button1->style()->polish(Button1);
  if (app_.closed()) return;
  QStringList lines;
  for (const std::u16string& line : *listing_) lines << FromU16(line);
  listing_.reset();
  TForm2* results = app_.Form2();
  results->ShowListing(lines);
  // The row of the line being edited is chosen, so Ctrl+C copies its value.
  results->SelectRowOfLine(Memo1->CurrentLine());
  results->show();
  results->raise();
  results->activateWindow();
  // Emitted only after the result window shows its rows.
  emit CalculationFinished();
}

void TForm1::StopCalculationAndWait() {
  if (worker_ == nullptr) return;
  stop_->store(true);
  worker_->wait();
  // The finished notification is queued; handle it now so the button and
  // the thread object are in order.
  disconnect(worker_, nullptr, this, nullptr);
  QThread* done = worker_;
  worker_ = nullptr;
  delete done;
  Button1->setText(kCalculateCaption);
  Button1->setProperty("working", false);
  listing_.reset();
}

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() {
  app_.Form3()->show();
  app_.Form3()->raise();
  app_.Form3()->activateWindow();
}

void TForm1::Button4Click() {
  app_.Form7()->show();
  app_.Form7()->raise();
  app_.Form7()->activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
  emit app_.Finished();
}

void TForm1::FormClose() {
  // Runs once; a second close returns here.
  if (app_.closed()) return;
  StopCalculationAndWait();
  live_pause_.stop();
  live_->Cancel();
  // The last edit is flushed before the stores close and before MarkClosed, since Memo1Change
  // ignores changes once the app is closed.
  FlushInputChange();
  app_.stores().Close();
  app_.MarkClosed();
  app_.ReportSaveProblems(this, /*now=*/true);
  // Closing the main window ends the program: no other window stays.
  for (QWidget* w : {static_cast<QWidget*>(app_.Form2()), static_cast<QWidget*>(app_.Form3()),
                     static_cast<QWidget*>(app_.Form4()), static_cast<QWidget*>(app_.Form5()),
                     static_cast<QWidget*>(app_.Form6()), static_cast<QWidget*>(app_.Form7())})
    if (w != nullptr) w->hide();
}
