/*
 * Checks the number-to-text functions. FixedText rounds to a decimal count for messages, and
 * ShortestText and ValueToExpressionText give the shortest text that reads back as the same
 * double. RadixText cuts exact digits in another radix, and FormatResult builds the result line.
 * Vec, Arr and Mat2 build shaped values cell by cell (a column, a row, and a 2 by 2 in row order),
 * which the text forms show in <>, {} and [] brackets.
 */
#include "base/value_text.h"
#include "engine/formatting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/context.h"
#include "engine/literals.h"
#include "engine_test_support.h"

namespace zuvo {
namespace {

using test::S;

// n rows by one column, shown in angle brackets.
Value Vec(std::initializer_list<double> cells) {
  Value v = Value::Shaped(static_cast<int>(cells.size()), 1);
  std::size_t i = 0;
  for (double c : cells) v.Cell(i++) = c;
  return v;
}
// One row by n columns, shown in braces.
Value Arr(std::initializer_list<double> cells) {
  Value v = Value::Shaped(1, static_cast<int>(cells.size()));
  std::size_t i = 0;
  for (double c : cells) v.Cell(i++) = c;
  return v;
}
// Cells are in row order, a b on the first row and c d on the second, as the text [a b,c d] shows.
Value Mat2(double a, double b, double c, double d) {
  Value v = Value::Shaped(2, 2);
  v.Cell(0) = a;
  v.Cell(1) = b;
  v.Cell(2) = c;
  v.Cell(3) = d;
  return v;
}

// Halves round up in magnitude (2.5 gives 3, -2.5 gives -3). -0.001 keeps its minus as -0.00,
// while -0.0 gives 0.00. -9.995 rounds down because its double lies below it. 1e35 shows the same
// cut as 0.1: its digits end in zeros past the significant ones.
TEST(FixedText, RoundsHalfUpAtTheDecimals) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {3.14159, 2, "3.14"},
      {1.5, 2, "1.50"},
      {1.5, 25, "1.5000000000000000000000000"},
      {-0.001, 2, "-0.00"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {0.0, 0, "0"},
      {0.0, 3, "0.000"},
      {9.9999, 2, "10.00"},
      {-9.995, 2, "-9.99"},  // the double is 9.99499999999999921…
      {123456789.0, 1, "123456789.0"},
      {0.1, 25, "0.1000000000000000060000000"},  // 18 significant digits, then zeros
      {1.0 / 3, 20, "0.33333333333333331500"},
      {1e35, 0, "99999999999999996900000000000000000"},
      {-0.0, 2, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(S(FixedText(c.x, c.decimals)), c.text) << c.x << " D=" << c.decimals;
}

// Messages write far-out numbers in their ten-character form; the text
// written back into an expression is the shortest exact one.
TEST(FixedText, ScientificFormForMessagesOnly) {
  // The message form has a sign column (a space for positive), one decimal and a four-digit signed
  // exponent, so -1.26e36 becomes -1.3E+0036. The expression form keeps every needed digit,
  // -1.26e+36.
  struct Case {
    double x;
    const char* message_text;
    const char* expression_text;
  } cases[] = {
      {1e40, " 1.0E+0040", "1e+40"},
      {-2.5e-40, "-2.5E-0040", "-2.5e-40"},
      {1e-40, " 1.0E-0040", "1e-40"},
      {1e36, " 1.0E+0036", "1e+36"},
      {-1.26e36, "-1.3E+0036", "-1.26e+36"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S(FixedText(c.x, 2)), c.message_text) << c.x;
    EXPECT_EQ(S(ShortestText(c.x)), c.expression_text) << c.x;
  }
}

// Whole numbers are written from their integer digits: the same text as the
// rounding path gives, for every decimal count, around the 10^15 boundary
// of that shortcut too.
TEST(FixedText, WholeNumbersHaveTheirDigitsAndZeroDecimals) {
  // The expected text is built separately: printf's %.0f digits of |x|, a minus only when x < 0
  // (so -0.0 has none), then zeros up to the decimals, capped at 216.
  for (double x : {0.0, -0.0, 1.0, -1.0, 7.0, -100.0, 123456789.0, 999999999999999.0, -1e15, 1e15, 1e15 + 2, -4e15})
    for (int decimals : {0, 1, 2, 10, 25, 216, 255}) {
      SCOPED_TRACE(std::to_string(x) + " / " + std::to_string(decimals));
      char digits[32];
      std::snprintf(digits, sizeof digits, "%.0f", std::fabs(x));
      const int places = decimals > 216 ? 216 : decimals;
      std::string want = std::string(x < 0 ? "-" : "") + digits;
      if (places > 0) want += "." + std::string(places, '0');
      EXPECT_EQ(test::S(FixedText(x, decimals)), want);
    }
}

// FixedText and ShortestText write -Inf without brackets; ValueToText adds them around a lone
// negative number.
TEST(FixedText, NonFiniteNumbers) {
  EXPECT_EQ(S(FixedText(NAN, 2)), "Nan");
  EXPECT_EQ(S(FixedText(INFINITY, 2)), "+Inf");
  EXPECT_EQ(S(FixedText(-INFINITY, 2)), "-Inf");
  EXPECT_EQ(S(ShortestText(-INFINITY)), "-Inf");
  EXPECT_EQ(S(ShortestText(NAN)), "Nan");
}

// "1." plus 216 zeros gives 218 characters.
TEST(FixedText, DecimalsAbove216CountAs216) {
  EXPECT_EQ(FixedText(1.0, 255), FixedText(1.0, 216));
  EXPECT_EQ(FixedText(1.0, 216).size(), 2u + 216u);
}

// A lone negative number is bracketed, including -0.001, which rounds to (-0.00); -0.0 is not.
// Cells inside a vector keep a bare minus.
TEST(ValueToText, LiteralFormsByKind) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value::Number(-3), "(-3.00)"},
      {Value::Number(3), "3.00"},
      {Vec({1, -2}), "<1.00,-2.00>"},
      {Mat2(1, 2, 3, 4), "[1.00 2.00,3.00 4.00]"},
      {Arr({0.5, 7}), "{0.50,7.00}"},
      {Value(), ""},
      {Value::Number(-0.0), "0.00"},
      {Value::Number(NAN), "Nan"},
      {Value::Number(-INFINITY), "(-Inf)"},
      {Value::Number(-0.001), "(-0.00)"},
  };
  for (const auto& c : cases) EXPECT_EQ(S(ValueToText(c.v, 2)), c.text) << c.text;
  // At 0 decimals 0.5 rounds to 1 and -0.5 to (-1); 1e40 takes the message form with its leading
  // space.
  EXPECT_EQ(S(ValueToText(Value::Number(0.5), 0)), "1");
  EXPECT_EQ(S(ValueToText(Value::Number(-0.5), 0)), "(-1)");
  EXPECT_EQ(S(ValueToText(Value::Number(1e40), 2)), " 1.0E+0040");
}

// 100000 takes the exponent form 1e+05 while 10000 keeps its digits. Negatives alone are bracketed
// and cells keep a bare minus, as in the vector case.
TEST(ValueToExpressionText, ShortestExactForms) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value::Number(0.1), "0.1"},
      {Value::Number(6.674e-11), "6.674e-11"},
      {Value::Number(1e23), "1e+23"},
      {Value::Number(1.0 / 3), "0.3333333333333333"},
      {Value::Number(-273.15), "(-273.15)"},
      {Value::Number(100000), "1e+05"},
      {Value::Number(10000), "10000"},
      {Vec({-0.5, 2e-7}), "<-0.5,2e-07>"},
      {Mat2(1, -2, 0.25, 4e30), "[1 -2,0.25 4e+30]"},
      {Arr({NAN, -INFINITY}), "{Nan,-Inf}"},
      {Value::Number(INFINITY), "+Inf"},
      {Value(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(S(ValueToExpressionText(c.v)), c.text) << c.text;
}

// Every double written back reads back as exactly the same double, through
// the literal reader and through the whole evaluator (negative numbers in
// their parentheses, exponents with their signs).
TEST(ValueToExpressionText, ReadsBackAsExactlyTheSameDouble) {
  // Edge doubles: both smallest subnormals, the smallest normal, the largest finite value in both
  // signs, and values whose shortest text needs an exponent.
  std::vector<double> numbers = {0.0, 0.1, 2.375, -273.15, 1e36 * 2, 8.159152832478977e47, 1e23, 1152921504606846976.0,
                                 -123456.5, 5e-324, -5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                 -1.7976931348623157e308, 6.674e-11, 1.0 / 3, NAN, INFINITY, -INFINITY};
  // xorshift steps from a fixed seed give 2000 repeatable bit patterns read as doubles; non-finite
  // patterns are skipped because the fixed list already has Nan and both infinities.
  std::uint64_t bits = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 2000; ++i) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) numbers.push_back(x);
  }
  for (double x : numbers) {
    ClearErrors();
    const std::u16string text = ValueToExpressionText(Value::Number(x));
    // Each text goes through the literal reader alone and through the full evaluator, and must
    // leave no messages on either way.
    for (const Value& back : {ParseLiteral(text, Ctx()), Evaluate(text, Ctx())}) {
      ASSERT_TRUE(Errors().empty()) << S(text);
      ASSERT_EQ(back.GetKind(), Kind::kNumber) << S(text);
      // A NaN only has to come back as some NaN. Every other value must match bit for bit, so -0.0
      // and subnormals must keep their exact bits.
      if (std::isnan(x)) EXPECT_TRUE(std::isnan(back.First())) << S(text);
      else EXPECT_EQ(std::bit_cast<std::uint64_t>(back.First()), std::bit_cast<std::uint64_t>(x)) << S(text);
    }
  }
  // Clears the last messages so that nothing stays in the shared context for later tests.
  ClearErrors();
}

// Digits are truncated, not rounded: 2/3 at 2 digits gives 0.66 and 1.05 at 1 gives 1. Trailing
// zeros are dropped (1.5 at 2), and a count of 0 keeps only the integer part. H, O and B mark
// radix 16, 8 and 2, and radix 10 has no prefix. 0.1 at 25 digits shows the double's exact
// expansion.
TEST(RadixText, ExactDigitsTruncatedWithPrefixes) {
  struct Case {
    double x;
    int radix, count;
    const char* text;
  } cases[] = {
      {255, 16, 10, "HFF"},
      {-2.5, 2, 8, "-B10.1"},
      {0.1, 16, 4, "H0.1999"},
      {100, 10, 10, "100"},
      {101, 10, 3, "101"},
      {5, 2, 0, "B101"},
      {-0.001, 10, 2, "-0"},
      {1.05, 10, 2, "1.05"},
      {1.05, 10, 1, "1"},
      {1.5, 10, 2, "1.5"},
      {2.0 / 3, 10, 2, "0.66"},
      {0, 10, 5, "0"},
      {0, 16, 5, "H0"},
      {0.1, 10, 25, "0.1000000000000000055511151"},
      {64.5, 8, 3, "O100.4"},
      {1e23, 10, 0, "99999999999999991611392"},
      {0x1p-30, 16, 10, "H0.00000004"},
      {NAN, 16, 5, "Nan"},
      {INFINITY, 2, 5, "+Inf"},
      {-INFINITY, 8, 5, "-Inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(S(RadixText(c.x, c.radix, c.count)), c.text) << c.x << " radix " << c.radix << " count " << c.count;
}

// The largest double has 1024 binary integer digits, 1025 characters with the B prefix, and 309
// decimal digits.
TEST(RadixText, LargestDoubleHasAllItsIntegerDigits) {
  const std::u16string t = RadixText(1.7976931348623157e308, 2, 0);
  EXPECT_EQ(t.size(), 1u + 1024u);
  EXPECT_EQ(t.substr(0, 5), u"B1111");
  EXPECT_EQ(RadixText(1.7976931348623157e308, 10, 0).size(), 309u);
}

// Rounding to 15 significant digits first hides binary noise: 216.95+381.38 gives 598.33 and
// 0.3-0.1 gives 0.2, but 1152921504606846976 keeps only 15 digits. Trailing zeros are dropped and
// negatives are bracketed. A tiny negative that rounds to zero shows as (-0), while -0.0 itself
// shows as 0.
TEST(FormatResult, ShortestDigitsRoundedTo15SignificantThenToTheDecimals) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {216.95 + 381.38, 10, "598.33"},
      {1.15 * 100, 10, "115"},
      {0.3 - 0.1, 10, "0.2"},
      {0.7, 10, "0.7"},
      {1e23, 10, "100000000000000000000000"},
      {1152921504606846976.0, 10, "1152921504606850000"},
      {0.8333333333 * 3, 10, "2.4999999999"},
      {1 / 3.5, 10, "0.2857142857"},
      {0.3 - 0.1 - 0.2, 10, "(-0)"},
      {5, 3, "5"},
      {1.05, 1, "1.1"},
      {2.0 / 3, 0, "1"},
      {-2.0 / 3, 2, "(-0.67)"},
      {2.0 / 3, 10, "0.6666666667"},
      {1.2 - 1.1, 10, "0.1"},
      {8885.99 - 8412.36, 2, "473.63"},
      // Half away from zero on the shortest digits: the double of 2.675 lies
      // just below it, its shortest text is 2.675.
      {2.675, 2, "2.68"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "(-0.13)"},
      {2.5, 0, "3"},
      {-2.5, 0, "(-3)"},
      // The 15-digit rounding carries into a new leading digit.
      {999999999999999.9, 0, "1000000000000000"},
      {0.99999999999999994, 3, "1"},
      {5e-324, 10, "0"},
      {-5e-324, 10, "(-0)"},
      {0.9999999999999999, 10, "1"},
      {123456789012345678.0, 2, "123456789012346000"},
      {1.23456789012345678e-5, 20, "0.0000123456789012346"},
      {-0.0, 10, "0"},
      {NAN, 10, "Nan"},
      {INFINITY, 10, "+Inf"},
      {-INFINITY, 10, "(-Inf)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(S(FormatResult(Value::Number(c.x), 10, false, c.decimals)), c.text) << c.x << " D=" << c.decimals;
}

// Automatic decimals follow the radix 10 rule with 25 places; the other
// radixes show the exact binary expansion, cut at the decimals.
TEST(FormatResult, AutomaticDecimalsRoundAndOtherRadixesShowExactDigits) {
  // With automatic decimals, 1/3 and √2 show 15 significant digits (the trailing zero of √2
  // dropped). Radix 16 cuts 0.1 at 10 digits instead of rounding. Cells of a vector keep a bare
  // minus, as in -H1, while a lone negative is bracketed.
  EXPECT_EQ(S(FormatResult(Value::Number(0.1), 10, true, 25)), "0.1");
  EXPECT_EQ(S(FormatResult(Value::Number(0.1 + 0.2), 10, true, 25)), "0.3");
  EXPECT_EQ(S(FormatResult(Value::Number(1.0 / 3), 10, true, 25)), "0.333333333333333");
  EXPECT_EQ(S(FormatResult(Value::Number(std::sqrt(2.0)), 10, true, 25)), "1.4142135623731");
  EXPECT_EQ(S(FormatResult(Value::Number(1.5e-20), 10, true, 25)), "0.000000000000000000015");
  EXPECT_EQ(S(FormatResult(Value::Number(1e23), 10, true, 25)), "100000000000000000000000");
  EXPECT_EQ(S(FormatResult(Value::Number(0.5), 10, true, 25)), "0.5");
  EXPECT_EQ(S(FormatResult(Value::Number(-2.5), 10, true, 25)), "(-2.5)");
  EXPECT_EQ(S(FormatResult(Value::Number(0.1), 16, false, 10)), "H0.1999999999");
  EXPECT_EQ(S(FormatResult(Vec({-1, 10}), 16, false, 10)), "<-H1,HA>");
  EXPECT_EQ(S(FormatResult(Arr({3, 4.25}), 2, false, 3)), "{B11,B100.01}");
  EXPECT_EQ(S(FormatResult(Mat2(1, -2, 0.5, 4), 10, false, 10)), "[1 -2,0.5 4]");
  EXPECT_EQ(S(FormatResult(Value(), 10, false, 10)), "");
  EXPECT_EQ(S(FormatResult(Value::Number(-INFINITY), 16, false, 10)), "(-Inf)");
}

}  // namespace
}  // namespace zuvo
