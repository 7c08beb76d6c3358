// The evaluation context: everything one calculation carries besides the
// text it works on. A front end creates one per calculation (or per line) and
// passes it by reference through the engine and the function library; nothing
// of it lives in globals, so calculations on different threads never share
// state.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace zuvo {

class EvalContext;

// At most this many messages are kept for one line; further ones are dropped.
inline constexpr std::size_t kMaxErrors = 10000;

// One variable of a formula and the value bound to it.
struct Binding {
  std::u16string_view name;
  const Value* value;
};

// A formula read once and then evaluated for many values of its variables
// (the samples of a sum, an integral, a derivative).
class PreparedFormula {
 public:
  virtual ~PreparedFormula() = default;
  // The formula with values[k] bound to the k-th name it was prepared with,
  // giving exactly what EvaluateBound gives for those bindings in that order.
  virtual Value Evaluate(std::span<const Value> values, EvalContext& context) = 0;
};

// What the function library may ask of the expression engine: reading
// argument texts and evaluating formulas with values bound to their
// variables. The engine installs its implementation in every context it
// creates, so the library never includes the engine.
class ExpressionReader {
 public:
  virtual ~ExpressionReader() = default;
  // A whole expression (bracket groups and calls included).
  virtual Value Evaluate(std::u16string_view text, EvalContext& context) const = 0;
  // An expression without bracket groups (the operator engine alone).
  virtual Value ReadOperators(std::u16string_view text, EvalContext& context) const = 0;
  // The formula evaluated with each name bound to its value, in order, each
  // binding applied to the text of the previous one.
  virtual Value EvaluateBound(std::u16string_view formula, const std::vector<Binding>& bindings,
                              EvalContext& context) const = 0;
  // The formula read once for evaluating it with values bound to the names,
  // in order.
  virtual std::unique_ptr<PreparedFormula> Prepare(std::u16string_view formula,
                                                   std::vector<std::u16string> names) const = 0;
};

// The steps of one line as the evaluator carries it: the text after each
// substitution and after each group or call written back. Each text is kept
// whole up to a bound (longer ones keep their two ends), and at most
// kMaxSteps steps; the rest are only counted.
class StepTrace {
 public:
  static constexpr std::size_t kMaxSteps = 200;
  // Characters kept of each end of a longer text: enough for its shown form
  // to be cut to 200 characters later.
  static constexpr std::size_t kKeptEnd = 2000;

  // Adds a step unless it repeats the last one.
  void Record(std::u16string_view text);
  void Clear() {
    steps_.clear();
    omitted_ = 0;
  }
  const std::vector<std::u16string>& Steps() const { return steps_; }
  std::size_t Omitted() const { return omitted_; }
  // Once full, a step is only counted.
  bool Full() const { return steps_.size() >= kMaxSteps; }
  void Omit() { ++omitted_; }

 private:
  std::vector<std::u16string> steps_;
  std::size_t omitted_ = 0;
};

class EvalContext {
 public:
  explicit EvalContext(int decimals = 10) : decimals_(decimals) {}

  // Decimal places of the values quoted in messages (T(x)); values written
  // back into expression texts are always exact.
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals) { decimals_ = decimals; }

  // ---- Messages of the line being evaluated -------------------------------
  void AddError(std::u16string_view message);
  void ClearErrors() { errors_.clear(); }
  std::size_t ErrorCount() const { return errors_.size(); }
  const std::vector<std::u16string>& Errors() const { return errors_; }

  // ---- Stopping ------------------------------------------------------------
  // A flag another thread (or a signal handler) sets to stop the calculation;
  // nullptr: none.
  void SetStopFlag(const std::atomic<bool>* flag) { stop_flag_ = flag; }
  // Limits the calculation to this many more work steps (evaluation passes
  // and formula samples); a negative budget means no limit.
  void SetWorkBudget(std::int64_t steps) { budget_ = steps; }
  // True once a stop was requested or the work budget is spent. Long loops
  // call it between steps and wind down, returning what they have.
  bool StopRequested() const {
    if (budget_ == 0) return true;
    return stop_flag_ != nullptr && stop_flag_->load(std::memory_order_relaxed);
  }
  // Counts one work step and reports whether work should stop.
  bool SpendWorkStep() {
    if (budget_ > 0) --budget_;
    return StopRequested();
  }

  // ---- Going back -----------------------------------------------------------
  // The messages and the work budget at one moment, for a quicker way of
  // evaluating that gives up half way to restore before the usual way starts
  // over.
  struct Mark {
    std::size_t errors;
    std::int64_t budget;
  };
  Mark Marked() const { return {errors_.size(), budget_}; }
  void Restore(const Mark& mark) {
    errors_.resize(mark.errors);
    budget_ = mark.budget;
  }

  // ---- Nesting of evaluations (literal entries, samples, substitutions) ----
  int Depth() const { return depth_; }
  void Enter() { ++depth_; }
  void Leave() { --depth_; }

  // ---- Steps of the line being evaluated ----------------------------------
  // The trace the line's own evaluation records into (nullptr: none, the
  // usual case, which costs one test per write-back).
  void SetTrace(StepTrace* trace) { trace_ = trace; }
  StepTrace* Trace() const { return trace_; }
  // Records the text as a step when a trace is on and the text is the line's
  // own, not that of an evaluation nested in it (an argument, a sample).
  void RecordStep(std::u16string_view text) {
    if (RecordsSteps()) trace_->Record(text);
  }
  // True when RecordStep would keep the text: a caller whose text must first
  // be put together asks before doing so. A step past a full trace is counted
  // here instead, so the text is never put together for it.
  bool RecordsSteps() {
    if (trace_ == nullptr || depth_ > 1) return false;
    if (!trace_->Full()) return true;
    trace_->Omit();
    return false;
  }

  // ---- The engine's reading services ---------------------------------------
  void SetReader(const ExpressionReader* reader) { reader_ = reader; }
  const ExpressionReader& Reader() const { return *reader_; }
  bool HasReader() const { return reader_ != nullptr; }

 private:
  int decimals_;
  std::vector<std::u16string> errors_;
  const std::atomic<bool>* stop_flag_ = nullptr;
  std::int64_t budget_ = -1;
  int depth_ = 0;
  const ExpressionReader* reader_ = nullptr;
  StepTrace* trace_ = nullptr;
};

// Keeps one level of nesting for the lifetime of the guard.
class NestingGuard {
 public:
  explicit NestingGuard(EvalContext& context) : context_(context) { context_.Enter(); }
  ~NestingGuard() { context_.Leave(); }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  EvalContext& context_;
};

}  // namespace zuvo
