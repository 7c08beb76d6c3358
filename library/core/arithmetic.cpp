/*
 * Implements arithmetic on values: element-wise sums and differences, products chosen by the kinds
 * of the two operands, dot products, vector lengths, negation and absolute value. Product
 * dispatches on kind to Scale, GridProduct or CrossProduct. Failed shape tests go through
 * Mismatch, which adds a message and gives the empty value. Empty operands count as absent in sums
 * and give the zero number in products.
 */
#include "library/core/arithmetic.h"

#include <cmath>

#include "base/context.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

bool SameShape(const Value& a, const Value& b) {
  return a.Rows() == b.Rows() && a.Columns() == b.Columns();
}

// DotProduct and CrossProduct reuse this multiplication message as well.
Value Mismatch(const Value& left, const Value& right, EvalContext& context) {
  context.AddError(ValueToText(left, context) + u"和" + ValueToText(right, context) + u"不符合相乘条件，无法相乘。");
  return Value::Empty();
}

Value Scale(const Value& v, double factor) {
  return v.Map([factor](double x) { return x * factor; });
}

// The ordinary product of an m x k grid and a k x p grid.
Value GridProduct(const Value& left, const Value& right) {
  // Sums over left's columns while reading right's rows 1..k. Example: the 2 x 1 vector {1;2}
  // times the 1 x 2 array {3,4} gives [[3,4],[6,8]].
  const int m = left.Rows(), k = left.Columns(), p = right.Columns();
  Value out = Value::Shaped(m, p);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= p; ++j) {
      double sum = 0;
      for (int t = 1; t <= k; ++t) sum += left.At(i, t) * right.At(t, j);
      out.At(i, j) = sum;
    }
  return out;
}

// Needs equal lengths. Two-element vectors give the scalar v1 w2 - v2 w1 (for example {1;0} and
// {0;1} give 1), three-element ones the usual 3 x 1 vector, and any other length gets a message.
Value CrossProduct(const Value& v, const Value& w, EvalContext& context) {
  if (v.Rows() != w.Rows()) return Mismatch(v, w, context);
  const int n = v.Rows();
  if (n == 2) return Value::Number(v.Cell(0) * w.Cell(1) - v.Cell(1) * w.Cell(0));
  if (n == 3) {
    Value out = Value::Shaped(3, 1);
    out.Cell(0) = v.Cell(1) * w.Cell(2) - v.Cell(2) * w.Cell(1);
    out.Cell(1) = v.Cell(2) * w.Cell(0) - v.Cell(0) * w.Cell(2);
    out.Cell(2) = v.Cell(0) * w.Cell(1) - v.Cell(1) * w.Cell(0);
    return out;
  }
  context.AddError(u"本软件不支持3维以上的向量叉乘。");
  return Value::Empty();
}

}  // namespace

Value AddOrSubtract(const Value& left, const Value& right, AddOp op, EvalContext& context) {
  const bool left_empty = left.IsEmpty(), right_empty = right.IsEmpty();
  // empty - right is the negation of right, left - empty is left, and two empties give the zero
  // number.
  if (left_empty && !right_empty) return op == AddOp::kAdd ? right : Negate(right);
  if (right_empty && !left_empty) return left;
  if (left_empty && right_empty) return Value::Zero();
  if (SameShape(left, right)) {
    Value out = left;
    for (std::size_t i = 0; i < out.Size(); ++i)
      out.Cell(i) = op == AddOp::kAdd ? left.Cell(i) + right.Cell(i) : left.Cell(i) - right.Cell(i);
    return out;
  }
  context.AddError(ValueToText(left, context) + u"和" + ValueToText(right, context) + u"不符合相加条件，无法相加。");
  return Value::Empty();
}

Value Product(const Value& left, const Value& right, EvalContext& context) {
  if (left.IsEmpty() || right.IsEmpty()) return Value::Zero();
  const Kind lk = left.GetKind(), rk = right.GetKind();
  // A number on the left is tested first, so number times number scales the right operand by the
  // left one.
  if (lk == Kind::kNumber) return Scale(right, left.First());
  if (rk == Kind::kNumber) return Scale(left, right.First());
  switch (lk) {
    case Kind::kVector:
      if (rk == Kind::kVector) return CrossProduct(left, right, context);
      // A column vector times a row array gets no shape test here and yields their outer product.
      if (rk == Kind::kArray) return GridProduct(left, right);
      return Mismatch(left, right, context);
    case Kind::kMatrix:
      if ((rk == Kind::kVector || rk == Kind::kMatrix) && left.Columns() == right.Rows()) return GridProduct(left, right);
      return Mismatch(left, right, context);
    case Kind::kArray:
      // A row array times a column vector of matching length gives a 1 x 1 grid.
      if (rk == Kind::kVector && left.Columns() == right.Rows()) return GridProduct(left, right);
      if (rk == Kind::kArray) {
        context.AddError(u"被乘数" + ValueToText(left, context) + u"和" + ValueToText(right, context) + u"为数组，无法计算！");
        return Value::Empty();
      }
      return Mismatch(left, right, context);
    default:
      return Mismatch(left, right, context);
  }
}

Value DotProduct(const Value& left, const Value& right, EvalContext& context) {
  // A side with no rows gives the empty value with no message; shapes that differ get the
  // multiplication message.
  if (left.Rows() == 0 || right.Rows() == 0) return Value::Empty();
  if (!SameShape(left, right)) return Mismatch(left, right, context);
  double sum = 0;
  for (std::size_t i = 0; i < left.Size(); ++i) sum += left.Cell(i) * right.Cell(i);
  return Value::Number(sum);
}

Value VectorLength(const Value& v, EvalContext& context) {
  switch (v.GetKind()) {
    case Kind::kMatrix:
      context.AddError(ValueToText(v, context) + u"是矩阵，不是向量，无法计算向量长度！");
      return Value::Empty();
    case Kind::kNumber:
      context.AddError(ValueToText(v, context) + u"是数字，不是向量，无法计算向量长度！");
      return Value::Empty();
    case Kind::kEmpty:
      return Value::Empty();
    // Vectors, arrays and any other kind take the square root of the sum of squares, so {3,4}
    // gives 5.
    default: {
      double sum = 0;
      for (std::size_t i = 0; i < v.Size(); ++i) sum += v.Cell(i) * v.Cell(i);
      return Value::Number(std::sqrt(sum));
    }
  }
}

Value Negate(const Value& v) {
  return v.Map([](double x) { return -x; });
}

Value AbsoluteValue(const Value& v) {
  return v.Map([](double x) { return std::fabs(x); });
}

}  // namespace zuvo
