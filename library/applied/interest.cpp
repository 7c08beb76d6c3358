/*
 * Computes 单利, 复利 and 折扣 and adapts them to CallArgs. CallSimpleInterest and CallCompoundInterest
 * share CallInterest, which tests that 利率 and 计息期数 are numbers and passes on their first cells.
 * The operations then test both for positivity through RateAndPeriodsHold, build one growth factor
 * and map it over every principal element. Discount needs two values of one shape and walks their
 * cells in order, stopping at the first failing pair. Every failure writes a message into the
 * EvalContext.
 */
#include "library/applied/interest.h"

#include <string>

#include "base/context.h"
#include "library/calls.h"
#include "library/core/division_power.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// The rate and period tests of 单利 and 复利; name is the function's name.
bool RateAndPeriodsHold(const std::u16string& name, double rate, double periods, EvalContext& context) {
  bool ok = true;
  // Both tests run before returning, so a bad rate and a bad period count report two messages; the
  // negated form also rejects NaN.
  if (!(rate > 0)) {
    context.AddError(name + u"(本金,利率,计息期数)的第二个参数利率不为正数,故无法计算！");
    ok = false;
  }
  if (!(periods > 0)) {
    context.AddError(name + u"(本金,利率,计息期数)的第三个参数计息期数不为正数,故无法计算！");
    ok = false;
  }
  return ok;
}

}  // namespace

Value SimpleInterest(const Value& principal, double rate, double periods, EvalContext& context) {
  if (!RateAndPeriodsHold(u"单利", rate, periods, context)) return Value::Empty();
  // Example: rate 0.05 and 3 periods give factor 1.15, so a principal of 1000 becomes 1150.
  const double factor = rate * periods + 1;
  return principal.Map([factor](double p) { return p * factor; });
}

Value CompoundInterest(const Value& principal, double rate, double periods, EvalContext& context) {
  if (!RateAndPeriodsHold(u"复利", rate, periods, context)) return Value::Empty();
  // Example: rate 0.05 and 3 periods give 1.05^3 = 1.157625, so 1000 becomes 1157.625.
  const double factor = RealPower(rate + 1, periods);
  return principal.Map([factor](double p) { return p * factor; });
}

Value Discount(const Value& base, const Value& current, EvalContext& context) {
  const std::u16string head = u"折扣(原值,现值)的";
  if (base.Rows() != current.Rows() || base.Columns() != current.Columns()) {
    context.AddError(u"折扣(原值,现值)中的原值" + ValueToText(base, context) + u"与现值" +
             ValueToText(current, context) + u"不符合计算折扣的要求，无法计算折扣！");
    return Value::Empty();
  }
  // Copying base keeps its kind and shape; each cell is then overwritten by its rate.
  Value out = base;
  for (std::size_t i = 0; i < base.Size(); ++i) {
    const double o = base.Cell(i), k = current.Cell(i);
    if (o > 0 && k > 0) {
      const double rate = (o - k) / o;
      // With both elements positive, the rate is below 0 only when the current value exceeds the
      // base. Base 80 and current 60 give 0.25, while base 50 and current 60 give -0.2 and stop
      // the whole call.
      if (rate < 0 || rate > 1) {
        context.AddError(u"折扣(原值,现值)的计算结果必须在0到1之间！");
        return Value::Empty();
      }
      out.Cell(i) = rate;
      continue;
    }
    // A number is written whole (negative ones in parentheses); an element
    // of another kind with its place.
    std::u16string base_text, current_text;
    if (base.IsNumber()) {
      base_text = ValueToText(base, context);
      current_text = ValueToText(current, context);
    } else {
      const auto columns = static_cast<std::size_t>(base.Columns());
      // Cells run row by row: with 3 columns, cell 5 is row 2, column 3.
      const auto row = static_cast<long long>(i / columns) + 1;
      const auto column = static_cast<long long>(i % columns) + 1;
      std::u16string place;
      switch (base.GetKind()) {
        case Kind::kVector: place = u"向量的第" + DecimalText(row) + u"个分量"; break;
        case Kind::kArray: place = u"数组的第" + DecimalText(column) + u"个项"; break;
        default: place = u"矩阵的第" + DecimalText(row) + u"行第" + DecimalText(column) + u"列";
      }
      base_text = place + FixedText(o, context);
      current_text = place + FixedText(k, context);
    }
    if (!(o > 0) && !(k > 0))
      context.AddError(head + u"原值" + base_text + u"和现值" + current_text + u"都不是正数，故无法计算！");
    else if (!(o > 0))
      context.AddError(head + u"原值" + base_text + u"不是正数，故无法计算！");
    else
      context.AddError(head + u"现值" + current_text + u"不是正数，故无法计算！");
    return Value::Empty();
  }
  return out;
}

// Adapters: the dispatch tests that 利率 and 计息期数 are numbers.
namespace {
std::optional<Value> CallInterest(const CallArgs& args, const std::u16string& rate_message,
                                  const std::u16string& periods_message,
                                  Value (*operation)(const Value&, double, double, EvalContext&)) {
  EvalContext& context = args.context;
  if (args.values.size() != 3) return std::nullopt;
  bool ok = true;
  if (!args.values[1].IsNumber()) {
    context.AddError(rate_message);
    ok = false;
  }
  if (!args.values[2].IsNumber()) {
    context.AddError(periods_message);
    ok = false;
  }
  if (!ok) return std::nullopt;
  // Only the first cell of 利率 and of 计息期数 is used; the principal is passed on whole.
  return operation(args.values[0], args.values[1].First(), args.values[2].First(), context);
}
}  // namespace

std::optional<Value> CallSimpleInterest(const CallArgs& args) {
  return CallInterest(args, u"单利(本金,利率,计息期数)的第二个参数利率填入的参数不是数字，故无法计算！",
                      u"单利(本金,利率,计息期数)的第三个参数计息期数填入的参数不是数字，故无法计算！",
                      SimpleInterest);
}

std::optional<Value> CallCompoundInterest(const CallArgs& args) {
  return CallInterest(args, u"复利(本金,利率,计息期数)的第二个参数利率的填入参数不是数字，故无法计算！",
                      u"复利(本金,利率,计息期数)的第三个参数计息期数的填入参数不是数字，故无法计算！",
                      CompoundInterest);
}

std::optional<Value> CallDiscount(const CallArgs& args) {
  // No kind test here: Discount itself checks shapes and signs.
  if (args.values.size() != 2) return std::nullopt;
  return Discount(args.values[0], args.values[1], args.context);
}

}  // namespace zuvo
