/*
 * Tests for the matrix calls (determinant, adjugate, inverse, identity matrix and transpose) on
 * values built by the shared test builders. Each result is compared by shape and cells through
 * ShapeOf, and each test also checks the exact list of messages left behind. Grid builds large
 * square inputs from a cell function. Minor drops one row and one column so that adjugate entries
 * can be compared with signed determinants of minors. Some cases go through the Call* entry points
 * with Args, others call the functions directly with a Ctx.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_values.h"
#include "library/calls.h"
#include "library/core/matrix.h"

namespace zuvo {
namespace {

using test::Arr;
using test::Args;
using test::Mat;
using test::Messages;
using test::Num;
using test::ShapeOf;
using test::Vec;

class MatrixTest : public ::testing::Test {
 protected:
  // Runs before every test, so each Messages() check sees only what that test produced.
  void SetUp() override { ClearErrors(); }
};

// n x n matrix with the given cell function (1-based row, column).
template <class F>
Value Grid(int n, F cell) {
  // Every cell is written below, with i and j running from 1 to n.
  Value v = Value::Shaped(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) v.At(i, j) = cell(i, j);
  return v;
}

// Copy of a square a without row r and column c. mi advances once per kept row and mj once per
// kept cell, so the smaller value fills in order; for n = 3, r = 2, c = 1 it keeps rows 1 and 3
// and columns 2 and 3.
Value Minor(const Value& a, int r, int c) {
  const int n = a.Rows();
  Value m = Value::Shaped(n - 1, n - 1);
  for (int i = 1, mi = 1; i <= n; ++i) {
    if (i == r) continue;
    for (int j = 1, mj = 1; j <= n; ++j) {
      if (j == c) continue;
      m.At(mi, mj++) = a.At(i, j);
    }
    ++mi;
  }
  return m;
}

TEST_F(MatrixTest, DeterminantOfSmallValues) {
  struct Case {
    Value a;
    double det;
  };
  // A single number is its own determinant and the empty value gives 0; comparing through ShapeOf
  // also checks that the result is a 1 x 1 number.
  const std::vector<Case> cases = {
      {Mat({{1, 2}, {3, 4}}), -2},
      {Mat({{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}), 24},
      {Num(7), 7},
      {Value::Empty(), 0},
      // The cofactor expansion cancels exactly here; elimination would leave
      // a rounding residue.
      {Mat({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 0},
  };
  for (const Case& c : cases) {
    // An empty optional fails here, before the result is read.
    const std::optional<Value> r = CallDeterminant(Args({c.a}));
    ASSERT_TRUE(r);
    EXPECT_EQ(ShapeOf(*r), ShapeOf(Num(c.det)));
  }
  // None of these inputs, the singular one included, may leave a message.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixTest, DeterminantFollowsTheHandExpansionBitForBit) {
  const Value a = Mat({{0.1, 0.7, 0.3}, {0.2, 0.5, 0.9}, {0.4, 0.6, 0.8}});
  // Expansion along the first column, each term added to a sum from 0.
  const double m1 = 0.0 + 0.5 * 0.8 + -0.6 * 0.9;
  // Each minor is its own product sum, so EXPECT_EQ below demands this exact order of additions,
  // not just a close value.
  const double m2 = 0.0 + 0.7 * 0.8 + -0.6 * 0.3;
  const double m3 = 0.0 + 0.7 * 0.9 + -0.5 * 0.3;
  // Signs alternate down the column (+, -, + for rows 1, 2, 3), as in the cofactor expansion.
  const double expected = 0.0 + 0.1 * m1 + -0.2 * m2 + 0.4 * m3;
  EXPECT_EQ(Determinant(a, Ctx(2)).First(), expected);
}

TEST_F(MatrixTest, DeterminantOfNonSquareValueReports) {
  // A 2 x 3 input is not square: the result is empty and exactly one message is left.
  const Value r = Determinant(Mat({{1, 2, 3}, {4, 5, 6}}), Ctx(2));
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"行列式的宽和高不相同，无法计算！"});
}

TEST_F(MatrixTest, DeterminantOfLargeMatrices) {
  // det(I + u·1ᵀ) = 1 + Σ u_i with u_i = i / 1000.
  const Value rank_one_update = Grid(100, [](int i, int j) { return (i == j ? 1.0 : 0.0) + i / 1000.0; });
  // The u_i sum to 5050 / 1000, so the expected value is 6.05; a tolerance is used because this
  // size is not worked exactly.
  EXPECT_NEAR(Determinant(rank_one_update, Ctx(2)).First(), 1 + 5050 / 1000.0, 1e-9);
  // Reversing the rows of the identity: n = 9 takes four swaps, n = 10 five.
  EXPECT_EQ(Determinant(Grid(9, [](int i, int j) { return i + j == 10 ? 1.0 : 0.0; }), Ctx(2)).First(), 1);
  EXPECT_EQ(Determinant(Grid(10, [](int i, int j) { return i + j == 11 ? 1.0 : 0.0; }), Ctx(2)).First(), -1);
  // A repeated row makes a pivot exactly zero.
  EXPECT_EQ(Determinant(Grid(12, [](int i, int j) { return i == 12 ? j : i == 1 ? j : i * j % 7; }), Ctx(2))
                .First(),
            0);
}

TEST_F(MatrixTest, AdjugateOfSmallValues) {
  // [4 -2,-3 1] is the transposed cofactor matrix of [1 2,3 4].
  EXPECT_EQ(ShapeOf(Adjugate(Mat({{1, 2}, {3, 4}}), Ctx(2))), ShapeOf(Mat({{4, -2}, {-3, 1}})));
  EXPECT_EQ(ShapeOf(Adjugate(Mat({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}), Ctx(2))),
            ShapeOf(Mat({{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}})));
  // A single number has adjugate 1.
  EXPECT_EQ(ShapeOf(*CallAdjugate(Args({Num(5)}))), ShapeOf(Num(1)));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixTest, AdjugateOfNonSquareValueReports) {
  // The array {1,2} is 1 x 2 and is refused; Ctx(2) makes the message print its cells with two
  // decimals.
  EXPECT_TRUE(Adjugate(Arr({1, 2}), Ctx(2)).IsEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"矩阵{1.00,2.00}不符合转换为伴随矩阵的条件，无法计算。"});
}

// Past the cofactor size every entry must still be the signed minor, here
// checked against 8 x 8 determinants worked by cofactors.
TEST_F(MatrixTest, LargeAdjugateEntriesAreSignedMinors) {
  // 9 x 9 is past the 8 x 8 cofactor size, so these entries come from the larger-matrix path.
  const Value regular = Grid(9, [](int i, int j) { return std::sin(i * 1.3 + j * j * 0.7) * 4; });
  Value rank_deficient = regular;  // last row = row 1 + row 2
  // With row 9 equal to rows 1 and 2 added, the copy is singular but of rank 8, so its adjugate
  // need not vanish.
  for (int j = 1; j <= 9; ++j) rank_deficient.At(9, j) = regular.At(1, j) + regular.At(2, j);
  for (const Value& a : {regular, rank_deficient}) {
    const Value adj = Adjugate(a, Ctx(2));
    ASSERT_EQ(adj.Rows(), 9);
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 9; ++j) {
        // An odd i + j gives the minus sign, e.g. entry (1,2) takes -1 times its minor.
        const double cofactor = ((i + j) % 2 ? -1 : 1) * Determinant(Minor(a, i, j), Ctx(2)).First();
        // The adjugate is the transpose of the cofactor matrix, hence adj(j, i); the tolerance is
        // relative, 1e-9 times 1 + |cofactor|.
        EXPECT_NEAR(adj.At(j, i), cofactor, 1e-9 * (1 + std::fabs(cofactor))) << i << "," << j;
      }
  }
}

TEST_F(MatrixTest, LargeSingularAdjugates) {
  // One zero on the diagonal: only that cofactor survives.
  const Value one_zero = Grid(10, [](int i, int j) { return i == j && i != 4 ? i : 0.0; });
  const Value adj = Adjugate(one_zero, Ctx(2));
  // The (4,4) cofactor keeps the other nine diagonal entries, 10! / 4 = 3628800 / 4 = 907200.
  // Every other minor still holds the zero row 4 or the zero column 4, so it is exactly 0.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(adj.At(i, j), i == 4 && j == 4 ? 3628800.0 / 4 : 0.0);
  // Rank 1: every minor of size 9 vanishes.
  const Value ones = Grid(10, [](int, int) { return 1.0; });
  // Any 9 x 9 minor of an all-ones matrix has equal rows, so each cell must be exactly 0.
  for (double cell : test::CellsOf(Adjugate(ones, Ctx(2)))) EXPECT_EQ(cell, 0.0);
}

TEST_F(MatrixTest, InverseOfSmallValues) {
  // adj / det: [4 -2,-3 1] divided by -2 gives [-2 1,1.5 -0.5].
  EXPECT_EQ(ShapeOf(*CallInverse(Args({Mat({{1, 2}, {3, 4}})}))), ShapeOf(Mat({{-2, 1}, {1.5, -0.5}})));
  // A single number 4 inverts to 0.25.
  EXPECT_EQ(ShapeOf(Inverse(Num(4), Ctx(2))), ShapeOf(Num(0.25)));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixTest, InverseOfSingularValuesReports) {
  struct Case {
    Value a;
    std::string message;
  };
  // The whole singular input is printed in the message: brackets for a matrix, rows separated by
  // commas, cells to two decimals.
  const std::vector<Case> cases = {
      {Mat({{1, 2}, {2, 4}}), "矩阵[1.00 2.00,2.00 4.00]没有逆矩阵，无法计算。"},
      {Num(0), "矩阵0.00没有逆矩阵，无法计算。"},
      {Mat({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
       "矩阵[1.00 2.00 3.00,4.00 5.00 6.00,7.00 8.00 9.00]没有逆矩阵，无法计算。"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, since the fixture clears only once per test.
    ClearErrors();
    EXPECT_TRUE(Inverse(c.a, Ctx(2)).IsEmpty());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(MatrixTest, InverseOfNonSquareValueReportsThreeTimes) {
  // A 2 x 1 vector is refused three times in order: by the adjugate, by the determinant, then by
  // the inverse itself. Ctx(1) prints its cells with one decimal.
  EXPECT_TRUE(Inverse(Vec({1, 2}), Ctx(1)).IsEmpty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"矩阵<1.0,2.0>不符合转换为伴随矩阵的条件，无法计算。",
                                                  "行列式的宽和高不相同，无法计算！",
                                                  "矩阵<1.0,2.0>没有逆矩阵，无法计算。"}));
}

TEST_F(MatrixTest, LargeInverseTimesMatrixIsIdentity) {
  // 50 on the diagonal added to cosine entries no larger than 1 in size.
  const Value a = Grid(100, [](int i, int j) { return (i == j ? 50.0 : 0.0) + std::cos(i * 0.37 + j * 1.1); });
  const Value inv = Inverse(a, Ctx(2));
  ASSERT_EQ(inv.Rows(), 100);
  for (int i = 1; i <= 100; ++i)
    for (int j = 1; j <= 100; ++j) {
      double s = 0;
      // Row i of the inverse times column j of a; every product must match the identity within
      // 1e-12.
      for (int k = 1; k <= 100; ++k) s += inv.At(i, k) * a.At(k, j);
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
    }
  // Rows 1 and 2 are 1 and 2 times the row 1..20, so they are proportional and the inverse is
  // refused with an empty result.
  EXPECT_TRUE(Inverse(Grid(20, [](int i, int j) { return i <= 2 ? j * i : i + j; }), Ctx(2)).IsEmpty());
}

// A determinant within n·2^-52 of the product of the rows' norms is rounding
// noise: it reads 0 and the matrix has no inverse, on the cofactor path
// (up to 8 x 8) and on the elimination path above it alike. Small entries
// alone do not make a matrix singular.
TEST_F(MatrixTest, NearlySingularMatricesCountAsSingular) {
  const Value tenths = Mat({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}});
  // Cells run 0.1 to 8.1 row by row, so consecutive rows differ by the same constant row and the
  // determinant is zero in exact arithmetic.
  const Value tenths9 = Grid(9, [](int i, int j) { return ((i - 1) * 9 + j) / 10.0; });
  for (const Value& a : {tenths, tenths9}) {
    ClearErrors();
    EXPECT_EQ(Determinant(a, Ctx(2)).First(), 0) << a.Rows();
    EXPECT_TRUE(Inverse(a, Ctx(2)).IsEmpty()) << a.Rows();
    // Only one message, from the inverse: the determinant that reads 0 reports nothing itself.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("没有逆矩阵，无法计算。"), std::string::npos);
  }
  ClearErrors();
  // Here the determinant equals the product of the row norms, far from the noise band, so the
  // exact 1e-40 is kept.
  EXPECT_EQ(Determinant(Mat({{1e-20, 0}, {0, 1e-20}}), Ctx(2)).First(), 1e-40);
  EXPECT_EQ(Determinant(Mat({{1, 2}, {3, 4}}), Ctx(2)).First(), -2);
  // The determinant underflows, the matrix is still far from singular.
  const Value small9 = Grid(9, [](int i, int j) { return i == j ? 1e-40 : 0.0; });
  // The nine entries of 1e-40 multiply to 1e-360, below the double range, yet each diagonal entry
  // still inverts to 1e40.
  const Value inverse = Inverse(small9, Ctx(2));
  ASSERT_EQ(inverse.Rows(), 9);
  EXPECT_EQ(inverse.At(3, 3), 1e40);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixTest, IdentityMatrixSizes) {
  // Size 3 through the call path; size 1 below gives the single number 1.
  EXPECT_EQ(ShapeOf(*CallIdentityMatrix(Args({Num(3)}))),
            ShapeOf(Mat({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})));
  EXPECT_EQ(ShapeOf(IdentityMatrix(Num(1), Ctx(2))), ShapeOf(Num(1)));
  // 100 is the largest size accepted, as the refusal of 101 below shows.
  const Value big = IdentityMatrix(Num(100), Ctx(2));
  EXPECT_EQ(big.Rows(), 100);
  EXPECT_EQ(big.At(100, 100), 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixTest, IdentityMatrixRefusals) {
  struct Case {
    Value x;
    std::string message;
  };
  // Non-integer, vector, negative and zero inputs share one message pattern, sizes above 100
  // another; negatives print in parentheses and 1e300 in exponent form.
  const std::vector<Case> cases = {
      {Num(2.5), "单位矩阵(x)中的参数x必须为正整数，2.50不是正整数。"},
      {Vec({1, 2}), "单位矩阵(x)中的参数x必须为正整数，不能是向量或者矩阵<1.00,2.00>不是正整数。"},
      {Num(-1), "单位矩阵(x)中的参数x必须为正整数，(-1.00)不是正整数。"},
      {Num(0), "单位矩阵(x)中的参数x必须为正整数，0.00不是正整数。"},
      {Num(101), "单位矩阵(x)中的参数x不能大于100，101.00超出了矩阵最多100行100列的范围。"},
      {Num(1e300), "单位矩阵(x)中的参数x不能大于100，"
                   " 1.0E+0300超出了矩阵最多100行100列的范围。"},
  };
  for (const Case& c : cases) {
    ClearErrors();
    EXPECT_TRUE(IdentityMatrix(c.x, Ctx(2)).IsEmpty());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

TEST_F(MatrixTest, TransposeSwapsRowsAndColumns) {
  // A 3 x 1 vector becomes a 1 x 3 array with the same cells.
  EXPECT_EQ(ShapeOf(*CallTranspose(Args({Vec({1, 2, 3})}))), ShapeOf(Arr({1, 2, 3})));
  EXPECT_EQ(ShapeOf(Transpose(Mat({{1, 2, 3}, {4, 5, 6}}))), ShapeOf(Mat({{1, 4}, {2, 5}, {3, 6}})));
  // A single number is its own transpose, and the empty value stays empty.
  EXPECT_EQ(ShapeOf(Transpose(Num(7))), ShapeOf(Num(7)));
  EXPECT_TRUE(Transpose(Value::Empty()).IsEmpty());
}

}  // namespace
}  // namespace zuvo
