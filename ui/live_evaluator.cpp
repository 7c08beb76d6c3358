#include "ui/live_evaluator.h"

#include <QThread>

LiveEvaluator::LiveEvaluator(QObject* parent) : QObject(parent) {
  time_limit_.setSingleShot(true);
  time_limit_.setInterval(kTimeLimitMs);
  connect(&time_limit_, &QTimer::timeout, this, &LiveEvaluator::TimeLimitReached);
}

LiveEvaluator::~LiveEvaluator() {
  pending_.reset();
  if (worker_ == nullptr) return;
  stop_->store(true);
  worker_->wait();
  delete worker_;
}

void LiveEvaluator::Request(Job job) {
  ++requested_;
  pending_ = std::move(job);
  if (worker_ != nullptr) {
    // The running job answers an older text: stop it, and start the new one
    // once its thread has ended.
    stop_->store(true);
    return;
  }
  StartPending();
}

void LiveEvaluator::Cancel() {
  ++requested_;
  pending_.reset();
  if (worker_ != nullptr) stop_->store(true);
}

void LiveEvaluator::StartPending() {
  Job job = std::move(*pending_);
  pending_.reset();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  result_ = std::make_shared<LiveResult>();
  running_ = requested_;
  timed_out_ = false;
  // The thread owns what it touches: the job, its own flag and its own
  // result slot, so a job overtaken by newer ones can end whenever it does.
  worker_ = QThread::create([job = std::move(job), stop = stop_, out = result_] { *out = job(stop.get()); });
  // Owned by the evaluator, so a finished thread whose deletion is still
  // pending goes with it.
  worker_->setParent(this);
  connect(worker_, &QThread::finished, this, &LiveEvaluator::WorkerDone);
  worker_->start(QThread::LowPriority);
  time_limit_.start();
}

void LiveEvaluator::WorkerDone() {
  time_limit_.stop();
  QThread* done = worker_;
  worker_ = nullptr;
  if (done != nullptr) {
    done->wait();
    done->deleteLater();
  }
  if (running_ == requested_ && !pending_) {
    LiveResult result = *result_;
    if (timed_out_) result = LiveResult{{}, false, true};
    emit Ready(result);
  }
  if (pending_) StartPending();
}

void LiveEvaluator::TimeLimitReached() {
  if (worker_ == nullptr) return;
  timed_out_ = true;
  stop_->store(true);
}
