/*
 * Provides 对数, 平方根, 立方根, 平方 and 立方 element by element, with one adapter per function that checks
 * only the argument count. Logarithm and SquareRoot validate as they walk the cells in order and
 * stop at the first failing element. They describe that element by its place, built from the cell
 * index and the value's kind, and give the zero number. CubeRoot, Square and Cube map over every
 * cell, CubeRoot through the corrected root of CubeRootOf.
 */
#include "library/applied/logarithm_roots.h"

#include <cmath>
#include <initializer_list>

#include "base/context.h"
#include "library/calls.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// How the element at cell i of a vector, matrix or array is named after
// 参数底数 / 参数真数: 向量的第i项, 矩阵的第r行第s列, 数组的第i项.
std::u16string LogarithmPlace(const Value& v, std::size_t i) {
  // Cells run row by row: with 3 columns, cell 4 is row 2, column 2. A vector is named by its row
  // and an array by its column, the index that varies along each.
  const auto columns = static_cast<std::size_t>(v.Columns());
  const auto row = static_cast<long long>(i / columns) + 1;
  const auto column = static_cast<long long>(i % columns) + 1;
  switch (v.GetKind()) {
    case Kind::kVector: return u"向量的第" + DecimalText(row) + u"项";
    case Kind::kArray: return u"数组的第" + DecimalText(column) + u"项";
    default: return u"矩阵的第" + DecimalText(row) + u"行第" + DecimalText(column) + u"列";
  }
}

// The real cube root. The library's cbrt may miss by one unit in the last
// place (cbrt(27) = 3.0000000000000004), so of the result and its two
// neighbours the one whose cube, formed in extended precision, lies nearest
// x is kept: perfect cubes come out exact.
double CubeRootOf(double x) {
  const double y = std::cbrt(x);
  // Infinities, NaN and both zeros go back unchanged; the neighbour search runs only for finite
  // nonzero roots.
  if (!std::isfinite(y) || y == 0) return y;
  auto miss = [x](double c) {
    const long double c3 = static_cast<long double>(c) * c * c;
    return std::fabs(c3 - static_cast<long double>(x));
  };
  double best = y;
  // Only the two adjacent doubles are tried, so the result moves at most one unit in the last
  // place from cbrt's.
  for (const double c : {std::nextafter(y, -INFINITY), std::nextafter(y, INFINITY)})
    if (miss(c) < miss(best)) best = c;
  return best;
}

}  // namespace

Value Logarithm(const Value& base, const Value& x, EvalContext& context) {
  const std::u16string head = u"对数(底数,真数)的参数";
  // Kind is checked before shape, so values of different kinds report a kind mismatch even when
  // their shapes agree.
  if (base.GetKind() != x.GetKind()) {
    context.AddError(head + u"底数" + ValueToText(base, context) + u"和参数真数" +
             ValueToText(x, context) + u"的数据类型不匹配，故无法继续计算！");
    return Value::Zero();
  }
  if (base.Rows() != x.Rows() || base.Columns() != x.Columns()) {
    context.AddError(head + u"底数" + ValueToText(base, context) + u"和参数真数" +
             ValueToText(x, context) + u"的行数或列数不相同，故无法继续计算！");
    return Value::Zero();
  }
  const bool number = base.IsNumber();
  Value out = base;
  for (std::size_t i = 0; i < base.Size(); ++i) {
    const double b = base.Cell(i), a = x.Cell(i);
    const bool bad_base = b <= 0, bad_true = a <= 0;
    // Base 1 with true number 1 is allowed and gives 1, since log(1)/log(1) would be 0/0.
    const bool base_one = !bad_base && !bad_true && b == 1 && a != 1;
    if (bad_base || bad_true || base_one) {
      // A number is written whole (negative ones in parentheses), an element
      // with its place.
      const std::u16string base_text =
          number ? ValueToText(base, context) : LogarithmPlace(base, i) + FixedText(b, context);
      const std::u16string true_text =
          number ? ValueToText(x, context) : LogarithmPlace(x, i) + FixedText(a, context);
      // The three tests are independent, so one place can add two messages when both its base and
      // its true number are not positive.
      if (bad_base)
        context.AddError(head + u"底数" + base_text + u"是非正数，不符合底数取值范围，故无法计算！");
      if (bad_true)
        context.AddError(head + u"真数" + true_text + u"是非正数，不符合真数取值范围，故无法计算！");
      if (base_one)
        context.AddError(head + u"底数" + base_text + u"是1而真数" + true_text +
                 u"不是1，不符合底数取值范围，故无法计算！");
      return Value::Zero();
    }
    // Example: base 2 and true number 8 give log 8 / log 2 = 3.
    out.Cell(i) = (b == 1 && a == 1) ? 1.0 : std::log(a) / std::log(b);
  }
  return out;
}

Value SquareRoot(const Value& x, EvalContext& context) {
  Value out = x;
  for (std::size_t i = 0; i < x.Size(); ++i) {
    const double e = x.Cell(i);
    // The test is false for NaN, so a NaN element takes the message path just as a negative one
    // does.
    if (e >= 0) {
      out.Cell(i) = std::sqrt(e);
      continue;
    }
    // The row and column are needed only for the message. Example: in a 2 x 2 matrix, -4 in cell 3
    // is named row 2, column 2.
    const auto columns = static_cast<std::size_t>(x.Columns());
    const auto row = static_cast<long long>(i / columns) + 1;
    const auto column = static_cast<long long>(i % columns) + 1;
    const std::u16string text = FixedText(e, context);
    std::u16string where;
    switch (x.GetKind()) {
      case Kind::kNumber: where = u"数字x=" + text; break;
      case Kind::kVector: where = u"向量x的第" + DecimalText(row) + u"个分量" + text; break;
      case Kind::kArray: where = u"数组x的第" + DecimalText(column) + u"项" + text; break;
      default:
        where = u"矩阵x的第" + DecimalText(row) + u"行第" + DecimalText(column) + u"列的项" + text;
    }
    context.AddError(u"开平方(x)的参数" + where + u"不为正数，故无法计算开平方(x)！");
    return Value::Zero();
  }
  return out;
}

Value CubeRoot(const Value& x) {
  return x.Map(CubeRootOf);
}

Value Square(const Value& x) {
  return x.Map([](double e) { return e * e; });
}

Value Cube(const Value& x) {
  return x.Map([](double e) { return e * e * e; });
}

// Adapters: the dispatch makes no kind tests for these functions.
std::optional<Value> CallLogarithm(const CallArgs& args) {
  if (args.values.size() != 2) return std::nullopt;
  return Logarithm(args.values[0], args.values[1], args.context);
}
std::optional<Value> CallSquareRoot(const CallArgs& args) {
  if (args.values.size() != 1) return std::nullopt;
  return SquareRoot(args.values[0], args.context);
}
std::optional<Value> CallCubeRoot(const CallArgs& args) {
  if (args.values.size() != 1) return std::nullopt;
  return CubeRoot(args.values[0]);
}
std::optional<Value> CallSquare(const CallArgs& args) {
  if (args.values.size() != 1) return std::nullopt;
  return Square(args.values[0]);
}
std::optional<Value> CallCube(const CallArgs& args) {
  if (args.values.size() != 1) return std::nullopt;
  return Cube(args.values[0]);
}

}  // namespace zuvo
