#include "library/applied/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <string>

#include "base/context.h"
#include "library/calls.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

struct Generator {
  std::mutex lock;
  std::mt19937_64 engine{static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

constexpr double kTwoTo63 = 9223372036854775808.0;

// A uniform 64-bit whole number from -2^63 to 2^63 - 1, as the largest double
// not above it (rounding to nearest could reach 2^63, outside the range).
double RandomWhole64() {
  const auto n = static_cast<std::int64_t>(RandomBits());  // modular since C++20
  const double d = static_cast<double>(n);
  if (d >= kTwoTo63) return std::nextafter(kTwoTo63, 0.0);
  if (static_cast<std::int64_t>(d) > n) return std::nextafter(d, -kTwoTo63);
  return d;
}

enum class NumberType { kWhole, kReal, kUnknown };
NumberType TypeOf(std::u16string_view type) {
  if (type == u"整数") return NumberType::kWhole;
  if (type == u"实数") return NumberType::kReal;
  return NumberType::kUnknown;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  Generator& g = TheGenerator();
  std::lock_guard<std::mutex> hold(g.lock);
  g.engine.seed(seed);
}

std::uint64_t RandomBits() {
  Generator& g = TheGenerator();
  std::lock_guard<std::mutex> hold(g.lock);
  return g.engine();
}

double RandomUnit() { return std::ldexp(static_cast<double>(RandomBits() >> 11), -53); }

Value RandomFill(int columns, int rows, std::u16string_view type, EvalContext& context) {
  const NumberType kind = TypeOf(type);
  if (kind == NumberType::kUnknown) {
    context.AddError(u"随机数(数的类型/长,宽,数的类型)的数的类型既不是整数也不是实数，故无法计算！");
    return Value::Zero();
  }
  Value out = Value::Shaped(rows, columns);
  for (std::size_t i = 0; i < out.Size(); ++i)
    out.Cell(i) = kind == NumberType::kWhole ? RandomWhole64()
                                             : RandomUnit() * (2 * kTwoTo63) - kTwoTo63;
  return out;
}

Value RandomFillRange(int columns, int rows, double least, double greatest,
                      std::u16string_view type, EvalContext& context) {
  const NumberType kind = TypeOf(type);
  if (kind == NumberType::kUnknown) {
    context.AddError(u"随机数(长,宽,最小数,最大数,数的类型)的数的类型既不是整数也不是实数，故无法计算！");
    return Value::Zero();
  }
  // The bounds may come in either order.
  if (greatest < least) std::swap(least, greatest);
  Value out = Value::Shaped(rows, columns);
  if (kind == NumberType::kWhole) {
    // Every whole number from the least to the greatest one within the
    // bounds, each as likely as the others.
    const double low = std::ceil(least), high = std::floor(greatest);
    if (!(low <= high)) {
      context.AddError(u"随机数(长,宽,最小数,最大数,整数或实数)的最小数和最大数之间没有整数，故无法计算！");
      return Value::Zero();
    }
    const double count = high - low + 1;
    for (std::size_t i = 0; i < out.Size(); ++i) {
      const double r = RandomUnit();
      // A count past the double range is blended from the two ends instead.
      const double v = std::isfinite(count) ? std::floor(r * count) + low : std::floor(low * (1 - r) + high * r);
      out.Cell(i) = std::min(std::max(v, low), high);
    }
    return out;
  }
  // Real numbers fill [least, greatest).
  const double span = greatest - least;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    const double r = RandomUnit();
    double v = std::isfinite(span) ? r * span + least : least * (1 - r) + greatest * r;
    // Rounding can land exactly on the open end; stay below it.
    if (least < greatest && v >= greatest) v = std::nextafter(greatest, least);
    out.Cell(i) = v;
  }
  return out;
}

// Adapter: one argument (the type), three (长, 宽, the type) or five (长, 宽,
// 最小数, 最大数, the type), all as raw texts; the numbers are read as
// expressions.
// 长 is the number of columns and 宽 the number of rows.
namespace {

// Reads an argument as an expression; a reading that adds its own messages
// fails the call.
bool Read(const std::u16string& text, EvalContext& context, Value& out) {
  const std::size_t before = context.ErrorCount();
  out = context.Reader().ReadOperators(text, context);
  return context.ErrorCount() == before;
}

// 长 or 宽: a whole number from 1 to 100.
bool SizeHolds(const Value& v, int k, const std::u16string& head, EvalContext& context) {
  const double x = v.First();
  if (!v.IsNumber() || !IsWhole(x) || x <= 0) {
    context.AddError(head + u"的第" + DecimalText(k) + u"个参数" + ValueToText(v, context) +
             u"不是正整数，故无法计算！");
    return false;
  }
  if (x > kMaxDim) {
    context.AddError(head + u"的第" + DecimalText(k) + u"个参数" + ValueToText(v, context) +
             u"大于100，结果最多只能有100行100列，故无法计算！");
    return false;
  }
  return true;
}

}  // namespace

std::optional<Value> CallRandom(const CallArgs& args) {
  EvalContext& context = args.context;
  const std::size_t count = args.texts.size();
  if (count == 1) return RandomFill(1, 1, args.texts[0], context);
  if (count == 3) {
    const std::u16string head = u"随机数(长,宽,整数或实数)";
    Value size[2];
    bool ok = true;
    for (int k = 0; k < 2; ++k)
      if (Read(args.texts[k], context, size[k]))
        ok = SizeHolds(size[k], k + 1, head, context) && ok;
      else
        ok = false;
    if (!ok) return std::nullopt;
    return RandomFill(static_cast<int>(size[0].First()), static_cast<int>(size[1].First()),
                      args.texts[2], context);
  }
  if (count == 5) {
    const std::u16string head = u"随机数(长,宽,最小数,最大数,整数或实数)";
    Value v[4];
    bool read = true, numbers = true;
    for (int k = 0; k < 4; ++k) {
      if (!Read(args.texts[k], context, v[k])) {
        read = false;
        continue;
      }
      if (!v[k].IsNumber()) {
        context.AddError(head + u"的第" + DecimalText(k + 1) + u"个参数" + ValueToText(v[k], context) +
                 u"不是数字，故无法计算！");
        numbers = false;
      }
    }
    if (!read || !numbers) return std::nullopt;
    bool ok = SizeHolds(v[0], 1, head, context);
    ok = SizeHolds(v[1], 2, head, context) && ok;
    if (!ok) return std::nullopt;
    return RandomFillRange(static_cast<int>(v[0].First()), static_cast<int>(v[1].First()),
                           v[2].First(), v[3].First(), args.texts[4], context);
  }
  return std::nullopt;
}

}  // namespace zuvo
