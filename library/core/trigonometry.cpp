/*
 * Evaluates circular and hyperbolic functions of a number, the same functions of the angle between
 * two vectors, and twelve inverse functions. It reports problems through the context and returns
 * the empty value on refusal. For circular functions Trig first asks QuarterTurn whether the
 * argument lies within a few ulp of a multiple of π/2; if so, ExactAtQuarterTurn gives the exact
 * value or the point is refused as a pole, and otherwise Apply calls the library. InverseTrig
 * checks the argument against DomainOf before calling ApplyInverse, and the macro-made Call
 * functions turn an argument list into these calls.
 */
#include "library/core/trigonometry.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "base/context.h"
#include "library/calls.h"
#include "library/core/arithmetic.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// The cotangent, secant and cosecant forms, circular and hyperbolic, are reciprocals of library
// results, so a zero denominator gives an infinity here. For the circular forms, Trig's
// quarter-turn check reports such points first.
double Apply(TrigFunction f, double x) {
  switch (f) {
    case TrigFunction::kSine: return std::sin(x);
    case TrigFunction::kCosine: return std::cos(x);
    case TrigFunction::kTangent: return std::tan(x);
    case TrigFunction::kCotangent: return 1.0 / std::tan(x);
    case TrigFunction::kSecant: return 1.0 / std::cos(x);
    case TrigFunction::kCosecant: return 1.0 / std::sin(x);
    case TrigFunction::kHyperbolicSine: return std::sinh(x);
    case TrigFunction::kHyperbolicCosine: return std::cosh(x);
    case TrigFunction::kHyperbolicTangent: return std::tanh(x);
    case TrigFunction::kHyperbolicCotangent: return 1.0 / std::tanh(x);
    case TrigFunction::kHyperbolicSecant: return 1.0 / std::cosh(x);
    case TrigFunction::kHyperbolicCosecant: return 1.0 / std::sinh(x);
  }
  return std::nan("");
}

// Within this many ulp(x) of a multiple k·π/2 the circular functions take
// their exact values there.
constexpr double kPoleUlps = 4;
// π/2 as the sum of two doubles, so that k·π/2 - x is exact enough.
constexpr double kHalfPiHigh = 1.5707963267948966;
constexpr double kHalfPiLow = 6.123233995736766e-17;

// Picks the six functions that get the quarter-turn check; the hyperbolic ones go straight to
// Apply.
bool IsCircular(TrigFunction f) {
  switch (f) {
    case TrigFunction::kSine:
    case TrigFunction::kCosine:
    case TrigFunction::kTangent:
    case TrigFunction::kCotangent:
    case TrigFunction::kSecant:
    case TrigFunction::kCosecant:
      return true;
    default:
      return false;
  }
}

// The multiple k of π/2 that x stands for (k mod 4 in 0..3), when x is
// within kPoleUlps ulp(x) of k·π/2. Beyond 2^52 quarter turns k itself is no
// longer known exactly, and the library functions are used.
std::optional<int> QuarterTurn(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // k is the nearest multiple of π/2: x = kHalfPiHigh gives k = 1, and x = -kHalfPiHigh gives -1.
  const double k = std::round(x / kHalfPiHigh);
  if (std::fabs(k) >= 0x1p52) return std::nullopt;
  // fma forms k·high − x with a single rounding, and adding k·low accounts for the part of π/2
  // that high leaves out, so the distance is measured from the true k·π/2. For x = kHalfPiHigh the
  // distance is kHalfPiLow, well within 4 ulp of x.
  const double distance = std::fabs(std::fma(k, kHalfPiHigh, -x) + k * kHalfPiLow);
  const double a = std::fabs(x);
  // ulp is the gap to the next double above |x|. For x = 0 it is the smallest subnormal and the
  // distance 0 still passes, so sine and cosine of 0 come out exactly 0 and 1.
  const double ulp = std::nextafter(a, INFINITY) - a;
  // Written as a negated ≤ so that a NaN distance also gives nothing.
  if (!(distance <= kPoleUlps * ulp)) return std::nullopt;
  // fmod keeps the sign of k, so negative multiples are moved into 0..3: k = -1 gives m = 3, the
  // quarter turn of -π/2, whose sine is -1.
  const double m = std::fmod(k, 4.0);
  return static_cast<int>(m < 0 ? m + 4 : m);
}

// The exact value of a circular function at k·π/2 (m = k mod 4), or nothing
// at a point where it is not defined.
std::optional<double> ExactAtQuarterTurn(TrigFunction f, int m) {
  // Indexed by m, which must lie in 0..3; entry m is the value at m quarter turns.
  static constexpr double kSine[] = {0, 1, 0, -1};
  static constexpr double kCosine[] = {1, 0, -1, 0};
  // At odd m the cosine is 0, so tangent and secant have poles there and cotangent is 0. At even m
  // the sine is 0, so cotangent and cosecant have poles.
  const bool odd = m % 2 == 1;
  switch (f) {
    case TrigFunction::kSine: return kSine[m];
    case TrigFunction::kCosine: return kCosine[m];
    case TrigFunction::kTangent: return odd ? std::nullopt : std::optional<double>(0.0);
    case TrigFunction::kCotangent: return odd ? std::optional<double>(0.0) : std::nullopt;
    case TrigFunction::kSecant: return odd ? std::nullopt : std::optional<double>(kCosine[m]);
    case TrigFunction::kCosecant: return odd ? std::optional<double>(kSine[m]) : std::nullopt;
    default: return std::nullopt;
  }
}

// Accepted arguments of the inverse functions and the text that follows the
// argument when it is refused.
struct Domain {
  bool (*accepts)(double);
  // Appended to "参数x=" and the argument's text in InverseTrig's message.
  const char16_t* refusal;
};

bool All(double) { return true; }
bool MinusOneToOne(double x) { return x >= -1.0 && x <= 1.0; }
// Both bounds are inclusive, so ±1 pass: the arc secant of 1 is acos(1) = 0, and the inverse
// hyperbolic cotangent of 1 is atanh(1), an infinity.
bool OutsideMinusOneToOne(double x) { return x <= -1.0 || x >= 1.0; }
bool AtLeastOne(double x) { return x >= 1.0; }
bool AboveZeroUpToOne(double x) { return x > 0.0 && x <= 1.0; }
// NaN passes, since NaN != 0 is true, and All passes it too; the interval tests refuse it.
bool NotZero(double x) { return x != 0.0; }

Domain DomainOf(InverseTrigFunction f) {
  switch (f) {
    case InverseTrigFunction::kArcSine:
    case InverseTrigFunction::kArcCosine:
    case InverseTrigFunction::kInverseHyperbolicTangent:
      return {MinusOneToOne, u"必须在-1到1之间！"};
    case InverseTrigFunction::kArcSecant:
    case InverseTrigFunction::kArcCosecant:
      return {OutsideMinusOneToOne, u"必须在大于1或者小于-1之间！"};
    case InverseTrigFunction::kInverseHyperbolicCotangent:
      return {OutsideMinusOneToOne, u"必须大于1或者小于-1！"};
    case InverseTrigFunction::kInverseHyperbolicCosine:
      return {AtLeastOne, u"必须大于等于1！"};
    case InverseTrigFunction::kInverseHyperbolicSecant:
      return {AboveZeroUpToOne, u"必须大于0小于等于1！"};
    case InverseTrigFunction::kInverseHyperbolicCosecant:
      return {NotZero, u"不能为0！"};
    case InverseTrigFunction::kArcTangent:
    case InverseTrigFunction::kArcCotangent:
    case InverseTrigFunction::kInverseHyperbolicSine:
      break;
  }
  // Arc tangent, arc cotangent and inverse hyperbolic sine accept every number, so their empty
  // refusal text is never shown.
  return {All, u""};
}

// The inverse hyperbolic functions use the library's accurate forms, which
// keep full precision for negative and large arguments where the logarithm
// formulas cancel or overflow.
double ApplyInverse(InverseTrigFunction f, double x) {
  switch (f) {
    case InverseTrigFunction::kArcSine: return std::asin(x);
    case InverseTrigFunction::kArcCosine: return std::acos(x);
    case InverseTrigFunction::kArcTangent: return std::atan(x);
    case InverseTrigFunction::kArcCotangent:
      // Near 0 the reciprocal is avoided and π/2 is returned outright, for either sign. Otherwise
      // the result is atan(1/x), so a negative x gives a value between -π/2 and 0: x = -1 gives
      // -π/4.
      return std::fabs(x) <= 1e-12 ? std::numbers::pi / 2 : std::atan(1.0 / x);
    // The reciprocal forms rest on the domain check: with |x| ≥ 1, 1/x lies in [-1, 1].
    case InverseTrigFunction::kArcSecant: return std::acos(1.0 / x);
    case InverseTrigFunction::kArcCosecant: return std::asin(1.0 / x);
    case InverseTrigFunction::kInverseHyperbolicSine: return std::asinh(x);
    case InverseTrigFunction::kInverseHyperbolicCosine: return std::acosh(x);
    // ±1 give the infinities of the poles.
    case InverseTrigFunction::kInverseHyperbolicTangent: return std::atanh(x);
    case InverseTrigFunction::kInverseHyperbolicCotangent: return std::atanh(1.0 / x);
    // With x in (0, 1], 1/x is at least 1, which is where acosh is defined.
    case InverseTrigFunction::kInverseHyperbolicSecant: return std::acosh(1.0 / x);
    case InverseTrigFunction::kInverseHyperbolicCosecant: return std::asinh(1.0 / x);
  }
  return std::nan("");
}

void ReportNotNumber(std::u16string_view name, const Value& x, EvalContext& context) {
  std::u16string m = u"参数x=" + ValueToText(x, context) + u"不为数字，需要注意的是";
  m += name;
  m += u"(x)的参数必须为数字，不能是向量或者矩阵！";
  context.AddError(m);
}

std::optional<Value> CallTrig(TrigFunction f, const CallArgs& args) {
  // Two or more arguments choose the vector form on the first two and leave any others unused. One
  // argument chooses the number form, and with none at() throws std::out_of_range.
  if (args.values.size() >= 2) return TrigAngle(f, args.values[0], args.values[1], args.context);
  return Trig(f, args.values.at(0), args.context);
}

std::optional<Value> CallInverseTrig(InverseTrigFunction f, const CallArgs& args) {
  return InverseTrig(f, args.values.at(0), args.context);
}

}  // namespace

std::u16string_view TrigName(TrigFunction f) {
  switch (f) {
    case TrigFunction::kSine: return u"正弦";
    case TrigFunction::kCosine: return u"余弦";
    case TrigFunction::kTangent: return u"正切";
    case TrigFunction::kCotangent: return u"余切";
    case TrigFunction::kSecant: return u"正割";
    case TrigFunction::kCosecant: return u"余割";
    case TrigFunction::kHyperbolicSine: return u"双曲正弦";
    case TrigFunction::kHyperbolicCosine: return u"双曲余弦";
    case TrigFunction::kHyperbolicTangent: return u"双曲正切";
    case TrigFunction::kHyperbolicCotangent: return u"双曲余切";
    case TrigFunction::kHyperbolicSecant: return u"双曲正割";
    case TrigFunction::kHyperbolicCosecant: return u"双曲余割";
  }
  return u"";
}

std::u16string_view InverseTrigName(InverseTrigFunction f) {
  switch (f) {
    case InverseTrigFunction::kArcSine: return u"反正弦";
    case InverseTrigFunction::kArcCosine: return u"反余弦";
    case InverseTrigFunction::kArcTangent: return u"反正切";
    case InverseTrigFunction::kArcCotangent: return u"反余切";
    case InverseTrigFunction::kArcSecant: return u"反正割";
    case InverseTrigFunction::kArcCosecant: return u"反余割";
    case InverseTrigFunction::kInverseHyperbolicSine: return u"反双曲正弦";
    case InverseTrigFunction::kInverseHyperbolicCosine: return u"反双曲余弦";
    case InverseTrigFunction::kInverseHyperbolicTangent: return u"反双曲正切";
    case InverseTrigFunction::kInverseHyperbolicCotangent: return u"反双曲余切";
    case InverseTrigFunction::kInverseHyperbolicSecant: return u"反双曲正割";
    case InverseTrigFunction::kInverseHyperbolicCosecant: return u"反双曲余割";
  }
  return u"";
}

Value Trig(TrigFunction f, const Value& x, EvalContext& context) {
  if (x.GetKind() != Kind::kNumber) {
    ReportNotNumber(TrigName(f), x, context);
    return Value::Empty();
  }
  if (IsCircular(f)) {
    if (const std::optional<int> m = QuarterTurn(x.First())) {
      if (const std::optional<double> exact = ExactAtQuarterTurn(f, *m)) return Value::Number(*exact);
      // At a pole, such as tangent at π/2, the function reports that it is undefined rather than
      // returning a huge finite value.
      context.AddError(std::u16string(TrigName(f)) + u"(x)在x=" + ValueToText(x, context) + u"处没有定义，无法计算！");
      return Value::Empty();
    }
  }
  return Value::Number(Apply(f, x.First()));
}

Value TrigAngle(TrigFunction f, const Value& x1, const Value& x2, EvalContext& context) {
  const bool v1 = x1.GetKind() == Kind::kVector;
  const bool v2 = x2.GetKind() == Kind::kVector;
  if (!v1 || !v2) {
    std::u16string m;
    // One message names whichever argument is not a vector, or both when neither is.
    if (!v1 && !v2)
      m = u"参数x1=" + ValueToText(x1, context) + u"和参数x2=" + ValueToText(x2, context) +
          u"都不为向量，";
    else if (!v1)
      m = u"参数x1=" + ValueToText(x1, context) + u"不为向量，";
    else
      m = u"参数x2=" + ValueToText(x2, context) + u"不为向量，";
    m += u"需要注意的是";
    m += TrigName(f);
    m += u"(x1,x2)的两个参数必须为向量，不能是数字或者矩阵！";
    context.AddError(m);
    return Value::Empty();
  }
  // Vectors of different sizes make the dot product report; its empty result
  // reads as 0, so the angle is taken as a right angle.
  const double dot = DotProduct(x1, x2, context).First();
  // q is cos θ. A zero-length vector makes the denominator 0, so q is not finite.
  const double q =
      dot / (VectorLength(x1, context).First() * VectorLength(x2, context).First());
  // Cosine returns q itself. The other functions apply f to θ = acos(q) through Apply, without the
  // quarter-turn check that Trig makes.
  if (f == TrigFunction::kCosine) return Value::Number(q);
  return Value::Number(Apply(f, std::acos(q)));
}

Value InverseTrig(InverseTrigFunction f, const Value& x, EvalContext& context) {
  if (x.GetKind() != Kind::kNumber) {
    ReportNotNumber(InverseTrigName(f), x, context);
    return Value::Empty();
  }
  const Domain domain = DomainOf(f);
  if (!domain.accepts(x.First())) {
    context.AddError(u"参数x=" + ValueToText(x, context) + domain.refusal);
    return Value::Empty();
  }
  return Value::Number(ApplyInverse(f, x.First()));
}

// Each use defines one call function that fixes its TrigFunction and forwards to CallTrig; the
// inverse macro below does the same for CallInverseTrig.
#define ZUVO_TRIG_CALL(Call, F) \
  std::optional<Value> Call(const CallArgs& args) { return CallTrig(TrigFunction::F, args); }
ZUVO_TRIG_CALL(CallSine, kSine)
ZUVO_TRIG_CALL(CallCosine, kCosine)
ZUVO_TRIG_CALL(CallTangent, kTangent)
ZUVO_TRIG_CALL(CallCotangent, kCotangent)
ZUVO_TRIG_CALL(CallSecant, kSecant)
ZUVO_TRIG_CALL(CallCosecant, kCosecant)
ZUVO_TRIG_CALL(CallHyperbolicSine, kHyperbolicSine)
ZUVO_TRIG_CALL(CallHyperbolicCosine, kHyperbolicCosine)
ZUVO_TRIG_CALL(CallHyperbolicTangent, kHyperbolicTangent)
ZUVO_TRIG_CALL(CallHyperbolicCotangent, kHyperbolicCotangent)
ZUVO_TRIG_CALL(CallHyperbolicSecant, kHyperbolicSecant)
ZUVO_TRIG_CALL(CallHyperbolicCosecant, kHyperbolicCosecant)
#undef ZUVO_TRIG_CALL

#define ZUVO_INVERSE_CALL(Call, F) \
  std::optional<Value> Call(const CallArgs& args) { return CallInverseTrig(InverseTrigFunction::F, args); }
ZUVO_INVERSE_CALL(CallArcSine, kArcSine)
ZUVO_INVERSE_CALL(CallArcCosine, kArcCosine)
ZUVO_INVERSE_CALL(CallArcTangent, kArcTangent)
ZUVO_INVERSE_CALL(CallArcCotangent, kArcCotangent)
ZUVO_INVERSE_CALL(CallArcSecant, kArcSecant)
ZUVO_INVERSE_CALL(CallArcCosecant, kArcCosecant)
ZUVO_INVERSE_CALL(CallInverseHyperbolicSine, kInverseHyperbolicSine)
ZUVO_INVERSE_CALL(CallInverseHyperbolicCosine, kInverseHyperbolicCosine)
ZUVO_INVERSE_CALL(CallInverseHyperbolicTangent, kInverseHyperbolicTangent)
ZUVO_INVERSE_CALL(CallInverseHyperbolicCotangent, kInverseHyperbolicCotangent)
ZUVO_INVERSE_CALL(CallInverseHyperbolicSecant, kInverseHyperbolicSecant)
ZUVO_INVERSE_CALL(CallInverseHyperbolicCosecant, kInverseHyperbolicCosecant)
#undef ZUVO_INVERSE_CALL

}  // namespace zuvo
