// The main window: the input box with its line numbers and colours, its
// completion popup and call hint, the live result of the line under the
// cursor, the calculate button and the way to
// the settings and the help. Its creation loads the stores and its close
// writes them back.
#pragma once

#include <QTimer>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/calculate.h"
#include "ui/input_editor.h"
#include "ui/live_result.h"
#include "ui/window_base.h"

class InputAssist;
class LiveEvaluator;
class QLabel;
class QPushButton;
class QThread;

class TForm1 : public ZuvoWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxInputChars = 1048576;
  // How long the user must pause typing before the input counts as changed.
  static constexpr int kTypingPauseMs = 1000;
  // How long the user must pause before the live result follows the text.
  static constexpr int kLivePauseMs = 300;

  explicit TForm1(CalculatorApp& app);
  ~TForm1() override;

  QLabel* Label1;
  InputEditor* Memo1;
  // The live result: the value (or the first message, in red) of the line
  // under the cursor.
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button2;

  // Replaces the whole input text, as the history window's go-back does.
  // The recalled text is a state the history already holds, so it adds no
  // node; what was typed before it is recorded first.
  void SetInputText(const QString& text);
  // Puts the input's cursor on line `line` (from 1), as choosing 算式k in the
  // result window does.
  void GoToLine(int line);

  // The completion popup and the call hint of the input box.
  InputAssist* Assist() const { return assist_; }

  bool IsCalculating() const { return worker_ != nullptr; }
  // Asks a running calculation to stop and waits until its thread is done.
  void StopCalculationAndWait();

  // The typing pause (tests shorten it).
  void SetTypingPause(int ms) { typing_pause_.setInterval(ms); }
  void SetLivePause(int ms) { live_pause_.setInterval(ms); }
  // True while the live result does not yet follow the text and the
  // cursor: the pause runs or the line is being evaluated.
  bool LiveResultPending() const;

  // The options the settings and the constant library give a calculation.
  zuvo::CalculateOptions CurrentOptions();

 public slots:
  void FormCreate();
  void FormClose();
  void Memo1Change();
  // Calculates all input lines off the user-interface thread; while a
  // calculation runs, the same button stops it.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 signals:
  // A calculation has ended and the result window shows its listing.
  void CalculationFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnInputEdited();
  // Issues the pending change notification, if any (pause, leaving the box,
  // calculating or closing).
  void FlushInputChange();
  void CalculationDone();
  // The live result is asked for after a pause; the line under the cursor
  // is evaluated on a worker and shown when no newer request came.
  void ScheduleLiveResult(bool text_changed);
  void RunLiveResult();
  void ShowLiveResult(const LiveResult& result);
  void SetLiveLabel(const QString& text, const char* state);

  QTimer typing_pause_;
  bool change_pending_ = false;
  // Set while the program itself replaces the input (start-up recall, going
  // back in history): such a text is no new history state.
  bool replacing_input_ = false;
  InputAssist* assist_ = nullptr;
  QTimer live_pause_;
  LiveEvaluator* live_ = nullptr;
  int live_line_ = 0;
  QThread* worker_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::shared_ptr<std::vector<std::u16string>> listing_;
};
