/*
 * Computes the gcd and lcm of whole numbers, given either as separate number arguments or as the
 * items of one array. Each form first checks that every value is a whole number of magnitude at
 * most 2^53. It then casts the magnitudes to 64-bit unsigned integers and reduces them by Euclid's
 * algorithm. The lcm also refuses results above 2^53, so converting back to double stays exact.
 * Dispatch sends one array argument to the array form and anything else to the list form. The Call
 * functions bind Dispatch to each operation.
 */
#include "library/core/divisors.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/context.h"
#include "library/calls.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

using Whole = std::uint64_t;
constexpr Whole kLimit = Whole{1} << 53;
const std::u16string kLimitText = u"9007199254740992";

// Inclusive, so 2^53 itself is accepted.
bool InRange(double x) { return std::fabs(x) <= kLargestExactWhole; }

// Gcd(12, 18): 12 % 18 = 12 gives (18, 12), then (12, 6), then (6, 0), returning 6. With a = 0,
// the first step swaps in b, so Gcd(0, b) = b.
Whole Gcd(Whole a, Whole b) {
  while (b != 0) {
    const Whole r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Whole GcdOf(const std::vector<double>& values) {
  Whole g = 0;
  // Starting at 0 makes the first magnitude the initial gcd; an empty list gives 0.
  for (double v : values) g = Gcd(g, static_cast<Whole>(std::fabs(v)));
  return g;
}

// The lcm, or nothing when it exceeds 2^53.
std::optional<Whole> LcmOf(const std::vector<double>& values) {
  // Starts at 1, so an empty list gives 1. Each step multiplies by a / gcd(l, a), which makes l
  // the lcm so far: for {4, 6}, l = 4, then the step is 6 / 2 = 3 and l = 12. Testing l > kLimit /
  // step detects l·step > kLimit without overflowing. A zero returns 0 at once, before later
  // values are examined.
  Whole l = 1;
  for (double v : values) {
    const Whole a = static_cast<Whole>(std::fabs(v));
    if (a == 0) return 0;
    const Whole step = a / Gcd(l, a);
    if (l > kLimit / step) return std::nullopt;
    l *= step;
  }
  return l;
}

// An array item rounded down, in decimal digits, for messages.
std::u16string FloorText(double x) {
  // The bound keeps the cast to long long in range; larger or non-finite values are written with
  // no decimals by FixedText.
  const double f = std::floor(x);
  if (std::isfinite(f) && std::fabs(f) < 9.2e18) return DecimalText(static_cast<long long>(f));
  return FixedText(f, 0);
}

// The number arguments of a list form, or nothing after the message for the
// first argument that fails.
struct ListWords {
  // The argument's text goes between a head and a tail; the not-whole message reuses
  // not_number_head with its own tail.
  const char16_t* not_number_head;
  const char16_t* not_number_tail;
  const char16_t* not_whole_tail;
  const char16_t* too_large_head;
  const char16_t* too_large_tail;
};

constexpr ListWords kGcdList{
    u"最大公约数(x1,...,xn)的参数必须都是整数，而", u"不是整数，所以无法计算！",
    u"是实数不是整数，所以无法计算！",
    u"最大公约数(x1,...,xn)的参数的绝对值不能超过9007199254740992，而",
    u"超出了这个范围，所以无法计算！"};
constexpr ListWords kLcmList{
    u"最小公倍数(x1,...,xn)的所有参数必须为整数，而", u"不是整数，无法计算！",
    u"是实数不是整数，无法计算！",
    u"最小公倍数(x1,...,xn)的所有参数的绝对值不能超过9007199254740992，而",
    u"超出了这个范围，无法计算！"};

// Checks run in the order kind, wholeness, magnitude, and stop at the first failing argument with
// a message naming it. An empty list yields an empty vector.
std::optional<std::vector<double>> ListNumbers(const std::vector<Value>& values,
                                               const ListWords& w, EvalContext& context) {
  std::vector<double> numbers;
  for (const Value& v : values) {
    const std::u16string t = ValueToText(v, context);
    if (v.GetKind() != Kind::kNumber) {
      context.AddError(w.not_number_head + t + w.not_number_tail);
      return std::nullopt;
    }
    if (!IsWhole(v.First())) {
      context.AddError(w.not_number_head + t + w.not_whole_tail);
      return std::nullopt;
    }
    if (!InRange(v.First())) {
      context.AddError(w.too_large_head + t + w.too_large_tail);
      return std::nullopt;
    }
    numbers.push_back(v.First());
  }
  return numbers;
}

std::vector<double> ItemsOf(const Value& x) {
  std::vector<double> items(x.Size());
  for (std::size_t i = 0; i < x.Size(); ++i) items[i] = x.Cell(i);
  return items;
}

std::optional<Value> Dispatch(const CallArgs& args, Value (*list)(const std::vector<Value>&, EvalContext&),
                              Value (*array)(const Value&, EvalContext&)) {
  // With no arguments there is no result and no message.
  if (args.values.empty()) return std::nullopt;
  // An array among several arguments goes to the list form, which refuses it as not a number.
  if (args.values.size() == 1 && args.values[0].GetKind() == Kind::kArray)
    return array(args.values[0], args.context);
  return list(args.values, args.context);
}

}  // namespace

Value GreatestCommonDivisor(const std::vector<Value>& values, EvalContext& context) {
  const auto numbers = ListNumbers(values, kGcdList, context);
  if (!numbers) return Value::Zero();
  return Value::Number(static_cast<double>(GcdOf(*numbers)));
}

Value LeastCommonMultiple(const std::vector<Value>& values, EvalContext& context) {
  const auto numbers = ListNumbers(values, kLcmList, context);
  if (!numbers) return Value::Zero();
  const auto lcm = LcmOf(*numbers);
  if (!lcm) {
    context.AddError(u"最小公倍数(x1,...,xn)的结果超过了" + kLimitText + u"，无法精确计算！");
    return Value::Zero();
  }
  return Value::Number(static_cast<double>(*lcm));
}

Value GreatestCommonDivisorOfArray(const Value& x, EvalContext& context) {
  if (x.GetKind() != Kind::kArray) {
    context.AddError(u"最大公约数({...})输入的参数" + ValueToText(x, context) + u"不为数组，无法进行计算！");
    return Value::Zero();
  }
  const std::vector<double> items = ItemsOf(x);
  for (double item : items) {
    // The message names the item rounded down, so 2.5 appears as 2.
    if (!IsWhole(item)) {
      context.AddError(u"最大公约数({...})数组的项" + FloorText(item) + u"不为整数，无法计算数组的最大公约数！");
      return Value::Zero();
    }
    if (!InRange(item)) {
      context.AddError(u"最大公约数({...})数组的项" + FloorText(item) + u"的绝对值超过了" + kLimitText +
               u"，无法计算数组的最大公约数！");
      return Value::Zero();
    }
  }
  return Value::Number(static_cast<double>(GcdOf(items)));
}

Value LeastCommonMultipleOfArray(const Value& x, EvalContext& context) {
  if (x.GetKind() != Kind::kArray) {
    context.AddError(u"最小公倍数({...})输入的参数" + ValueToText(x, context) +
             u"不为数组，所以无法进行计算！");
    return Value::Zero();
  }
  const std::vector<double> items = ItemsOf(x);
  for (double item : items) {
    if (!IsWhole(item)) {
      // The lcm array messages quote the whole array rather than the failing item.
      context.AddError(u"最小公倍数({...})数组的项" + ValueToText(x, context) +
               u"是实数不是整数，无法进行计算！");
      return Value::Zero();
    }
    if (!InRange(item)) {
      context.AddError(u"最小公倍数({...})数组的项" + ValueToText(x, context) + u"中有绝对值超过" +
               kLimitText + u"的数，无法进行计算！");
      return Value::Zero();
    }
  }
  // Items were checked above, so only an lcm above 2^53 fails here; a zero item gives 0.
  const auto lcm = LcmOf(items);
  if (!lcm) {
    context.AddError(u"最小公倍数({...})的结果超过了" + kLimitText + u"，无法精确计算！");
    return Value::Zero();
  }
  return Value::Number(static_cast<double>(*lcm));
}

// Both operations share Dispatch, so an empty call gives no value for either.
std::optional<Value> CallGreatestCommonDivisor(const CallArgs& args) {
  return Dispatch(args, GreatestCommonDivisor, GreatestCommonDivisorOfArray);
}
std::optional<Value> CallLeastCommonMultiple(const CallArgs& args) {
  return Dispatch(args, LeastCommonMultiple, LeastCommonMultipleOfArray);
}

}  // namespace zuvo
