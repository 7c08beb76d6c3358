// Text forms the engine writes: values written back into an expression
// text between evaluation passes, and the result text shown to the user.
#pragma once

#include <string>

#include "base/value.h"

namespace zuvo {

// The shortest decimal text that reads back as exactly the same double
// (std::to_chars: "0.1", "6.674e-11", "1e+23"); "Nan", "+Inf", "-Inf" for
// the others.
std::u16string ShortestText(double x);

// The literal form of a value for writing it back into an expression text:
// every number in its shortest exact text (negative numbers in parentheses),
// so that the text reads back as exactly the value, whatever the decimals.
std::u16string ValueToExpressionText(const Value& v);

// One number in radix 2, 8, 10 or 16 with at most count fraction digits,
// truncated, trailing zeros removed; prefixes B, O, H mark the radix.
std::u16string RadixText(double x, int radix, int count);

// The result text of a line. Radix 10 rounds the shortest digits of the
// double half away from zero to 15 significant digits, then to the decimals
// (25 with automatic decimals), and drops trailing zeros; radixes 2, 8 and
// 16 show the exact binary expansion, cut at the decimals.
std::u16string FormatResult(const Value& v, int radix, bool automatic, int decimals);

}  // namespace zuvo
