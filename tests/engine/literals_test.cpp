/*
 * Checks how the engine reads literal text: ParseNumber turns one number text into a double, and
 * ParseLiteral turns a number, vector, array or matrix text into a Value. Faults are not returned
 * but collected in a shared error list that Messages() reads, so the fixture clears it around each
 * test and most loops clear it again per case before comparing both the value and the exact
 * messages. The cases cover radix letters, constant letters, exponents, values beyond the double
 * range, malformed text, literal shapes, unpaired brackets and the 100-entry limit.
 */
#include "engine/literals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/context.h"
#include "engine_test_support.h"

namespace zuvo {
namespace {

using test::Lines;
using test::Messages;
using test::U;

// Clears the shared error list before and after each test so messages from one test are never seen
// by the next.
class LiteralsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  void TearDown() override { ClearErrors(); }
};

// Flattens a Value by reading Cell(i) for every i below Size(); the shape cases show the order is
// row by row, so [1 2,3 4] gives 1,2,3,4.
std::vector<double> Cells(const Value& v) {
  std::vector<double> c;
  for (std::size_t i = 0; i < v.Size(); ++i) c.push_back(v.Cell(i));
  return c;
}

// Besides radix and constant letters, the empty text and a lone "-" read as 0 without a message,
// "1.2.3" reads as 1.23, "Hπ" reads as 0 while "H2π" reads as 2π, and a bracketed negative such as
// "(-H10)" gives -16.
TEST_F(LiteralsTest, NumbersInEveryRadixAndWithConstantLetters) {
  const double pi = 3.141592653589793, e = 2.718281828459045;
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12.5", 12.5},       {"1.2.3", 1.23},        {"2.375", 2.375},   {"-273.15", -273.15},
      {"0.1", 0.1},         {".5", 0.5},            {"7.", 7},          {"", 0},
      {"-", 0},             {"H1F", 31},            {"h1f", 31},        {"Hff", 255},
      {"B101.1", 5.5},      {"O17", 15},            {"o17", 15},        {"-H10", -16},
      {"HB", 11},           {"B1", 1},              {"H.8", 0.5},       {"(-3.5)", -3.5},
      {"(-H10)", -16},      {"π", pi},              {"2π", 2 * pi},     {"2ε", 2 * e},
      {"τ", 2 * pi},        {"Hπ", 0},              {"H2π", 2 * pi},    {"ππ", pi * pi},
      {"0.5π", 0.5 * pi},   {"123456789012345678901234567890", 1.2345678901234568e29},
      {"Nan", NAN},         {"+Inf", INFINITY},     {"Inf", INFINITY},  {"-Inf", -INFINITY},
      {"(-Inf)", -INFINITY},
  };
  for (const auto& c : cases) {
    const double v = ParseNumber(U(c.text), Ctx());
    // NaN compares unequal to itself, so a NaN case is checked with isnan instead of EXPECT_EQ.
    if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(v)) << c.text;
    else EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(Messages(), Lines{}) << c.text;
  }
}

TEST_F(LiteralsTest, DecimalDigitsAreCorrectlyRounded) {
  // The digit rule (v = v + d × 10^-k) misses these by one unit in the last place.
  EXPECT_EQ(ParseNumber(u"0.3", Ctx()), 0.3);
  EXPECT_EQ(ParseNumber(u"216.95", Ctx()), 216.95);
  EXPECT_EQ(ParseNumber(u"1.15", Ctx()), 1.15);
  EXPECT_EQ(ParseNumber(u"0.8333333333333333", Ctx()), 0.8333333333333333);
}

// A plain decimal number may end in an exponent (the form values are
// written back in); after a radix letter e is a hexadecimal digit.
TEST_F(LiteralsTest, DecimalExponents) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1e3", 1000},          {"2.5e-3", 0.0025},       {"6.02E23", 6.02e23},     {"1E+6", 1e6},
      {"6.674e-11", 6.674e-11}, {"1e+23", 1e23},        {"(-1e-05)", -1e-5},      {"-2e0", -2},
      {".5e1", 5},            {"5e-324", 5e-324},       {"2.2250738585072014e-308", 2.2250738585072014e-308},
      {"1.7976931348623157e+308", 1.7976931348623157e308},
      {"H1e3", 0x1e3},        {"Hee", 0xee},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(U(c.text), Ctx()), c.value) << c.text;
    EXPECT_EQ(Messages(), Lines{}) << c.text;
  }
  // Each broken exponent returns 0.0 and adds one message quoting the whole text as a radix-10
  // number; errors are cleared per case because they accumulate.
  for (const char* bad : {"1e", "1e+", "1e-x", "e5", "1e5.5", "1ee5", "1e5e5"}) {
    ClearErrors();
    EXPECT_EQ(ParseNumber(U(bad), Ctx()), 0.0) << bad;
    EXPECT_EQ(Messages(), Lines{std::string(bad) + "不是正确的10进制数。"}) << bad;
  }
}

// Beyond the double range a decimal reads as an infinity, below the smallest
// subnormal number as 0, however many digits it has.
TEST_F(LiteralsTest, DecimalsOutsideTheDoubleRange) {
  // many_digits is 10^400, above the largest double near 1.8e308, and tiny is 10^-401, below
  // 5e-324; "0.0001e-320" is 1e-324 and reads as 0, while "10000e305" is 1e309 and reads as
  // infinity, and exponents of twenty digits still give infinity or 0.
  const std::string many_digits = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"1e400", INFINITY},         {"-1e400", -INFINITY},        {"(-1e309)", -INFINITY},
      {"1.8e308", INFINITY},       {many_digits, INFINITY},      {"-" + many_digits, -INFINITY},
      {"1e-400", 0},               {"2e-324", 0},                {tiny, 0},
      {"0.0001e-320", 0},          {"10000e305", INFINITY},      {"1e99999999999999999999", INFINITY},
      {"1e-99999999999999999999", 0}, {"0e999", 0},
  };
  for (const auto& c : cases) {
    const double v = ParseNumber(U(c.text), Ctx());
    // Only the first 40 characters are printed so a failing 400-digit case stays readable.
    EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
    EXPECT_EQ(Messages(), Lines{}) << c.text.substr(0, 40);
  }
}

// The message quotes the text as written, brackets included as in "(-2A)", and names the radix
// chosen by the leading letter; "In" is not taken as the start of Inf.
TEST_F(LiteralsTest, MalformedNumbersNameTheWholeTextAndTheRadix) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"2A", "2A不是正确的10进制数。"},
      {"B12", "B12不是正确的2进制数。"},
      {"O8", "O8不是正确的8进制数。"},
      {"HG", "HG不是正确的16进制数。"},
      {"(-2A)", "(-2A)不是正确的10进制数。"},
      {"1 2", "1 2不是正确的10进制数。"},
      {"2πx", "2πx不是正确的10进制数。"},
      {"In", "In不是正确的10进制数。"},
  };
  for (const auto& c : cases) {
    ClearErrors();
    EXPECT_EQ(ParseNumber(U(c.text), Ctx()), 0.0) << c.text;
    EXPECT_EQ(Messages(), Lines{c.message}) << c.text;
  }
}

// <…> gives one column, {…} one row, and [...] rows split by commas with entries split by spaces;
// the first row fixes the column count, so a short later row is padded with zeros and extra
// entries are dropped, and two spaces or ",," make an empty entry read as 0. An entry may be an
// expression, as "<1+2+3,4>" gives 6, while "<>" gives a single 0.
TEST_F(LiteralsTest, DataLiteralShapes) {
  struct Case {
    const char* text;
    int rows, columns;
    std::vector<double> cells;
  } cases[] = {
      {"<1,2,3>", 3, 1, {1, 2, 3}},
      {"{1,2,3}", 1, 3, {1, 2, 3}},
      {"[1 2,3 4]", 2, 2, {1, 2, 3, 4}},
      {"[1 2 3]", 1, 3, {1, 2, 3}},
      {"[1,2,3]", 3, 1, {1, 2, 3}},
      {"<5>", 1, 1, {5}},
      {"<>", 1, 1, {0}},
      {"-<1,2>", 2, 1, {-1, -2}},
      {"-[1 2,3 4]", 2, 2, {-1, -2, -3, -4}},
      {"(-<1,2>)", 2, 1, {-1, -2}},
      {"1 2", 1, 2, {1, 2}},
      {"<1, 2>", 2, 1, {1, 2}},
      {"< 1 , 2 >", 2, 1, {1, 2}},
      {"[1 2, 3 4]", 2, 2, {1, 2, 3, 4}},
      {"[1  2,3 4 5]", 2, 3, {1, 0, 2, 3, 4, 5}},  // two spaces: an empty entry
      {"[1 2 3,4]", 2, 3, {1, 2, 3, 4, 0, 0}},     // a short row reads as zeros
      {"[1 2,3 4 5]", 2, 2, {1, 2, 3, 4}},          // entries beyond the first row are ignored
      {"{1,,2}", 1, 3, {1, 0, 2}},
      {"<1+2+3,4>", 2, 1, {6, 4}},
      {"{2*3*4,1}", 1, 2, {24, 1}},
      {"<H10,B11,π>", 3, 1, {16, 3, 3.141592653589793}},
      {"<Nan,-Inf>", 2, 1, {NAN, -INFINITY}},
  };
  for (const auto& c : cases) {
    ClearErrors();
    const Value v = ParseLiteral(U(c.text), Ctx());
    EXPECT_EQ(v.Rows(), c.rows) << c.text;
    EXPECT_EQ(v.Columns(), c.columns) << c.text;
    const std::vector<double> cells = Cells(v);
    // ASSERT rather than EXPECT, so the cell loop below never indexes past the shorter vector.
    ASSERT_EQ(cells.size(), c.cells.size()) << c.text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (std::isnan(c.cells[i])) EXPECT_TRUE(std::isnan(cells[i])) << c.text;
      else EXPECT_EQ(cells[i], c.cells[i]) << c.text << " cell " << i;
    }
    EXPECT_EQ(Messages(), Lines{}) << c.text;
  }
}

// Unlike "1+2+3", which the shape test reads as 6, an entry with a single sign such as "1+2" is
// read as a number: it fails, its cell becomes 0, and the message quotes the entry alone.
TEST_F(LiteralsTest, EntryWithOneOperatorSignIsReadAsANumber) {
  const Value v = ParseLiteral(u"<1+2,4>", Ctx());
  EXPECT_EQ(v.GetKind(), Kind::kVector);
  EXPECT_EQ(v.Cell(0), 0);
  EXPECT_EQ(Messages(), Lines{"1+2不是正确的10进制数。"});
}

// Each bracket kind that does not pair adds one message and the whole literal becomes empty;
// "<1,2]" mismatches both kinds, so it gives the vector message before the matrix message.
TEST_F(LiteralsTest, UnpairedLiteralBracketsGiveTheEmptyValue) {
  struct Case {
    const char* text;
    Lines messages;
  } cases[] = {
      {"<1,2", {"向量括号<>无法一一对应，不能视为向量定义！"}},
      {"1,2>", {"向量括号<>无法一一对应，不能视为向量定义！"}},
      {"[1 2", {"矩阵括号[]无法一一对应，不能视为矩阵定义！"}},
      {"{1,2", {"数组括号{}无法一一对应，不能视为数组定义！"}},
      {"<1,2]", {"向量括号<>无法一一对应，不能视为向量定义！", "矩阵括号[]无法一一对应，不能视为矩阵定义！"}},
      {"(-<1,2)", {"向量括号<>无法一一对应，不能视为向量定义！"}},
  };
  for (const auto& c : cases) {
    ClearErrors();
    EXPECT_TRUE(ParseLiteral(U(c.text), Ctx()).IsEmpty()) << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
}

TEST_F(LiteralsTest, MoreThan100RowsOrColumnsIsRefused) {
  // Builds open, n ones joined by sep, and close; list('<', ',', '>', 3) gives "<1,1,1>".
  auto list = [](char16_t open, char16_t sep, char16_t close, int n) {
    std::u16string t(1, open);
    for (int i = 0; i < n; ++i) {
      if (i) t += sep;
      t += u'1';
    }
    return t + close;
  };
  // 100 entries in a column, row or matrix row are accepted; the same forms with 101 entries give
  // the empty value and one limit message.
  const std::u16string fits[] = {list(u'<', u',', u'>', 100), list(u'{', u',', u'}', 100),
                                 list(u'[', u' ', u']', 100)};
  for (const auto& t : fits) {
    ClearErrors();
    EXPECT_FALSE(ParseLiteral(t, Ctx()).IsEmpty());
    EXPECT_EQ(Messages(), Lines{});
  }
  const std::u16string too_big[] = {list(u'<', u',', u'>', 101), list(u'{', u',', u'}', 101),
                                    list(u'[', u' ', u']', 101)};
  for (const auto& t : too_big) {
    ClearErrors();
    EXPECT_TRUE(ParseLiteral(t, Ctx()).IsEmpty());
    EXPECT_EQ(Messages(), Lines{"数据超过了100行或100列的上限，无法表示！"});
  }
}

// Empty, "-" and blank texts give the empty value, "(-" and "(-)" still give a number, and
// surrounding spaces are ignored, so "  7 " gives 7; none of these adds a message.
TEST_F(LiteralsTest, EmptyAndDegenerateTexts) {
  EXPECT_TRUE(ParseLiteral(u"", Ctx()).IsEmpty());
  EXPECT_TRUE(ParseLiteral(u"-", Ctx()).IsEmpty());
  EXPECT_TRUE(ParseLiteral(u"   ", Ctx()).IsEmpty());
  EXPECT_EQ(ParseLiteral(u"(-", Ctx()).GetKind(), Kind::kNumber);
  EXPECT_EQ(ParseLiteral(u"(-)", Ctx()).GetKind(), Kind::kNumber);
  EXPECT_EQ(ParseLiteral(u"  7 ", Ctx()).First(), 7);
  EXPECT_EQ(Messages(), Lines{});
}

}  // namespace
}  // namespace zuvo
