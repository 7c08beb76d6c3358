// Runs the live evaluation of the main window off the user-interface thread:
// one worker at a time, the newest request wins, and results of requests
// that were overtaken are dropped.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "ui/live_result.h"

class QThread;

class LiveEvaluator : public QObject {
  Q_OBJECT

 public:
  // A piece of work: it must wind down soon once the flag is raised.
  using Job = std::function<LiveResult(const std::atomic<bool>* stop)>;

  // How long one job may run before it is stopped and reported cut short.
  static constexpr int kTimeLimitMs = 3000;

  explicit LiveEvaluator(QObject* parent = nullptr);
  // Stops the running job and waits for its thread.
  ~LiveEvaluator() override;

  // Runs the job as soon as the worker is free; a job still running is told
  // to stop and its result, like that of every earlier request, is dropped.
  void Request(Job job);
  // Drops the pending job and the result of the running one.
  void Cancel();
  bool Busy() const { return worker_ != nullptr || pending_.has_value(); }

  void SetTimeLimit(int ms) { time_limit_.setInterval(ms); }

 signals:
  // The result of the newest request.
  void Ready(const LiveResult& result);

 private:
  void StartPending();
  void WorkerDone();
  void TimeLimitReached();

  std::optional<Job> pending_;
  QThread* worker_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::shared_ptr<LiveResult> result_;
  // Requests are numbered; a result is shown only when no request came
  // after the one it answers.
  quint64 requested_ = 0;
  quint64 running_ = 0;
  bool timed_out_ = false;
  QTimer time_limit_;
};
