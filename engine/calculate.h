// The calculate flow: every input line evaluated on its own, with earlier
// results (结果0, 结果1, …) and named constants substituted first.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/calculate_options.h"
#include "base/context.h"
#include "base/value.h"

namespace zuvo {


// Shown when the input holds no text at all.
inline constexpr std::u16string_view kEmptyInputMessage = u"你必须输入至少一个算式才能进行计算！";
// Added to the line that was running when a stop was requested.
inline constexpr std::u16string_view kStoppedMessage = u"计算已被中止。";

// Whole-word position (1-based) of a name in a text, 0 when none: the
// characters around it must not be digits, radix letters or constant letters.
std::size_t FindName(std::u16string_view text, std::u16string_view name, std::size_t from = 1);
// Replaces every whole-word occurrence of the name by the value of the
// content, evaluated anew for each occurrence.
void SubstituteName(std::u16string& text, std::u16string_view name, std::u16string_view content,
                    EvalContext& context);

// The outcome of one line, for 结果n of the lines after it.
struct LineResult {
  Value value;   // the exact value, not its display text
  bool failed;   // the line listed messages
};

// Replaces every whole-word 结果n (n written without leading zeros) by the
// exact text of the value of line n + 1. A reference to a line that failed,
// that gave no value or that is not before this one adds its message (each
// message once, in the order of the text) and the text is left as it was;
// returns false then.
bool SubstituteResults(std::u16string& text, const std::vector<LineResult>& results, EvalContext& context);

// The input text split at LF; a CR before an LF is dropped.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// One calculation: lines are evaluated in order and the results of earlier
// lines stay available to later ones.
class Calculation {
 public:
  // A stop flag set from another thread ends the calculation; a work budget
  // (evaluation passes and formula samples for all lines together; negative:
  // none) bounds it.
  explicit Calculation(CalculateOptions options, const std::atomic<bool>* stop = nullptr,
                       std::int64_t work_budget = -1);
  // Evaluates the next line and returns its listing lines.
  std::vector<std::u16string> Line(std::u16string_view line);
  // Options for the lines from now on (an interactive session's :radix and
  // the like). The results of earlier lines stay, as they were shown, for
  // 结果n, also when inheriting is switched on only now.
  void SetOptions(CalculateOptions options);
  // True once a line was cut short by a stop request.
  bool Stopped() const { return stopped_; }
  bool AllCorrect() const { return all_correct_; }

 private:
  CalculateOptions options_;
  EvalContext context_;
  StepTrace trace_;
  // The result of every line so far, kept whether or not it is inherited.
  std::vector<LineResult> results_;
  std::size_t line_number_ = 0;
  bool stopped_ = false;
  bool all_correct_ = true;
};

// Runs every line of the text (the flow of the calculate button); lines after
// a stop request are not evaluated.
std::vector<std::u16string> CalculateAll(std::u16string_view text, const CalculateOptions& options,
                                         bool* all_correct = nullptr, const std::atomic<bool>* stop = nullptr,
                                         std::int64_t work_budget = -1);

}  // namespace zuvo
