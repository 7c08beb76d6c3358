/*
 * Tests CompensatedSum, a running total of doubles that ends at the correctly rounded sum, and
 * CompensatedValueSum, which adds values of the same shape cell by cell and hands any other
 * pairing to the ordinary value addition, along with that operator's message. Each sum is built by
 * repeated Add calls and read with Total. The value tests clear the shared error queue before and
 * after, so Messages sees only their own output.
 */
#include "library/core/compensated_sum.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_values.h"

namespace zuvo {
namespace {

using test::Messages;
using test::Num;
using test::ShapeOf;
using test::Vec;

// CompensatedSum is checked against the exactly rounded total. A million additions of 0.1 must
// land on 100000.0, the double nearest their exact sum. In the second sum, 1e16 + 1 would drop the
// 1 in plain doubles, yet the total must still come to 1 + 3 = 4 after both cancelling pairs.
TEST(CompensatedSum, EndsAtTheNearestDoubleOfTheExactSum) {
  CompensatedSum tenths;
  for (int i = 0; i < 1000000; ++i) tenths.Add(0.1);
  EXPECT_EQ(tenths.Total(), 100000.0);
  CompensatedSum cancelling;
  for (double x : {1e16, 1.0, -1e16, 3.0, 1e100, -1e100}) cancelling.Add(x);
  EXPECT_EQ(cancelling.Total(), 4.0);
}

// Non-finite terms pass through as plain addition would: one infinity gives infinity, and +∞ plus
// −∞ gives NaN.
TEST(CompensatedSum, NonFiniteTermsStayAsTheyAre) {
  CompensatedSum up;
  for (double x : {1.0, double(INFINITY), 1.0}) up.Add(x);
  EXPECT_EQ(up.Total(), INFINITY);
  CompensatedSum both;
  for (double x : {double(INFINITY), -double(INFINITY)}) both.Add(x);
  EXPECT_TRUE(std::isnan(both.Total()));
}

// 100000 additions of <0.1,-0.01> must give exactly <10000,-1000>. ShapeOf compares kind, shape
// and cells together.
TEST(CompensatedValueSum, CellByCellAndFallsBackToTheOperatorOnOtherShapes) {
  ClearErrors();
  CompensatedValueSum vectors;
  for (int i = 0; i < 100000; ++i) vectors.Add(Vec({0.1, -0.01}), Ctx(2));
  EXPECT_EQ(ShapeOf(vectors.Total()), ShapeOf(Vec({10000, -1000})));
  // The first term of an unstarted sum is taken as it is, an empty one too.
  CompensatedValueSum empty;
  // An unstarted sum takes its first term as it is, even the empty value, and the next term then
  // replaces that empty start: 2 gives 2.
  empty.Add(Value::Empty(), Ctx(2));
  EXPECT_TRUE(empty.Total().IsEmpty());
  empty.Add(Num(2), Ctx(2));
  EXPECT_EQ(ShapeOf(empty.Total()), ShapeOf(Num(2)));
  EXPECT_TRUE(Messages().empty());
  // A sum started from 0 meets a vector: the operator's message.
  CompensatedValueSum mixed(Value::Zero());
  mixed.Add(Vec({1, 2}), Ctx(2));
  EXPECT_EQ(Messages(), std::vector<std::string>{"0.00和<1.00,2.00>不符合相加条件，无法相加。"});
  // Clears the queue so the expected message does not carry over to later tests.
  ClearErrors();
}

}  // namespace
}  // namespace zuvo
