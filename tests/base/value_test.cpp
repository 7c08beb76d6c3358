/*
 * Checks Value, a grid of doubles stored row by row whose Kind comes from its shape alone,
 * together with Map, the readings of an empty value and the IsWhole test on single doubles.
 */
#include "base/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/context.h"

namespace zuvo {
namespace {

TEST(Value, KindFollowsTheShapeAlone) {
  // Any zero dimension gives kEmpty, 1x1 a number, one column a vector, one row an array, and
  // anything taller and wider a matrix, whatever its size.
  struct Case {
    int rows, columns;
    Kind kind;
  } cases[] = {
      {0, 0, Kind::kEmpty}, {1, 0, Kind::kEmpty}, {0, 3, Kind::kEmpty}, {1, 1, Kind::kNumber}, {3, 1, Kind::kVector},
      {2, 2, Kind::kMatrix}, {1, 3, Kind::kArray}, {100, 100, Kind::kMatrix}, {100, 1, Kind::kVector}, {1, 100, Kind::kArray},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Value::Shaped(c.rows, c.columns).GetKind(), c.kind) << c.rows << "x" << c.columns;
}

// An empty value has no cells, yet First and Cell(0) read 0.0; Value::Zero is a real 1x1 number
// instead.
TEST(Value, EmptyValueReadsZeroInItsFirstCell) {
  const Value e;
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_EQ(e.First(), 0.0);
  EXPECT_EQ(e.Cell(0), 0.0);
  EXPECT_EQ(Value::Zero().GetKind(), Kind::kNumber);
  EXPECT_EQ(Value::Zero().First(), 0.0);
}

TEST(Value, CellsAreStoredRowByRowAndCopiesAreIndependent) {
  Value m = Value::Shaped(2, 3);
  double x = 1;
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) m.At(r, c) = x++;
  // The values 1..6 written through At(r, c) in row order come back from Cell(0..5), so At is
  // counted from 1 and At(2, 3) is Cell(5).
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(m.Cell(i), static_cast<double>(i + 1));
  Value copy = m;
  // Writing to the copy leaves m unchanged, so a copied Value has cells of its own.
  copy.At(1, 1) = 100;
  copy.At(2, 3) = 200;
  EXPECT_EQ(m.At(1, 1), 1);
  EXPECT_EQ(m.At(2, 3), 6);
  EXPECT_EQ(copy.First(), 100);
}

TEST(Value, MapVisitsEveryCellAndKeepsTheShape) {
  Value v = Value::Shaped(3, 1);
  v.Cell(0) = 1;
  v.Cell(1) = -2;
  v.Cell(2) = 3;
  const Value doubled = v.Map([](double c) { return 2 * c; });
  EXPECT_EQ(doubled.GetKind(), Kind::kVector);
  EXPECT_EQ(doubled.Cell(0), 2);
  EXPECT_EQ(doubled.Cell(1), -4);
  EXPECT_EQ(doubled.Cell(2), 6);
  // Mapping an empty value still gives an empty value, whatever the function returns.
  EXPECT_EQ(Value().Map([](double) { return 5.0; }).GetKind(), Kind::kEmpty);
}

TEST(Value, WholeNumbers) {
  EXPECT_TRUE(IsWhole(0.0));
  EXPECT_TRUE(IsWhole(-7.0));
  EXPECT_TRUE(IsWhole(1e300));
  EXPECT_FALSE(IsWhole(7.5));
  // Infinities and NaN are not whole, while 1e300 is, since a double that large has no fractional
  // part.
  EXPECT_FALSE(IsWhole(INFINITY));
  EXPECT_FALSE(IsWhole(-INFINITY));
  EXPECT_FALSE(IsWhole(NAN));
}

}  // namespace
}  // namespace zuvo
