/*
 * Checks the expression evaluator end to end. Each case is evaluated in the shared per-thread test
 * context, formatted in radix 10, and compared with its expected text and its exact list of
 * messages. EvaluatorTest clears the messages before and after each test, and resets the stop flag
 * and work budget in TearDown, so a test that sets them cannot change the next one.
 * ReplaceWithValue is also called directly: it writes a value over a bracketed stretch of the
 * working text, adds a product sign where the value meets a neighbour, and moves, stretches or
 * drops the recorded bracket pairs to match.
 */
#include "engine/evaluator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "base/context.h"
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

// Evaluates at the given decimals and formats in radix 10 at those same decimals, without
// automatic decimals; an empty value formats as the empty string, which the bracket-fault cases
// rely on.
std::string Result(std::u16string_view text, int decimals = 10) {
  return S(FormatResult(Evaluate(text, decimals), 10, false, decimals));
}

class EvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  // The stop flag and work budget live in the thread's shared context, so they must be reset here;
  // -1 is the setting with no budget.
  void TearDown() override {
    ClearErrors();
    TestContext().SetStopFlag(nullptr);
    TestContext().SetWorkBudget(-1);
  }
};

// One expression, its expected formatted result and the messages it must leave, in order; an empty
// result text stands for the empty value.
struct Case {
  const char* text;
  const char* result;
  Lines messages;
};

// Clears the list before every case so that messages are checked one case at a time; the
// expression is streamed on failure to name the case.
void Expect(const std::vector<Case>& cases, int decimals = 10) {
  for (const auto& c : cases) {
    ClearErrors();
    EXPECT_EQ(Result(U(c.text), decimals), c.result) << c.text;
    EXPECT_EQ(Messages(), c.messages) << c.text;
  }
}

// A group's value replaces it in the text, so 2(3) becomes a product and (1)(2) gives 2.
// Full-width brackets and the full-width comma act like the plain forms, and a comma inside a
// group makes a vector.
TEST_F(EvaluatorTest, GroupsAreReplacedByTheirValues) {
  Expect({
      {"(1+2)*3", "9", {}},
      {"2(3)", "6", {}},
      {"(1)(2)", "2", {}},
      {"2-(3)", "(-1)", {}},
      {"(1-5)*2", "(-8)", {}},
      {"（1+2）*3", "9", {}},
      {"【1+2】*3", "9", {}},
      {"((((2))))", "2", {}},
      {"(2)^(3)", "8", {}},
      {"<(1+1),2>", "<2,2>", {}},
      {"2^(1/2)", "1.4142135624", {}},
      {"(1，2)", "<1,2>", {}},
      {"<1，2>", "<1,2>", {}},
  });
}

TEST_F(EvaluatorTest, ValuesMeetValuesAsProducts) {
  Expect({
      {"(1+2)3", "9", {}},
      {"(1)2", "2", {}},
      {"2(3)(4)", "24", {}},
      {"(-2)(-3)", "6", {}},
      {"2(-3)", "(-6)", {}},
      {"(2)π", "6.2831853072", {}},
      {"(2)√4", "4", {}},
      {"(2)<1,2>", "<2,4>", {}},
      {"(2) (3)", "6", {}},
      {"(3)-1", "2", {}},
      {"(3)!", "6", {}},
      {"(3)²", "9", {}},
  });
}

// Written-back group values are exact, not rounded to the decimals: at 2 decimals (2/3)*3 still
// gives 2, while a plain 2/3 shows 0.67.
TEST_F(EvaluatorTest, IntermediateValuesAreExactWhateverTheDecimals) {
  Expect({
      {"(2.5/3)*3", "2.5", {}},
      {"(1/3)*3", "1", {}},
      {"(10^-11)*10^11", "1", {}},
      {"(-(10^-11))*10^11", "(-1)", {}},
      {"((10^23)*10)/10^24", "1", {}},
      {"(6.674*10^-11)*(5.972*10^24)/(6.371*10^6)^2", "9.8195320328", {}},
  });
  // Only the listing is rounded to the decimals.
  Expect({{"(2/3)*3", "2", {}}, {"2/3", "0.67", {}}}, 2);
  // Expect left the last case's messages in the list; with automatic decimals at 25 the result
  // still reads 2.5.
  ClearErrors();
  EXPECT_EQ(S(FormatResult(Evaluate(u"(2.5/3)*3", 25), 10, true, 25)), "2.5");
}

// Results beyond the double range come back as infinities; the difference of two infinities is
// Nan, so the +1 after it keeps Nan.
TEST_F(EvaluatorTest, LargeAndNonFiniteValuesSurviveWriteBack) {
  Expect({
      {"(10^36)*2", "2000000000000000000000000000000000000", {}},
      {"(40!)/(38!)", "1560", {}},
      {"(10^400)-1", "+Inf", {}},
      {"(-(10^400))*2", "(-Inf)", {}},
      {"((10^400)-(10^400))+1", "Nan", {}},
      {"(0^-1)", "+Inf", {}},
  });
}

// A negative group result is written back bracketed, so (-2)^2 squares -2 while -(2)^2 negates the
// square.
TEST_F(EvaluatorTest, NegativeNumbersStayAsOperands) {
  Expect({
      {"(-2.5)", "(-2.5)", {}},
      {"(-2)^2", "4", {}},
      {"-(2)^2", "(-4)", {}},
      {"(-(-3))", "3", {}},
      {"((-3))", "(-3)", {}},
      {"(-3)*(-3)", "9", {}},
      {"(-H10)", "(-16)", {}},
  });
}

// An extra closer leaves the text after it unread as a number, giving a second message and a
// result of 1. A closer of the wrong kind names both characters and keeps the inner value, and an
// unclosed opener gives the empty value.
TEST_F(EvaluatorTest, BracketFaults) {
  Expect({
      {"(1+2", "", {"右括号太少了，不能一一对应左括号。"}},
      {"1+2)", "1", {"左括号太少了，不能一一对应右括号。", "2)不是正确的10进制数。"}},
      {"(1)+2)", "1",
       {"左括号太少了，不能一一对应右括号。", "左括号太少了，不能一一对应右括号。", "2)不是正确的10进制数。"}},
      {"(1】", "1", {"右括号】不与左括号【对应！"}},
      {"(1）", "1", {"右括号）不与左括号（对应！"}},
      {"【1)", "1", {"右括号)不与左括号(对应！"}},
      {"((1)", "", {"右括号太少了，不能一一对应左括号。", "右括号太少了，不能一一对应左括号。"}},
      {"1+()", "", {}},
      {"()", "", {}},
      {")(", "", {"左括号太少了，不能一一对应右括号。", "右括号太少了，不能一一对应左括号。"}},
  });
}

// Each character of the unknown name is reported as a missing operator, and the group (1) still
// gives 1.
TEST_F(EvaluatorTest, UnknownNamesAreNotCalls) {
  Expect({{"取名(1)", "1", {"运算符取不存在。", "运算符名不存在。"}}});
}

TEST_F(EvaluatorTest, EmptyTextGivesTheEmptyValueSilently) {
  EXPECT_TRUE(Evaluate(u"", 10).IsEmpty());
  EXPECT_EQ(Messages(), Lines{});
}

TEST_F(EvaluatorTest, TenThousandNestedGroupsAreEvaluated) {
  const std::u16string text = std::u16string(10000, u'(') + u"1" + std::u16string(10000, u')');
  EXPECT_EQ(Result(text), "1");
  EXPECT_EQ(Messages(), Lines{});
}

// One pair more than the 10000 that the previous test accepts gives the empty value and a single
// message.
TEST_F(EvaluatorTest, MoreThanTenThousandPairsAreRefused) {
  const std::u16string nested = std::u16string(10001, u'(') + u"1" + std::u16string(10001, u')');
  EXPECT_TRUE(Evaluate(nested, 10).IsEmpty());
  EXPECT_EQ(Messages(), Lines{"算式中的括号超过了10000对，无法计算！"});
  ClearErrors();
  // Unclosed openers count as well.
  EXPECT_TRUE(Evaluate(std::u16string(10001, u'【'), 10).IsEmpty());
  EXPECT_EQ(Messages(), Lines{"算式中的括号超过了10000对，无法计算！"});
}

// Two thousand groups are each written back in turn, so every earlier replacement has to leave the
// later pair positions correct.
TEST_F(EvaluatorTest, ManyGroupsSideBySide) {
  std::u16string text = u"(1)";
  for (int i = 1; i < 2000; ++i) text += u"+(1)";
  EXPECT_EQ(Result(text), "2000");
  EXPECT_EQ(Messages(), Lines{});
}

// While the flag is set, the evaluation returns the empty value; once it is cleared, the same text
// gives 3 with no messages.
TEST_F(EvaluatorTest, StopFlagEndsTheEvaluation) {
  std::atomic<bool> stop{true};
  TestContext().SetStopFlag(&stop);
  EXPECT_TRUE(Evaluate(u"(1)+(2)", 10).IsEmpty());
  stop = false;
  EXPECT_EQ(Result(u"(1)+(2)"), "3");
  EXPECT_EQ(Messages(), Lines{});
}

// A budget of 10 is used up by 100 groups and leaves a stop request; setting a budget of 1000 lets
// the sum finish and leaves no request.
TEST_F(EvaluatorTest, WorkBudgetBoundsThePasses) {
  std::u16string text = u"(1)";
  for (int i = 1; i < 100; ++i) text += u"+(1)";
  TestContext().SetWorkBudget(10);
  EXPECT_TRUE(Evaluate(text, 10).IsEmpty());
  EXPECT_TRUE(TestContext().StopRequested());
  TestContext().SetWorkBudget(1000);
  EXPECT_EQ(Result(text), "100");
  EXPECT_FALSE(TestContext().StopRequested());
}

// Each case gives the opening and closing bracket indexes and the value. A '*' is inserted between
// the value and a following digit, group or root, and between a number and the value. Negatives
// are bracketed, and numbers take their shortest exact text with a signed, two-digit exponent.
TEST(ReplaceWithValue, InsertsProductsAroundTheValueAndMovesThePairs) {
  struct Case {
    std::u16string work;
    std::size_t start, end;
    double value;
    std::u16string expected;
  } cases[] = {
      {u"2(3)", 1, 3, 3, u"2*3"},
      {u"(3)2", 0, 2, 0.1, u"0.1*2"},
      {u"(3) (4)", 0, 2, 1e-11, u"1e-11* (4)"},
      {u"2-(3)", 2, 4, 1e23, u"2-1e+23"},
      {u"(3)+1", 0, 2, -3, u"(-3)+1"},
      {u"(3)√4", 0, 2, -2.5e-7, u"(-2.5e-07)*√4"},
      {u"(3)!", 0, 2, 1.0 / 3, u"0.3333333333333333!"},
  };
  for (auto& c : cases) {
    std::vector<BracketPair> pairs;
    ReplaceWithValue(c.work, pairs, c.start, c.end, Value::Number(c.value));
    EXPECT_EQ(S(c.work), S(c.expected));
  }
  // A pair after the stretch moves, one around it stretches, one inside goes.
  std::u16string work = u"((12)+(3))";
  std::vector<BracketPair> pairs = {{0, 9}, {1, 4}, {6, 8}};
  ReplaceWithValue(work, pairs, 1, 4, Value::Number(12));
  EXPECT_EQ(S(work), "(12+(3))");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].open, 0u);
  EXPECT_EQ(pairs[0].close, 7u);
  EXPECT_EQ(pairs[1].open, 4u);
  EXPECT_EQ(pairs[1].close, 6u);
}

}  // namespace
}  // namespace zuvo
