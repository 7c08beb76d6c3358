// Text forms the engine writes: values written back into an expression
// text between evaluation passes, and the result text shown to the user.
#pragma once

#include <string>

#include "base/value.h"

namespace zuvo {

// The literal form of a value for writing it back into an expression text:
// always fixed notation, so that the text reads back as the value.
std::u16string ValueToExpressionText(const Value& v, int decimals);

// One number in radix 2, 8, 10 or 16 with at most count fraction digits,
// truncated, trailing zeros removed; prefixes B, O, H mark the radix.
std::u16string RadixText(double x, int radix, int count);

// The result text of a line. Radix 10 with fixed decimals first rounds to 15
// significant digits; automatic decimals and the other radixes show the exact
// digits of the stored double.
std::u16string FormatResult(const Value& v, int radix, bool automatic, int decimals);

}  // namespace zuvo
