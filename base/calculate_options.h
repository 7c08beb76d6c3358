// How a calculation shows its results and which names it knows: the options
// both front ends fill from the command line or the stored settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zuvo {

// Automatic decimals show up to this many places: more than the 17
// significant digits a double holds, so no exact digit of a small fraction
// is cut.
inline constexpr int kAutomaticDecimals = 25;

struct CalculateOptions {
  int radix = 10;          // 2, 8, 10 or 16
  int decimals = 10;       // 0..20
  bool automatic = false;  // automatic decimals: exact digits, up to kAutomaticDecimals places
  bool inherit = false;    // 结果n names the result of line n + 1
  // Each line's listing also shows its steps: after the result row, or for a
  // failed line between its head and its messages, one "  = …" line each.
  bool steps = false;
  // Constants (name, content) substituted in this order; empty when the
  // constant library is off.
  std::vector<std::pair<std::u16string, std::u16string>> constants;

  int EvaluationDecimals() const { return automatic ? kAutomaticDecimals : decimals; }
};

}  // namespace zuvo
