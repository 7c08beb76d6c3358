// The steps of a line as they are shown: in the terminal after the line's
// listing, in the result window under its row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/context.h"

namespace zuvo {

// Shown texts are cut in the middle to this many characters.
inline constexpr std::size_t kMaxStepChars = 200;
// Each step line starts with this.
inline constexpr std::u16string_view kStepPrefix = u"  = ";

// One line per step: the prefix and the text with every number written as a
// result is shown (the display rule at the radix and decimals of the
// calculation, while the calculation itself carried the exact values), cut
// in the middle to 200 characters; then "  = …（省略N步）" for the steps past
// the limit.
std::vector<std::u16string> StepLines(const StepTrace& trace, int radix, bool automatic, int decimals);

// The text with every number literal written as a result is shown.
std::u16string ShowNumbers(std::u16string_view text, int radix, bool automatic, int decimals);

}  // namespace zuvo
