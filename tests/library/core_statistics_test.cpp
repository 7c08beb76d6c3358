/*
 * Tests for maximum, minimum, mean, variance and standard deviation in both forms: a list of
 * numbers, or a single array. Results are checked exactly, including a variance that divides by
 * the count and means held exact by compensated sums. They also check the messages for each kind
 * of refusal. A vector or matrix in the array form is refused, and so is any argument after an
 * array; in the list form the first non-number is named. Variance and standard deviation run the
 * mean on the same list, and its messages reach Messages() ahead of their own.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_values.h"
#include "library/calls.h"
#include "library/core/statistics.h"

namespace zuvo {
namespace {

using test::Arr;
using test::Args;
using test::Mat;
using test::Messages;
using test::Num;
using test::ShapeOf;
using test::Vec;

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
};

TEST_F(StatisticsTest, ResultsOfBothForms) {
  struct Case {
    Operation call;
    std::vector<Value> args;
    double expected;
  };
  // Variance divides by the count: 1..4 has mean 2.5 and squared deviations 2.25, 0.25, 0.25,
  // 2.25, totalling 5, giving 1.25. The eight-number list has mean 5 and variance 4, so deviation
  // 2.
  const std::vector<Case> cases = {
      {CallMaximum, {Num(-5), Num(-2), Num(-9)}, -2},
      {CallMinimum, {Num(3), Num(1), Num(2)}, 1},
      {CallMaximum, {Arr({-1, -3})}, -1},
      {CallMean, {Num(1), Num(2), Num(3), Num(4)}, 2.5},
      {CallVariance, {Num(1), Num(2), Num(3), Num(4)}, 1.25},
      {CallStandardDeviation, {Num(2), Num(4), Num(4), Num(4), Num(5), Num(5), Num(7), Num(9)}, 2},
      {CallVariance, {Arr({1, 2, 3, 4})}, 1.25},
      {CallStandardDeviation, {Arr({1, 1, 1})}, 0},
      // Compensated sums: 1 is not lost between 10^16 and -10^16.
      {CallMean, {Num(1e16), Num(1), Num(-1e16)}, 1.0 / 3},
      {CallMean, {Arr({1e16, 1, -1e16})}, 1.0 / 3},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args(c.args));
    // Each form must return a plain number, compared exactly.
    ASSERT_TRUE(r && r->IsNumber());
    EXPECT_EQ(r->First(), c.expected);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsTest, ArrayFormRefusesOtherKinds) {
  struct Case {
    Operation call;
    Value x;
    Value result;
    std::string message;
  };
  // The refused result differs by call: maximum and minimum give an empty value, mean, variance
  // and deviation give 0.
  const std::vector<Case> cases = {
      {CallMaximum, Vec({3, 4}), Value::Empty(), "最大值({...})的参数必须是数组，<3.00,4.00>不是数组，无法继续进行最大值运算！"},
      {CallMinimum, Vec({1, 2}), Value::Empty(),
       "最小值({...})的参数必须是数组，<1.00,2.00>不是数组，无法继续进行最小值运算！"},
      {CallMean, Vec({1, 2}), Num(0), "平均值({...})的参数必须是数组，<1.00,2.00>不是数组，无法继续进行平均值运算！"},
      {CallVariance, Mat({{1, 2}, {3, 4}}), Num(0),
       "方差({...})的参数必须是数组，[1.00 2.00,3.00 4.00]不是数组，无法进行计算！"},
      {CallStandardDeviation, Vec({-1, 1}), Num(0), "标准差({...})的参数必须是数组，<-1.00,1.00>不是数组，无法进行计算！"},
  };
  for (const Case& c : cases) {
    ClearErrors();
    // Comparing through ShapeOf tells Num(0) apart from the empty value.
    EXPECT_EQ(ShapeOf(*c.call(Args({c.x}))), ShapeOf(c.result));
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

// An array is the only argument of the array form: anything after it is
// refused instead of being left out of the statistic.
TEST_F(StatisticsTest, NothingMayFollowAnArray) {
  struct Case {
    Operation call;
    std::vector<Value> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {CallMaximum, {Arr({1, 5}), Arr({9})}, "最大值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！"},
      {CallMinimum, {Arr({5, 9}), Num(1)}, "最小值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！"},
      {CallMean, {Arr({1, 2}), Vec({1, 2})}, "平均值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！"},
      {CallVariance, {Arr({1, 2}), Arr({10, 30})}, "方差(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！"},
      {CallStandardDeviation, {Arr({1, 3}), Num(100), Num(200)},
       "标准差(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！"},
  };
  for (const Case& c : cases) {
    ClearErrors();
    // These refusals return no value at all (an empty optional), unlike the refusals above that
    // return an empty or zero value.
    EXPECT_FALSE(c.call(Args(c.args)));
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
  // An array later in the list is a list item that is not a number.
  ClearErrors();
  // An array in second place falls under the list form: one message and an empty result.
  EXPECT_TRUE(CallMaximum(Args({Num(1), Arr({9, 2})}))->IsEmpty());
  EXPECT_EQ(Messages().size(), 1u);
}

// A single number is a list of one item, not a refused array.
TEST_F(StatisticsTest, OneNumberIsAListOfOne) {
  struct Case {
    Operation call;
    double x, expected;
  };
  // A single number has variance and standard deviation 0, even when it is -1.
  const std::vector<Case> cases = {
      {CallMaximum, 3, 3},  {CallMinimum, 3, 3},  {CallMean, 5, 5},
      {CallVariance, 5, 0}, {CallStandardDeviation, -1, 0},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args({Num(c.x)}));
    ASSERT_TRUE(r && r->IsNumber());
    EXPECT_EQ(r->First(), c.expected);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsTest, ListFormNamesTheFirstNonNumber) {
  // The vector is named and only one message is left, though 3 follows it.
  EXPECT_TRUE(CallMaximum(Args({Num(1), Vec({1, 2}), Num(3)}))->IsEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "最大值(x1,...,xn)的参数必须都是数字，<1.00,2.00>不是数字，无法继续进行最大值运算！"});
  ClearErrors();
  // Called directly with Ctx(1): the array {1,2} is named with one decimal, and the vector after
  // it adds no second message.
  EXPECT_TRUE(Mean({Num(1), Num(2), Arr({1, 2}), Vec({3, 4})}, Ctx(1)).IsEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "平均值(x1,...,xn)的参数必须都是数字，{1.0,2.0}不是数字，无法继续进行平均值运算！"});
}

// The mean is taken twice for every argument before the failing one, so its
// message comes twice per such argument ahead of the statistic's own.
TEST_F(StatisticsTest, VarianceReportsTheMeanBeforeItself) {
  const std::string mean = "平均值(x1,...,xn)的参数必须都是数字，<1.00,2.00>不是数字，无法继续进行平均值运算！";
  // One number before the vector: two mean messages, then the variance's own.
  EXPECT_TRUE(CallVariance(Args({Num(1), Vec({1, 2})}))->IsEmpty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            mean, mean, "方差(x1,...,xn)的参数必须都是数字，<1.00,2.00>不是数字，无法继续进行方差运算！"}));
  ClearErrors();
  // Two numbers before the vector: four mean messages, then the deviation's own.
  EXPECT_TRUE(StandardDeviation({Num(1), Num(2), Vec({1, 2})}, Ctx(2)).IsEmpty());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                mean, mean, mean, mean,
                "标准差(x1,...,xn)的参数必须都是数字，<1.00,2.00>不是数字，无法继续进行标准差运算！"}));
}

}  // namespace
}  // namespace zuvo
