/*
 * Tests for the circular and hyperbolic functions and their inverses, in a one-number form and a
 * two-vector form. Near multiples of π/2 the number form must give exact values, and it must
 * refuse points where tangent, cotangent, secant or cosecant have no value. Those refusals print
 * the point to the context's decimals. The two-vector form applies the function to the angle
 * between the vectors. Both forms refuse other kinds of argument under the function's own name.
 * The inverse functions accept the edges of their domains, some giving infinities, and refuse
 * values outside with a message naming the allowed range.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_values.h"
#include "library/calls.h"
#include "library/core/trigonometry.h"

namespace zuvo {
namespace {

using test::Args;
using test::Mat;
using test::Messages;
using test::Num;
using test::Vec;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

class TrigonometryTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
};

TEST_F(TrigonometryTest, NumberForms) {
  struct Case {
    Operation call;
    double x, expected;
  };
  // Hyperbolic cotangent and cosecant at 0 give +infinity, not a refusal; cotangent at π/4 is
  // checked against 1 / tan, not against 1.
  const std::vector<Case> cases = {
      {CallSine, kPi / 2, 1},
      {CallCosine, 0, 1},
      {CallTangent, kPi / 4, std::tan(kPi / 4)},
      {CallCotangent, kPi / 4, 1 / std::tan(kPi / 4)},
      {CallSecant, 0, 1},
      {CallCosecant, kPi / 6, 1 / std::sin(kPi / 6)},  // 2, the cosecant, not the secant
      {CallHyperbolicSine, 1, std::sinh(1.0)},
      {CallHyperbolicCosine, 0, 1},
      {CallHyperbolicTangent, 1, std::tanh(1.0)},
      {CallHyperbolicCotangent, 0, kInf},
      {CallHyperbolicSecant, 0, 1},
      {CallHyperbolicCosecant, 0, kInf},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args({Num(c.x)}));
    ASSERT_TRUE(r && r->IsNumber());
    EXPECT_EQ(r->First(), c.expected) << c.x;
  }
  EXPECT_TRUE(Messages().empty());
}

// Within 4 ulp of a multiple of π/2 the circular functions take their exact
// values; where they have none the call reports the point.
TEST_F(TrigonometryTest, ExactValuesAtMultiplesOfHalfPi) {
  // Close enough to π/2 to count as it: cosine gives 0 and tangent is refused below.
  const double degree90 = 90 * 0.017453292519943295;  // 90° as the degree sign reads it
  // Two steps below the double nearest π/2, still treated as π/2.
  const double near_half_pi = std::nextafter(std::nextafter(kPi / 2, 0.0), 0.0);
  // Eight steps above the double nearest π, outside the window, so the library's own sine is
  // expected.
  const double far_pi = kPi + 8 * (std::nextafter(kPi, 4.0) - kPi);
  // 500000 π is an even multiple of π, so sine must be 0 and cosine 1 even this far from zero.
  const double million_quarters = 1000000 * (kPi / 2);
  struct Case {
    Operation call;
    double x, expected;
  };
  // Cotangent at ±π/2 is 0 where tangent has no value; secant and cosecant give exactly ±1.
  const std::vector<Case> cases = {
      {CallSine, kPi, 0},        {CallSine, -kPi / 2, -1},       {CallSine, 3 * kPi / 2, -1},
      {CallSine, million_quarters, 0},                           {CallCosine, million_quarters, 1},
      {CallCosine, degree90, 0}, {CallCosine, kPi, -1},          {CallCosine, near_half_pi, 0},
      {CallTangent, kPi, 0},     {CallTangent, 0, 0},            {CallCotangent, kPi / 2, 0},
      {CallCotangent, -kPi / 2, 0},                              {CallSecant, kPi, -1},
      {CallSecant, 0, 1},        {CallCosecant, kPi / 2, 1},     {CallCosecant, -kPi / 2, -1},
      // More than 4 ulp away: the library's value.
      {CallSine, far_pi, std::sin(far_pi)},                      {CallTangent, 1e-300, std::tan(1e-300)},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args({Num(c.x)}));
    ASSERT_TRUE(r && r->IsNumber()) << c.x;
    EXPECT_EQ(r->First(), c.expected) << c.x;
  }
  EXPECT_TRUE(Messages().empty());

  struct Undefined {
    Operation call;
    double x;
    std::string message;
  };
  // The point prints to two decimals, negatives in parentheses; each refusal returns an empty
  // value inside the optional.
  const std::vector<Undefined> undefined = {
      {CallTangent, degree90, "正切(x)在x=1.57处没有定义，无法计算！"},
      {CallTangent, near_half_pi, "正切(x)在x=1.57处没有定义，无法计算！"},
      {CallSecant, -kPi / 2, "正割(x)在x=(-1.57)处没有定义，无法计算！"},
      {CallCotangent, 0, "余切(x)在x=0.00处没有定义，无法计算！"},
      {CallCotangent, kPi, "余切(x)在x=3.14处没有定义，无法计算！"},
      {CallCosecant, 2 * kPi, "余割(x)在x=6.28处没有定义，无法计算！"},
  };
  for (const Undefined& c : undefined) {
    ClearErrors();
    const std::optional<Value> r = c.call(Args({Num(c.x)}));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsEmpty()) << c.x;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(TrigonometryTest, NumberFormRefusesOtherKindsUnderItsOwnName) {
  // A vector or matrix in the one-argument form is refused, with the function's own name in the
  // message.
  EXPECT_TRUE(CallSine(Args({Vec({1, 2})}))->IsEmpty());
  EXPECT_TRUE(CallCosecant(Args({Mat({{1, 2}, {3, 4}})}))->IsEmpty());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "参数x=<1.00,2.00>不为数字，需要注意的是正弦(x)的参数必须为数字，不能是向量或者矩阵！",
                "参数x=[1.00 2.00,3.00 4.00]不为数字，需要注意的是余割(x)的参数必须为数字，不能是向量或者矩阵！"}));
}

TEST_F(TrigonometryTest, TwoVectorForms) {
  struct Case {
    Operation call;
    Value x1, x2;
    double expected, tolerance;
  };
  // [1,0] and [0,2] meet at π/2, so sine 1; [1,0] and [1,1] meet at π/4, giving tangent 1 and
  // cosecant √2; the hyperbolic case takes cosh of π/2.
  const std::vector<Case> cases = {
      {CallCosine, Vec({1, 0}), Vec({0, 1}), 0, 0},
      {CallSine, Vec({1, 0}), Vec({0, 2}), 1, 0},
      {CallCosine, Vec({2, 0}), Vec({3, 0}), 1, 0},  // lengths divide out
      {CallTangent, Vec({1, 0}), Vec({1, 1}), 1, 1e-15},
      {CallCosecant, Vec({1, 0}), Vec({1, 1}), std::sqrt(2.0), 1e-15},
      {CallHyperbolicCosine, Vec({1, 0, 0}), Vec({0, 0, 5}), std::cosh(kPi / 2), 1e-15},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args({c.x1, c.x2}));
    ASSERT_TRUE(r && r->IsNumber());
    EXPECT_NEAR(r->First(), c.expected, c.tolerance);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TrigonometryTest, TwoVectorFormRefusals) {
  struct Case {
    Operation call;
    Value x1, x2;
    std::string message;
  };
  // Shared ending of the sine messages; a number in either place is named, or both together when
  // both are numbers.
  const std::string tail = "需要注意的是正弦(x1,x2)的两个参数必须为向量，不能是数字或者矩阵！";
  const std::vector<Case> cases = {
      {CallSine, Num(1), Vec({1, 2}), "参数x1=1.00不为向量，" + tail},
      {CallSine, Vec({1, 2}), Num(-1), "参数x2=(-1.00)不为向量，" + tail},
      {CallSine, Num(1), Num(2), "参数x1=1.00和参数x2=2.00都不为向量，" + tail},
      {CallHyperbolicCosecant, Mat({{1, 2}, {3, 4}}), Vec({1, 2}),
       "参数x1=[1.00 2.00,3.00 4.00]不为向量，需要注意的是双曲余割(x1,x2)的两个参数必须为向量，不能是数字或者矩阵！"},
  };
  for (const Case& c : cases) {
    ClearErrors();
    EXPECT_TRUE(c.call(Args({c.x1, c.x2}))->IsEmpty());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(TrigonometryTest, VectorsOfDifferentSizesTakeARightAngleAfterTheProductMessage) {
  // Sizes 2 and 3 cannot be multiplied; the product's message is left, the angle is taken as a
  // right angle, and sine gives 1.
  const Value r = TrigAngle(TrigFunction::kSine, Vec({1, 0}), Vec({1, 0, 0}), Ctx(2));
  EXPECT_EQ(r.First(), 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"<1.00,0.00>和<1.00,0.00,0.00>不符合相乘条件，无法相乘。"});
}

TEST_F(TrigonometryTest, InverseFunctionsAcceptTheirDomains) {
  struct Case {
    Operation call;
    double x, expected;
  };
  // Arc cotangent of -1 gives -π/4, so negative x maps to negative angles; arc secant of -1 gives
  // π.
  const std::vector<Case> cases = {
      {CallArcSine, -1, -kPi / 2},
      {CallArcCosine, -1, kPi},
      {CallArcTangent, 1, kPi / 4},
      {CallArcCotangent, 0, kPi / 2},
      {CallArcCotangent, -1, -kPi / 4},
      {CallArcSecant, 1, 0},
      {CallArcSecant, -1, kPi},
      {CallArcCosecant, 1, kPi / 2},
      {CallInverseHyperbolicSine, -1, -std::asinh(1.0)},  // negative x accepted
      {CallInverseHyperbolicSine, 1e200, std::asinh(1e200)},
      {CallInverseHyperbolicCosine, 1, 0},
      {CallInverseHyperbolicTangent, 1, kInf},
      {CallInverseHyperbolicTangent, -1, -kInf},
      {CallInverseHyperbolicCotangent, 1, kInf},
      {CallInverseHyperbolicCotangent, -1, -kInf},
      {CallInverseHyperbolicSecant, 1, 0},
      {CallInverseHyperbolicCosecant, 1, std::asinh(1.0)},
      {CallInverseHyperbolicCosecant, 4, std::asinh(0.25)},  // beyond 1 accepted
      {CallInverseHyperbolicCosecant, -2, -std::asinh(0.5)},
  };
  for (const Case& c : cases) {
    const std::optional<Value> r = c.call(Args({Num(c.x)}));
    ASSERT_TRUE(r && r->IsNumber());
    // EXPECT_DOUBLE_EQ allows a few ulp of difference, unlike the exact checks above.
    EXPECT_DOUBLE_EQ(r->First(), c.expected) << c.x;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TrigonometryTest, InverseFunctionRefusals) {
  struct Case {
    Operation call;
    Value x;
    std::string message;
  };
  // Out-of-domain numbers print x to two decimals in a range message; a vector or the empty value
  // gets the not-a-number message with the function's name instead.
  const std::vector<Case> cases = {
      {CallArcSine, Num(2), "参数x=2.00必须在-1到1之间！"},
      {CallArcCosine, Num(-1.5), "参数x=(-1.50)必须在-1到1之间！"},
      {CallArcSecant, Num(0.5), "参数x=0.50必须在大于1或者小于-1之间！"},
      {CallArcCosecant, Num(0), "参数x=0.00必须在大于1或者小于-1之间！"},
      {CallInverseHyperbolicCosine, Num(0.5), "参数x=0.50必须大于等于1！"},
      {CallInverseHyperbolicTangent, Num(2), "参数x=2.00必须在-1到1之间！"},
      {CallInverseHyperbolicCotangent, Num(0.5), "参数x=0.50必须大于1或者小于-1！"},
      {CallInverseHyperbolicSecant, Num(0), "参数x=0.00必须大于0小于等于1！"},
      {CallInverseHyperbolicSecant, Num(1.5), "参数x=1.50必须大于0小于等于1！"},
      {CallInverseHyperbolicCosecant, Num(0), "参数x=0.00不能为0！"},
      {CallArcTangent, Vec({1, 2}),
       "参数x=<1.00,2.00>不为数字，需要注意的是反正切(x)的参数必须为数字，不能是向量或者矩阵！"},
      {CallInverseHyperbolicSine, Value::Empty(),
       "参数x=不为数字，需要注意的是反双曲正弦(x)的参数必须为数字，不能是向量或者矩阵！"},
  };
  for (const Case& c : cases) {
    ClearErrors();
    EXPECT_TRUE(c.call(Args({c.x}))->IsEmpty());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

}  // namespace
}  // namespace zuvo
