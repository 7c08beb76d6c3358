/*
 * Checks EvaluateOperators, which evaluates a text of operators and literals into a Value, by
 * formatting each result in radix 10 as the result listing does and comparing text, so negatives
 * appear as "(-14)" and a failed text may show "", "0" or a partial result. Faults are collected
 * in a shared error list, which the fixture clears before and after each test; ExpectClean also
 * clears it per case and requires each case to add no message. The tests cover precedence, minus
 * signs, percent, implied products, exponents, fractional powers of negatives, shapes, exact
 * remainders and the exact text and count of fault messages.
 */
#include "engine/operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/context.h"
#include "engine_test_support.h"
#include "base/value_text.h"
#include "engine/formatting.h"

namespace zuvo {
namespace {

using test::Lines;
using test::Messages;
using test::S;
using test::U;

// The operator engine's value, written as the result listing writes it.
std::string Result(const char* text, int decimals = 10) {
  // Evaluates with Ctx(decimals) and formats with radix 10, false as the third argument and the
  // same decimals, so at the default 10, 1/3 is written as "0.3333333333".
  return S(FormatResult(EvaluateOperators(U(text), Ctx(decimals)), 10, false, decimals));
}

struct Case {
  const char* text;
  const char* result;
};

class OperatorsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  void TearDown() override { ClearErrors(); }
  // Clears errors per case so that each empty-message check sees only that case's messages.
  void ExpectClean(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      ClearErrors();
      EXPECT_EQ(Result(c.text), c.result) << c.text;
      EXPECT_EQ(Messages(), Lines{}) << c.text;
    }
  }
};

// ^ groups from the right (2^2^3 = 2^8 = 256) and binds tighter than * and %, which bind tighter
// than + and -, so 100-10%3 = 100-1 = 99; *, / and % go left to right, so 2*3%4 = 6%4 = 2 and
// 8/2/2 = 2.
TEST_F(OperatorsTest, Precedence) {
  ExpectClean({
      {"1+2*3", "7"},       {"2*3-4", "2"},        {"10-2*3*4", "(-14)"}, {"2^3*2", "16"},
      {"2^2^3", "256"},     {"2*3^2", "18"},       {"1-2*3^2", "(-17)"},  {"2-3^2", "(-7)"},
      {"2+3^2*2", "20"},    {"8/2/2", "2"},        {"2*3%4", "2"},        {"7%4*2", "6"},
      {"2^3^0", "2"},       {"12/3^2", "1.3333333333"}, {"2·3^2", "18"},   {"100-10%3", "99"},
  });
}

// A leading minus applies after ^, so -2^2 = -4 and 2*-3^2 = -18, while 2^-2^2 = 2^-4 = 0.0625; a
// minus after a postfix sign subtracts, as 5!-3 = 117. Vectors are written without brackets around
// negative cells.
TEST_F(OperatorsTest, MinusSigns) {
  ExpectClean({
      {"2*-3", "(-6)"},     {"2^-1", "0.5"},     {"1--1", "2"},        {"7%-3", "(-2)"},
      {"2*-3^2", "(-18)"},  {"2^-2^2", "0.0625"}, {"3²-1", "8"},        {"5!-3", "117"},
      {"-2^2", "(-4)"},     {"-5", "(-5)"},       {"+5", "5"},          {"5++3", "8"},
      {"2*--3", "6"},       {"2/-4", "(-0.5)"},   {"-(-3)", "3"},       {"1-(-3)", "4"},
      {"2- -3", "5"},       {"-<1,2>", "<-1,-2>"}, {"1 - 1", "0"},
      {"2×-3", "(-6)"},     {"2÷-4", "(-0.5)"},   {"5‰-1", "(-0.995)"},  {"3³-1", "26"},
  });
}

// % with a right operand is a remainder (10%3 = 1), otherwise a percent (50% = 0.5), and percents
// stack, so 200%% = 0.02.
TEST_F(OperatorsTest, SpacesAndPercent) {
  ExpectClean({
      {"2 * 3", "6"},       {"1 + 2", "3"},       {"5! + 1", "121"},    {"3² + 4²", "25"},
      {"50% * 2", "1"},     {"20% + 30%", "0.5"}, {"10 % 3", "1"},      {"10%3", "1"},
      {"50%", "0.5"},       {"50% ", "0.5"},      {"  7  ", "7"},       {"(-7)%3", "2"},
      {"50%+1", "1.5"},     {"10%<1>", "0"},      {"200%%", "0.02"},
  });
}

// An operand directly followed by another multiplies: 5!3 = 120×3 = 360 and 3²2 = 9×2 = 18.
TEST_F(OperatorsTest, ImpliedProducts) {
  ExpectClean({
      {"2√4", "4"},         {"5!3", "360"},       {"2(-3)", "(-6)"},     {"(-2)(-3)", "6"},
      {"2<1,2>", "<2,4>"},  {"3²2", "18"},        {"2 √4", "4"},         {"2π", "6.2831853072"},
      {"(-2)<1,2>", "<-2,-4>"}, {"<1,2>(-1)", "<-1,-2>"},
  });
}

// Exponent signs belong to their numbers: 6.674e-11 is one operand.
TEST_F(OperatorsTest, NumbersWithExponents) {
  // In "H1e-5" the e is a hexadecimal digit, so the minus is a subtraction: 0x1e - 5 = 30 - 5 =
  // 25.
  ExpectClean({
      {"6.674e-11*10^11", "6.674"}, {"1e+3-1", "999"}, {"(-1e-05)*10^5", "(-1)"},
      {"1e-5^2*10^10", "1"}, {"<1e3,2e-3>", "<1000,0.002>"}, {"H1e-5", "25"}, {"2*1E+2", "200"},
  });
}

// √4! gives 2 because the root is taken before the factorial (√4 = 2, 2! = 2); 180° gives π and [1
// 1,0 1]³ is the matrix cubed.
TEST_F(OperatorsTest, SignsOfOneOperand) {
  ExpectClean({
      {"5!", "120"},   {"0!", "1"},    {"3²", "9"},   {"2³", "8"},     {"√16", "4"},
      {"√√16", "2"},   {"√4!", "2"},   {"180°", "3.1415926536"}, {"1000‰", "1"},
      {"[1 2,3 4]²", "[7 10,15 22]"}, {"[1 1,0 1]³", "[1 3,0 1]"}, {"√<4,9>", "<2,3>"},
  });
}

// A negative base with an exponent that is not whole: k/d with the smallest
// odd d up to 99 takes the real odd root, with the sign of (-1)^k; other
// exponents have no real power.
TEST_F(OperatorsTest, NegativeBasesWithFractionExponents) {
  // 0.4 is 2/5, so (-32)^0.4 = ((-32)^(1/5))² = (-2)² = 4, and -0.2 gives (-2)^-1 = -0.5.
  ExpectClean({
      {"(-8)^0.2", "(-1.5157165665)"}, {"(-32)^-0.2", "(-0.5)"}, {"(-32)^0.4", "4"},
      {"(-27)^0.3333333333333333", "(-3)"}, {"(-27)^0.6666666666666666", "9"},
      {"(-2)^0.0101010101010101", "(-1.0070260544)"},  // 1/99
      {"(-Inf)^0.2", "(-Inf)"}, {"(-2)^Inf", "+Inf"}, {"(-8)^2", "64"}, {"{-8,8}^0.2", "{-1.5157165665,1.5157165665}"},
  });
  struct Refused {
    const char* text;
    const char* message;
  } refused[] = {
      {"(-8)^0.5", "(-8.0000000000)是负数，它的0.5000000000次方不是实数，无法计算！"},
      {"(-8)^1.5", "(-8.0000000000)是负数，它的1.5000000000次方不是实数，无法计算！"},
      {"(-2)^0.00990099", "(-2.0000000000)是负数，它的0.0099009900次方不是实数，无法计算！"},  // 1/101
      {"{4,-9}^0.5", "(-9.0000000000)是负数，它的0.5000000000次方不是实数，无法计算！"},
  };
  // A refused power formats as "" and adds one message with base and exponent at 10 decimals; for
  // {4,-9} only the failing element -9 is named.
  for (const auto& c : refused) {
    ClearErrors();
    EXPECT_EQ(Result(c.text), "") << c.text;
    EXPECT_EQ(Messages(), Lines{c.message}) << c.text;
  }
}

// · on arrays or matrices sums the products of matching cells ([1 2,3 4]·[1 2,3 4] = 1+4+9+16 =
// 30), × on two 3-vectors gives their cross product, a column times a row gives the 2×3 table, and
// a row times a column gives 1×3+2×4 = 11; 0^-1 and 10^400 give +Inf without a message.
TEST_F(OperatorsTest, ShapesAndRealDivision) {
  ExpectClean({
      {"1/3", "0.3333333333"},  {"7/2", "3.5"},  {"9/2", "4.5"},  {"-7/2", "(-3.5)"},
      {"[4 6,8 10]/4", "[1 1.5,2 2.5]"}, {"<7,7.5>/2", "<3.5,3.75>"},
      {"25^0.5", "5"},  {"4^1.5", "8"},  {"[1 2,3 4]^0", "[1 0,0 1]"}, {"2^0.5", "1.4142135624"},
      {"{1,2,3}·{4,5,6}", "32"}, {"[1 2,3 4]·[1 2,3 4]", "30"}, {"<1,2,3>·<4,5,6>", "32"},
      {"<1,0,0>×<0,1,0>", "<0,0,1>"}, {"<1,2>*{3,4,5}", "[3 4 5,6 8 10]"}, {"{1,2}*<3,4>", "11"},
      {"(-32)^0.2", "(-2)"}, {"0^-1", "+Inf"}, {"Nan+1", "Nan"}, {"+Inf", "+Inf"}, {"(-Inf)*2", "(-Inf)"},
      {"-Inf", "(-Inf)"}, {"1-Inf", "(-Inf)"}, {"10^400", "+Inf"},
  });
}

// The remainder is exact at every magnitude and takes the sign of the modulus.
TEST_F(OperatorsTest, RemainderIsExact) {
  // The sign follows the modulus: (-7)%3 = 2 because -7 = -3×3 + 2, and 2^64 =
  // 18446744073709551616 leaves 6.
  ExpectClean({
      {"10^17%7", "5"}, {"2^64%10", "6"}, {"10^300%7", "1"}, {"(-7)%3", "2"}, {"7%(-3)", "(-2)"},
      {"(-6)%3", "0"}, {"2^53%3", "2"}, {"(-18446744073709551616)%10", "4"},
  });
}

TEST_F(OperatorsTest, EmptyTextIsTheEmptyValue) { ExpectClean({{"", ""}, {"   ", ""}}); }

// A two-operand sign with nothing on one side fails the text with one
// message naming it; when two signs meet, the later one is named.
TEST_F(OperatorsTest, TwoOperandSignWithoutOperand) {
  struct Fault {
    const char* text;
    const char* sign;
  } cases[] = {
      {"5+", "+"},    {"5*", "*"},    {"5^", "^"},     {"2* ", "*"},   {"2·", "·"},
      {"2**3", "*"},  {"^2", "^"},    {"%5", "%"},     {"*2", "*"},    {"/2", "/"},
      {"÷2", "÷"},    {"×2", "×"},    {"2+*3", "*"},   {"2×÷3", "÷"},  {"2-/3", "/"},
      {"2^%3", "%"},  {"√*3", "*"},   {"1+2*", "*"},   {"2 * * 3", "*"},
  };
  for (const Fault& c : cases) {
    ClearErrors();
    // Each such text formats as "0" and adds exactly one message naming the sign; in "2**3" and
    // "2+*3" it is the * that is named.
    EXPECT_EQ(Result(c.text), "0") << c.text;
    EXPECT_EQ(Messages(), Lines{std::string("运算符") + c.sign + "缺少运算对象，无法计算！"}) << c.text;
  }
}

// After another message, neither a bare two-operand sign nor a bare postfix
// sign adds one of its own.
TEST_F(OperatorsTest, OneFaultOneMessage) {
  struct Fault {
    const char* text;
    Lines messages;
  } cases[] = {
      {"2x+", {"运算符x不存在。"}},
      {"2x-", {"运算符x不存在。"}},
      {"2x**3", {"运算符x不存在。"}},
      {"2x+!", {"运算符x不存在。"}},
      {"1+²", {"运算符²前面没有运算对象，无法计算！"}},
      {"2*!", {"运算符!前面没有运算对象，无法计算！"}},
  };
  for (const Fault& c : cases) {
    ClearErrors();
    (void)Result(c.text);
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
  // An error already in the list keeps bare signs in later, separate EvaluateOperators calls from
  // adding theirs, so only "earlier" remains.
  ClearErrors();
  AddError(u"earlier");
  (void)EvaluateOperators(U("!"), Ctx());
  (void)EvaluateOperators(U("3*"), Ctx());
  EXPECT_EQ(Messages(), Lines{"earlier"});
}

TEST_F(OperatorsTest, FaultsAndTheirMessages) {
  struct Fault {
    const char* text;
    const char* result;
    Lines messages;
  } cases[] = {
      {"5-", "0", {"减号没有减数！"}},
      {"-", "0", {"减号没有减数！"}},
      {"5 - ", "0", {"减号没有减数！"}},
      {"2x", "2", {"运算符x不存在。"}},
      {"<1,<2>>", "0", {"数据变量不能在里面嵌套数据变量！"}},
      {"<1,2]", "0", {"向量括号<>没有对应！"}},
      {"[1 2>", "0", {"矩阵括号[]没有对应！"}},
      {"{1,2]", "0", {"数组括号{}没有对应！"}},
      {"<1,2", "0", {"向量括号<>没有对应！"}},
      {"1+<", "0", {"向量括号<>没有对应！"}},
      {"!", "", {"运算符!前面没有运算对象，无法计算！"}},
      {"%", "", {"运算符%前面没有运算对象，无法计算！"}},
      {"1+²", "0", {"运算符²前面没有运算对象，无法计算！"}},
      {"5/0", "", {"除数不能为0，不然无法计算。"}},
      {"1+5/0", "1", {"除数不能为0，不然无法计算。"}},
      {"√-4", "0", {"开平方符号不能求取小于0的开平方数字，-4.0000000000小于0，故无法计算！"}},
      {"2.5!", "", {"阶乘的对象必须是整数，2.5000000000不是整数！"}},
      {"(-3)!", "", {"阶乘的对象必须是正数，(-3.0000000000)不是正数！"}},
      {"7.5%2", "", {"被取余数不能为非整数，不然无法计算。"}},
      {"<1,2>+3", "", {"<1.0000000000,2.0000000000>和3.0000000000不符合相加条件，无法相加。"}},
      {"{1,2}*{3,4}", "", {"被乘数{1.0000000000,2.0000000000}和{3.0000000000,4.0000000000}为数组，无法计算！"}},
      {"<1,2>·<1,2,3>", "", {"<1.0000000000,2.0000000000>和<1.0000000000,2.0000000000,3.0000000000>不符合相乘条件，无法相乘。"}},
      {"2^<1,2>", "", {"<1.0000000000,2.0000000000>是向量，不是实数，不能作为指数！"}},
      {"😀", "", {"运算符😀不存在。"}},
  };
  // Where the fault comes late, the value computed before it is kept, so "1+5/0" shows "1" and
  // "2x" shows "2"; message numbers are written with the context's 10 decimals.
  for (const auto& c : cases) {
    ClearErrors();
    EXPECT_EQ(Result(c.text), c.result) << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
}

TEST_F(OperatorsTest, DecimalsOnlyShapeTheMessages) {
  // The decimals change only how numbers are written in messages, here two places as in "1.00",
  // not the failed result.
  EXPECT_EQ(Result("<1,2>+3", 2), "");
  EXPECT_EQ(Messages(), Lines{"<1.00,2.00>和3.00不符合相加条件，无法相加。"});
  ClearErrors();
  EXPECT_EQ(Result("√<4,-9>", 2), "0");
  EXPECT_EQ(Messages(), Lines{"开平方符号不能求取小于0的开平方项，向量的第2个分量-9.00小于0，故无法计算！"});
}

// A chain of 5000 operands must still sum to 5000 without any message.
TEST_F(OperatorsTest, LongSumOfManyOperands) {
  std::u16string text = u"1";
  for (int i = 1; i < 5000; ++i) text += u"+1";
  const Value v = EvaluateOperators(text, Ctx(10));
  EXPECT_EQ(v.First(), 5000);
  EXPECT_EQ(Messages(), Lines{});
}

}  // namespace
}  // namespace zuvo
