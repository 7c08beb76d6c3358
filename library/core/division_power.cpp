/*
 * Implements division, remainder, percent, per mille, powers, factorial, degree and square-root
 * signs on Values. Each operator checks its operands and reports the first failure through
 * context.AddError. On failure it returns the empty value, or the zero number for the degree and
 * square-root signs. Otherwise it maps the cells. Power handles numbers and arrays cell by cell
 * through RealPower. Vectors and matrices go through repeated Product calls, or through
 * MatrixPowerBySquaring when a square matrix has a large exponent.
 */
#include "library/core/division_power.h"

#include <cmath>
#include <cstdint>

#include "base/context.h"
#include "base/context.h"
#include "library/core/arithmetic.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// Repeated products above this many steps take too long for a matrix and are
// computed by squaring instead.
constexpr double kMaxRepeatedSteps = 64;
// A negative base with an exponent that is not whole has a real power when
// the exponent is a fraction k/d with an odd d up to this bound, within the
// tolerance times d.
constexpr int kMaxOddRootDenominator = 99;
// The tolerance is scaled by d: for n = 1/3 as a double, p = n·3 lies within 3e-9 of 1, so d = 3
// is accepted.
constexpr double kFractionTolerance = 1e-9;
// Vector bases and non-square matrices have no shortcut: their repeated
// products stop being computed beyond this exponent.
constexpr double kMaxExponentWithoutShortcut = 65535;

// Serves as the zero power of a square matrix and as the starting product of squaring.
Value Identity(int n) {
  Value out = Value::Shaped(n, n);
  for (int i = 1; i <= n; ++i) out.At(i, i) = 1;
  return out;
}

// Binary exponentiation, traced for n = 5 (binary 101): bit 1 makes result = base, then base
// becomes base²; bit 0 only squares base to base⁴; bit 1 makes result = base·base⁴. The final
// squaring is skipped because n is then 0. A stop request ends the loop with the partial product.
Value MatrixPowerBySquaring(Value base, std::uint64_t n, EvalContext& context) {
  Value result = Identity(base.Rows());
  while (n > 0 && !context.StopRequested()) {
    if (n & 1) result = Product(result, base, context);
    n >>= 1;
    if (n) base = Product(base, base, context);
  }
  return result;
}

}  // namespace

Value Divide(const Value& dividend, const Value& divisor, EvalContext& context) {
  if (!divisor.IsNumber()) {
    context.AddError(ValueToText(divisor, context) + u"不是数量，无法相除计算");
    return Value::Empty();
  }
  const double q = divisor.First();
  // Only an exact zero is refused; a tiny divisor may still give infinities in the cells.
  if (q == 0) {
    context.AddError(u"除数不能为0，不然无法计算。");
    return Value::Empty();
  }
  return dividend.Map([q](double e) { return e / q; });
}

Value Remainder(const Value& dividend, const Value& modulus, EvalContext& context) {
  if (!IsWhole(dividend.First())) {
    context.AddError(u"被取余数不能为非整数，不然无法计算。");
    return Value::Empty();
  }
  if (!modulus.IsNumber()) {
    context.AddError(ValueToText(modulus, context) + u"不是数量，无法取余计算");
    return Value::Empty();
  }
  const double m = modulus.First();
  if (!IsWhole(m)) {
    context.AddError(u"取余数不能为非整数，不然无法计算。");
    return Value::Empty();
  }
  if (m == 0) {
    context.AddError(u"取余数不能为0，不然无法计算。");
    return Value::Empty();
  }
  // fmod is exact at every magnitude; the remainder takes the sign of the
  // modulus (the quotient is floored), and a zero remainder is +0.
  return dividend.Map([m](double e) {
    double r = std::fmod(e, m);
    // fmod keeps the dividend's sign, so it is shifted onto the modulus's sign: fmod(-7, 3) = -1
    // becomes 2, and fmod(7, -3) = 1 becomes -2.
    if (r != 0 && (r < 0) != (m < 0)) r += m;
    // fmod(-6, 3) gives -0, which this turns into +0.
    return r == 0 ? 0.0 : r;
  });
}

Value Percent(const Value& x) {
  return x.Map([](double e) { return e / 100; });
}

Value PerMille(const Value& x) {
  return x.Map([](double e) { return e / 1000; });
}

double RealPower(double b, double n) {
  // A NaN base fails b < 0 too, so it goes straight to std::pow along with non-negative bases,
  // infinite and whole exponents.
  if (!(b < 0) || !std::isfinite(n) || IsWhole(n)) return std::pow(b, n);
  // A negative base: n read as k/d with the smallest odd d up to 99 takes
  // the real odd root, its sign that of (-1)^k.
  for (int d = 1; d <= kMaxOddRootDenominator; d += 2) {
    // Traced for b = -8, n = 2/3: d = 1 gives p ≈ 0.67, which is rejected. d = 3 gives p ≈ 2 and k
    // = 2, so the magnitude is 8^(2/3) = 4 and even k keeps it positive. For n = 1/2, every odd d
    // leaves p half-way between wholes, so the loop ends in NaN.
    const double p = n * d;
    const double k = std::round(p);
    if (std::fabs(p - k) <= kFractionTolerance * d) {
      const double magnitude = std::pow(-b, n);
      return std::fmod(k, 2.0) == 0 ? magnitude : -magnitude;
    }
  }
  return NAN;
}

Value Power(const Value& base, const Value& exponent, EvalContext& context) {
  if (base.IsEmpty() || exponent.IsEmpty()) return Value::Empty();
  switch (exponent.GetKind()) {
    case Kind::kVector:
      context.AddError(ValueToText(exponent, context) + u"是向量，不是实数，不能作为指数！");
      return Value::Empty();
    case Kind::kMatrix:
      context.AddError(ValueToText(exponent, context) + u"是矩阵，不是实数，不能作为指数！");
      return Value::Empty();
    case Kind::kArray:
      context.AddError(ValueToText(exponent, context) + u"是数组，不是实数，不能作为指数！");
      return Value::Empty();
    default:
      break;
  }
  const double n = exponent.First();
  const Kind kind = base.GetKind();
  if (kind == Kind::kNumber || kind == Kind::kArray) {
    Value out = base;
    for (std::size_t i = 0; i < base.Size(); ++i) {
      const double b = base.Cell(i);
      out.Cell(i) = RealPower(b, n);
      // A NaN is reported only when the base cell is negative; a NaN already in the base passes
      // through. The first such cell ends the whole power with the empty value.
      if (std::isnan(out.Cell(i)) && b < 0) {
        context.AddError(ValueToText(Value::Number(b), context) + u"是负数，它的" + ValueToText(exponent, context) +
                         u"次方不是实数，无法计算！");
        return Value::Empty();
      }
    }
    return out;
  }
  // Past this point the base is a vector or matrix, whose powers are repeated products, so only
  // whole exponents of zero or more make sense.
  if (!IsWhole(n) || n < 0) {
    context.AddError(ValueToText(exponent, context) +
             (kind == Kind::kVector ? u"是非正整数，不是正整数，不能作为指数！" : u"是非正整数，不是正整数，不能作为指数幂！"));
    return Value::Empty();
  }
  const bool square = kind == Kind::kMatrix && base.Rows() == base.Columns();
  // Zero power: a square matrix gives the identity, while a vector or non-square matrix falls to
  // the next line and comes back unchanged.
  if (n == 0 && square) return Identity(base.Rows());
  if (n <= 1) return base;
  // The upper bound keeps the cast to a 64-bit unsigned count in range; square matrices at or
  // above it fall through to the size refusal.
  if (square && n > kMaxRepeatedSteps && n < 0x1p63)
    return MatrixPowerBySquaring(base, static_cast<std::uint64_t>(n), context);
  if (n > kMaxExponentWithoutShortcut) {
    context.AddError(ValueToText(exponent, context) + u"太大了，不能作为向量或矩阵的指数！");
    return Value::Empty();
  }
  Value result = base;
  // n − 1 products: n = 3 gives base·base·base. A stop request leaves the partial product.
  const long steps = static_cast<long>(n) - 1;
  for (long i = 0; i < steps && !context.StopRequested(); ++i) result = Product(result, base, context);
  return result;
}

Value FactorialSign(const Value& x, EvalContext& context) {
  if (x.Rows() > 1 || x.Columns() > 1) {
    context.AddError(u"阶乘的对象必须是数字，" + ValueToText(x, context) + u"不是数字！");
    return Value::Empty();
  }
  const double v = x.First();
  // Infinity passes the wholeness test: +∞ reaches the overflow shortcut below, and −∞ is refused
  // as negative.
  if (!IsWhole(v) && !std::isinf(v)) {
    context.AddError(u"阶乘的对象必须是整数，" + ValueToText(x, context) + u"不是整数！");
    return Value::Empty();
  }
  if (v < 0) {
    context.AddError(u"阶乘的对象必须是正数，" + ValueToText(x, context) + u"不是正数！");
    return Value::Empty();
  }
  // From 171! on the product overflows; stop multiplying there.
  if (v > 170) return Value::Number(INFINITY);
  double result = 1;
  // For 0 and 1 the loop does not run and the result is 1.
  for (int k = 2; k <= static_cast<int>(v); ++k) result *= k;
  return Value::Number(result);
}

Value DegreeSign(const Value& x, EvalContext& context) {
  if (!x.IsNumber()) {
    // Unlike the other signs, a failure here returns the zero number rather than the empty value.
    context.AddError(u"角度符号前面的数据只能是数字，不能是向量、数组和矩阵，而+" + ValueToText(x, context) + u"不是数字数据！");
    return Value::Zero();
  }
  return Value::Number(x.First() * 0.017453292519943295);
}

Value SquareRootSign(const Value& x, EvalContext& context) {
  Value out = x;
  // Cells are visited row by row from 1. The first negative cell ends the walk with a message
  // worded for the value's kind. An array is one row, so its message uses only the column number.
  for (int r = 1; r <= x.Rows(); ++r)
    for (int c = 1; c <= x.Columns(); ++c) {
      const double e = x.At(r, c);
      if (e < 0) {
        const std::u16string t = FixedText(e, context);
        switch (x.GetKind()) {
          case Kind::kNumber:
            context.AddError(u"开平方符号不能求取小于0的开平方数字，" + t + u"小于0，故无法计算！");
            break;
          case Kind::kVector:
            context.AddError(u"开平方符号不能求取小于0的开平方项，向量的第" + DecimalText(r) + u"个分量" + t + u"小于0，故无法计算！");
            break;
          case Kind::kMatrix:
            context.AddError(u"开平方符号不能求取小于0的开平方项，矩阵的第" + DecimalText(r) + u"行第" + DecimalText(c) +
                     u"列的项" + t + u"小于0，故无法计算！");
            break;
          default:
            context.AddError(u"开平方符号不能求取小于0的开平方项，数组的第" + DecimalText(c) + u"项" + t + u"小于0，故无法计算！");
            break;
        }
        return Value::Zero();
      }
      out.At(r, c) = std::sqrt(e);
    }
  return out;
}

}  // namespace zuvo
