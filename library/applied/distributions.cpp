/*
 * Evaluates probability distributions element by element, along with the adapters that test call
 * arguments before running them. Each Call function first compares the argument count and returns
 * nullopt with no message on a mismatch. It then checks that the parameters are numbers. The
 * distribution function checks parameter ranges and, for the at-x forms, hands each element to
 * AtEveryElement with a test, a term and a message builder. Every rejection adds a message to the
 * shared EvalContext, after which the distribution functions return the zero number and the
 * adapters return nullopt. Binomial, Poisson and hypergeometric terms switch to lgamma logarithms
 * once a double overflows.
 */
#include "library/applied/distributions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/context.h"
#include "library/applied/combinatorics.h"
#include "library/calls.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

bool InUnitInterval(double p) { return p >= 0.0 && p <= 1.0; }  // false for NaN

// Both forms of 两点分布 refuse a probability outside 0..1 with this message.
constexpr std::u16string_view kTwoPointProbabilityMessage =
    u"两点分布(数据,概率)的第二个参数必须在0到1之间，不然的话无法计算！";

// Zero counts here, so 0, 1, 2, … pass, while negatives, fractions and NaN fail.
bool IsCountingNumber(double x) { return IsWhole(x) && x >= 0; }

// k log(a), taking 0 log(0) as 0 like the power a^0 = 1.
double LogPowerTerm(double a, double k) { return k == 0 ? 0.0 : k * std::log(a); }

// C(n, k) a^k b^(n - k). When the coefficient leaves the double range the
// product is formed in logarithms, so a tiny probability times a huge
// coefficient never becomes infinity times zero.
double BinomialTerm(double n, double k, double a, double b) {
  // Example: n = 3, k = 1, a = b = 0.5 gives c = 3 and 3 · 0.5 · 0.25 = 0.375.
  const double c = CombinationsOfWhole(n, k);
  // A zero coefficient (k > n) returns 0 at once, before any logarithm of a zero probability could
  // be taken below.
  if (c == 0.0) return 0.0;
  if (std::isfinite(c)) return c * std::pow(a, k) * std::pow(b, n - k);
  // The three lgamma terms give log C(n, k). Adding the logged powers and exponentiating yields a
  // finite product even when c is infinite and a^k underflows.
  return std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) +
                  LogPowerTerm(a, k) + LogPowerTerm(b, n - k));
}

// How the element at cell i is named in messages: 数字x, 向量x的第i个分量,
// 矩阵x的第r行第s列的项 or 数组x的第i个项.
std::u16string ElementName(const Value& x, std::size_t i) {
  // The cell index runs row by row: with 3 columns, cell 4 is row 2, column 2, both counted from
  // 1. A vector names its element by row and an array by column.
  const auto columns = static_cast<std::size_t>(x.Columns());
  const auto row = static_cast<long long>(i / columns) + 1;
  const auto column = static_cast<long long>(i % columns) + 1;
  switch (x.GetKind()) {
    case Kind::kNumber:
      return u"数字x";
    case Kind::kVector:
      return u"向量x的第" + DecimalText(row) + u"个分量";
    case Kind::kArray:
      return u"数组x的第" + DecimalText(column) + u"个项";
    default:
      return u"矩阵x的第" + DecimalText(row) + u"行第" + DecimalText(column) + u"列的项";
  }
}

// Applies term to every element of x after check; the first element that
// fails gets message(cell) and the result is the zero number.
template <class Check, class Term, class Message>
Value AtEveryElement(const Value& x, Check check, Term term, Message message, EvalContext& context) {
  // out starts as a copy of x, so the result keeps the shape and kind of x; only its cells are
  // overwritten.
  Value out = x;
  // The loop stops at the first failing element, so a call adds at most one element message and
  // leaves the later cells untested.
  for (std::size_t i = 0; i < x.Size(); ++i) {
    if (!check(x.Cell(i))) {
      context.AddError(message(i));
      return Value::Zero();
    }
    out.Cell(i) = term(x.Cell(i));
  }
  return out;
}

// Tests shared by the binomial forms; name is 二项分布 or 负二项分布 and
// signature the call's argument list as the messages write it.
bool BinomialParametersHold(const std::u16string& name, const std::u16string& signature,
                            double n, double p, EvalContext& context) {
  // Both tests always run, so a bad total together with a bad probability reports two messages.
  bool ok = true;
  if (!IsCountingNumber(n)) {
    context.AddError(name + signature + u"的总数必须为正整数，现在不是正整数，故无法计算！");
    ok = false;
  }
  if (!InUnitInterval(p)) {
    context.AddError(name + signature + u"的概率不在0-1之间，故无法计算！");
    ok = false;
  }
  return ok;
}

// The table of k = 0 ... n; success is the probability raised to k.
Value BinomialTableOf(const std::u16string& name, double n, double success, double p, EvalContext& context) {
  if (!BinomialParametersHold(name, u"(总数,概率)", n, p, context)) return Value::Zero();
  // Refuses totals that would need more than kMaxDim items. This follows the whole-number test, so
  // the int cast below always sees a whole value in range.
  if (n > kMaxDim - 1) {
    context.AddError(name + u"(总数,概率)的总数大于99，分布列超过100项，故无法计算！");
    return Value::Zero();
  }
  // Example: n = 2, p = 0.5 gives 3 items, 0.25, 0.5 and 0.25.
  const int items = static_cast<int>(n) + 1;
  Value out = Value::Shaped(1, items);
  for (int k = 0; k < items; ++k) out.At(1, k + 1) = BinomialTerm(n, k, success, 1.0 - success);
  return out;
}

Value BinomialAtOf(const std::u16string& name, const Value& x, double n, double success,
                   double p, EvalContext& context) {
  // Elements must be whole and no larger than the total, so BinomialTerm never hits its k > n zero
  // here.
  if (!BinomialParametersHold(name, u"(x,总数,概率)", n, p, context)) return Value::Zero();
  return AtEveryElement(
      x, [n](double e) { return IsCountingNumber(e) && e <= n; },
      [=](double e) { return BinomialTerm(n, e, success, 1.0 - success); },
      [&](std::size_t i) {
        return name + u"(x,总数,概率)中的" + ElementName(x, i) +
               u"应是1-总数的正整数，现在不符合条件，故无法计算！";
      }, context);
}

// The shared prefix of every hypergeometric message, naming the call with its four arguments.
const std::u16string kHypergeometric = u"超几何分布(x,取数据数量,总量,为0的数据总量)";

}  // namespace

Value TwoPointTable(double p) {
  // Item 1 holds the probability of the value 1, and item 2 that of 0.
  Value out = Value::Shaped(1, 2);
  out.At(1, 1) = p;
  out.At(1, 2) = 1.0 - p;
  return out;
}

Value TwoPointAt(const Value& x, double p, EvalContext& context) {
  if (!InUnitInterval(p)) {
    context.AddError(kTwoPointProbabilityMessage);
    return Value::Zero();
  }
  // With e = 1 the term is p, and with e = 0 it is 1 − p. Because pow(0, 0) is 1, p = 0 or p = 1
  // still gives exactly 0 or 1. Elements equal to neither value are refused.
  return AtEveryElement(
      x, [](double e) { return e == 0.0 || e == 1.0; },
      [p](double e) { return std::pow(p, e) * std::pow(1.0 - p, 1.0 - e); },
      [&](std::size_t i) {
        const auto columns = static_cast<std::size_t>(x.Columns());
        const auto row = static_cast<long long>(i / columns) + 1;
        const auto column = static_cast<long long>(i % columns) + 1;
        // Unlike ElementName, this message also quotes the offending element as FixedText writes
        // it.
        const std::u16string e = FixedText(x.Cell(i), context);
        std::u16string where;
        switch (x.GetKind()) {
          case Kind::kNumber: where = u"数字" + e; break;
          case Kind::kVector: where = u"向量的第" + DecimalText(row) + u"个分量" + e; break;
          case Kind::kArray: where = u"数组的第" + DecimalText(column) + u"个项" + e; break;
          default:
            where = u"矩阵中的第" + DecimalText(row) + u"行第" + DecimalText(column) + u"项" + e;
        }
        return where + u"既不是0也不是1，故无法计算！";
      }, context);
}

// The plain forms pass p both as the probability to test and as the success probability of each
// term.
Value BinomialTable(double n, double p, EvalContext& context) { return BinomialTableOf(u"二项分布", n, p, p, context); }
Value BinomialAt(const Value& x, double n, double p, EvalContext& context) {
  return BinomialAtOf(u"二项分布", x, n, p, p, context);
}
Value NegativeBinomialTable(double n, double p, EvalContext& context) {
  // The negative forms test p itself but build terms with success probability 1 − p, so item k + 1
  // of the table is C(n, k) (1 − p)^k p^(n − k).
  return BinomialTableOf(u"负二项分布", n, 1.0 - p, p, context);
}
Value NegativeBinomialAt(const Value& x, double n, double p, EvalContext& context) {
  return BinomialAtOf(u"负二项分布", x, n, 1.0 - p, p, context);
}

Value PoissonAt(const Value& x, double lambda, EvalContext& context) {
  // Written as !(lambda >= 0) so that NaN is refused along with negatives.
  if (!(lambda >= 0)) {
    context.AddError(u"泊松分布(x,事件平均发生次数)中的事件平均发生次数不是非负数，故无法计算！");
    return Value::Zero();
  }
  return AtEveryElement(
      x, IsCountingNumber,
      [lambda](double e) {
        // Example: lambda = 2, e = 3 gives 8 / 6 · e^−2 ≈ 0.180. If either the power or the
        // factorial overflows, both are replaced by their logarithms so the quotient stays finite.
        const double power = std::pow(lambda, e), factorial = FactorialOf(e);
        if (std::isfinite(power) && std::isfinite(factorial))
          return power / factorial * std::exp(-lambda);
        // Past the double range of x! or lambda^x: the same quotient in logarithms.
        return std::exp(LogPowerTerm(lambda, e) - std::lgamma(e + 1) - lambda);
      },
      [&](std::size_t i) {
        return u"泊松分布(x,事件平均发生次数)中的" + ElementName(x, i) + u"不是正整数，故无法计算！";
      }, context);
}

Value GeometricAt(const Value& x, double p, EvalContext& context) {
  // The range excludes 0 and includes 1. With p = 1 the term is 1 at x = 1, because pow(0, 0) is
  // 1, and 0 for larger x.
  if (!(p > 0.0 && p <= 1.0)) {
    context.AddError(u"几何分布(x,概率)的概率必须大于0且不大于1，故无法计算！");
    return Value::Zero();
  }
  return AtEveryElement(
      x, [](double e) { return IsWhole(e) && e >= 1; },
      [p](double e) { return p * std::pow(1.0 - p, e - 1.0); },
      [&](std::size_t i) {
        return u"几何分布(x,概率)中的" + ElementName(x, i) +
               u"应是大于等于1的正整数，现在不符合条件，故无法计算！";
      }, context);
}

Value HypergeometricAt(const Value& x, double drawn, double total, double zeros, EvalContext& context) {
  auto positive_whole = [](double v) { return IsWhole(v) && v > 0; };
  // The three whole-number tests each return at their first failure. The two size comparisons
  // after them both run and can add two messages.
  if (!positive_whole(drawn)) {
    context.AddError(kHypergeometric + u"的第二个参数取数据数量应为不大于m正整数，现在不是正整数，故无法计算！");
    return Value::Zero();
  }
  if (!positive_whole(total)) {
    context.AddError(kHypergeometric + u"的第三个参数取总量应为正整数，现在不是正整数，故无法计算！");
    return Value::Zero();
  }
  if (!positive_whole(zeros)) {
    context.AddError(kHypergeometric +
             u"的第四个参数为0的数据总量应为不大于n的正整数，现在不是正整数，故无法计算！");
    return Value::Zero();
  }
  bool ok = true;
  if (drawn > total) {
    context.AddError(kHypergeometric + u"的第二个参数取数据数量大于第三个参数总量，故无法计算！");
    ok = false;
  }
  if (zeros > total) {
    context.AddError(kHypergeometric + u"的第四个参数为0的数据总量大于第三个参数总量，故无法计算！");
    ok = false;
  }
  if (!ok) return Value::Zero();
  // x can exceed neither the draws nor the zeros available. Example: drawn = 3, total = 10, zeros
  // = 4 gives limit 3. Then x = 2 gives C(4,2) C(6,1) / C(10,3) = 6 · 6 / 120 = 0.3.
  const double limit = std::min(drawn, zeros);
  return AtEveryElement(
      x, [limit](double e) { return IsCountingNumber(e) && e <= limit; },
      [=](double e) {
        const double a = CombinationsOfWhole(zeros, e);
        const double b = CombinationsOfWhole(total - zeros, drawn - e);
        const double c = CombinationsOfWhole(total, drawn);
        // b is zero when fewer non-zero items remain than draws are left, that is drawn − e >
        // total − zeros. In that case 0 is returned before any logarithm is formed.
        if (b == 0.0) return 0.0;
        if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c)) return a * b / c;
        // If any of the three coefficients overflows, the whole quotient is formed from their
        // lgamma logarithms.
        auto log_c = [](double n, double k) {
          return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
        };
        return std::exp(log_c(zeros, e) + log_c(total - zeros, drawn - e) - log_c(total, drawn));
      },
      [&](std::size_t i) {
        const std::u16string now = x.GetKind() == Kind::kNumber   ? u"数字x"
                                   : x.GetKind() == Kind::kVector ? u"该分量"
                                                            : u"该项";
        return kHypergeometric + u"的" + ElementName(x, i) +
               u"应该在0-最小值(取数据数量，为0的数据总量)之间，现在" + now +
               u"不在0-取数据数量之间，故输入不正确，无法继续计算！";
      }, context);
}

Value NormalAt(const Value& x, double mu, double sigma, EvalContext& context) {
  if (!(sigma > 0)) {
    context.AddError(u"正态分布(x,位置参数,离散程度)的第三个参数离散程度不是正数，故无法计算！");
    return Value::Zero();
  }
  // Both constants depend only on sigma, so they are formed once, outside the per-element map.
  // scale is the normalising divisor of the density.
  const double two_sigma_squared = 2.0 * sigma * sigma;
  const double scale = sigma * std::sqrt(6.283185307179586);
  // Map runs with no element test, so every element of x is accepted.
  return x.Map([=](double e) {
    const double d = e - mu;
    return std::exp(-(d * d) / two_sigma_squared) / scale;
  });
}

Value UniformAt(const Value& x, double a, double b, EvalContext& context) {
  if (a > b) {
    context.AddError(u"均匀分布(x,左边界,右边界)的左边界输入参数不能大于右边界输入参数！");
    return Value::Zero();
  }
  const double density = 1.0 / (b - a);
  // The comparisons are strict, so x equal to a or to b gets 0.
  return x.Map([=](double e) { return a < e && e < b ? density : 0.0; });
}

Value ExponentialAt(const Value& x, double lambda, EvalContext& context) {
  // lambda = 0 passes and gives 0 for every x ≥ 0.
  if (lambda < 0) {
    context.AddError(u"指数分布(x,衰减系数)的第二个参数衰减系数是负数，故无法计算！");
    return Value::Zero();
  }
  // Negative x gets 0 before any exponential is formed.
  return x.Map([lambda](double e) { return e < 0 ? 0.0 : lambda * std::exp(-lambda * e); });
}

// Adapters: the dispatch has counted and evaluated the arguments; these run
// the kind tests of the parameters, every failing one adding its message.
namespace {
// Adds the message only on failure, which lets callers chain several checks.
bool NumberOrMessage(const Value& v, const std::u16string& message, EvalContext& context) {
  if (v.IsNumber()) return true;
  context.AddError(message);
  return false;
}
}  // namespace

// One argument gives the table and two give the value at the first argument; the probability is
// always the last one.
std::optional<Value> CallTwoPoint(const CallArgs& args) {
  EvalContext& context = args.context;
  const std::size_t count = args.values.size();
  if (count != 1 && count != 2) return std::nullopt;
  const Value& p = args.values[count - 1];
  if (!NumberOrMessage(p, u"两点分布(x,概率)中的概率必须为数字，现在" +
                              ValueToText(p, args.context) + u"不是数字，所以无法计算！", context))
    return std::nullopt;
  if (count == 1) {
    // The table form checks its probability as the form at x does.
    if (!InUnitInterval(p.First())) {
      context.AddError(kTwoPointProbabilityMessage);
      return std::nullopt;
    }
    return TwoPointTable(p.First());
  }
  return TwoPointAt(args.values[0], p.First(), args.context);
}

namespace {
// 二项分布 and 负二项分布: two arguments (总数, 概率) give the table, three
// (x, 总数, 概率) the value at x. messages holds the four kind messages:
// table 总数, table 概率, at-x 总数, at-x 概率.
std::optional<Value> CallBinomialFamily(const CallArgs& args, const std::u16string (&messages)[4],
                                        Value (*table)(double, double, EvalContext&),
                                        Value (*at)(const Value&, double, double, EvalContext&)) {
  EvalContext& context = args.context;
  const std::size_t count = args.values.size();
  if (count != 2 && count != 3) return std::nullopt;
  const Value& n = args.values[count - 2];
  const Value& p = args.values[count - 1];
  // offset picks the table pair or the at-x pair of messages.
  const int offset = count == 2 ? 0 : 2;
  bool ok = NumberOrMessage(n, messages[offset], context);
  // NumberOrMessage comes before && ok, so it still runs after the total has failed and both kind
  // messages can be added.
  ok = NumberOrMessage(p, messages[offset + 1], context) && ok;
  if (!ok) return std::nullopt;
  if (count == 2) return table(n.First(), p.First(), context);
  return at(args.values[0], n.First(), p.First(), context);
}
}  // namespace

std::optional<Value> CallBinomial(const CallArgs& args) {
  static const std::u16string kMessages[4] = {
      u"二项分布(总数,概率)的第一个参数总数不是数字,故无法继续计算！",
      u"二项分布(总数,概率)的第二个参数概率不是数字,故无法继续计算！",
      u"二项分布(x,总数,概率)的第二个参数总数不是数字,故无法继续计算！",
      u"二项分布(x,总数,概率)的第三个参数概率不是数字,故无法继续计算！"};
  return CallBinomialFamily(args, kMessages, BinomialTable, BinomialAt);
}

std::optional<Value> CallNegativeBinomial(const CallArgs& args) {
  static const std::u16string kMessages[4] = {
      u"负二项分布(总数,概率)的第一个参数总数填入的数据不是数字，故无法计算！",
      u"负二项分布(总数,概率)的第二个参数概率填入的数据不是数字，故无法计算！",
      u"负二项分布(x,总数,概率)的第二个参数总数填入的数据不是数字，故无法计算！",
      u"负二项分布(x,总数,概率)的第三个参数概率填入的数据不是数字，故无法计算！"};
  return CallBinomialFamily(args, kMessages, NegativeBinomialTable, NegativeBinomialAt);
}

std::optional<Value> CallPoisson(const CallArgs& args) {
  EvalContext& context = args.context;
  // Only lambda is kind-tested here; x is left to the element tests of PoissonAt.
  if (args.values.size() != 2) return std::nullopt;
  if (!NumberOrMessage(args.values[1],
                       u"泊松分布(x,事件平均发生次数)的事件平均发生次数输入的不是数字，故无法进行计算！", context))
    return std::nullopt;
  return PoissonAt(args.values[0], args.values[1].First(), context);
}

std::optional<Value> CallGeometric(const CallArgs& args) {
  EvalContext& context = args.context;
  if (args.values.size() != 2) return std::nullopt;
  if (!NumberOrMessage(args.values[1],
                       u"几何分布(x,概率)的第二个输入参数概率输入的数据不是数字，故无法计算！", context))
    return std::nullopt;
  return GeometricAt(args.values[0], args.values[1].First(), context);
}

std::optional<Value> CallHypergeometric(const CallArgs& args) {
  EvalContext& context = args.context;
  if (args.values.size() != 4) return std::nullopt;
  // The same chained form is used here: all three parameter checks run, each adding its own
  // message, before the single return.
  bool ok = NumberOrMessage(args.values[1], kHypergeometric +
                                                u"的第二个参数取数据数量输入的不是常数，故不能进行计算！", context);
  ok = NumberOrMessage(args.values[2],
                       kHypergeometric + u"的第三个参数总量输入的不是常数，故不能进行计算！", context) &&
       ok;
  ok = NumberOrMessage(args.values[3], kHypergeometric +
                                           u"的第四个参数为0的数据总量输入的不是常数，故不能进行计算！", context) &&
       ok;
  if (!ok) return std::nullopt;
  return HypergeometricAt(args.values[0], args.values[1].First(), args.values[2].First(),
                          args.values[3].First(), context);
}

std::optional<Value> CallNormal(const CallArgs& args) {
  EvalContext& context = args.context;
  if (args.values.size() != 3) return std::nullopt;
  bool ok = NumberOrMessage(
      args.values[1],
      u"正态分布(x,位置参数,离散程度)的第二个输入参数位置参数输入的，不是数字，故无法继续进行计算！", context);
  ok = NumberOrMessage(
           args.values[2],
           u"正态分布(x,位置参数,离散程度)的第三个输入参数离散程度输入的，不是数字，故无法继续进行计算！", context) &&
       ok;
  if (!ok) return std::nullopt;
  return NormalAt(args.values[0], args.values[1].First(), args.values[2].First(), context);
}

std::optional<Value> CallUniform(const CallArgs& args) {
  EvalContext& context = args.context;
  if (args.values.size() != 3) return std::nullopt;
  bool ok = NumberOrMessage(args.values[1],
                            u"均匀分布(x,左边界,右边界)的第二个参数左边界输入数据不是数字，故无法计算！", context);
  ok = NumberOrMessage(args.values[2],
                       u"均匀分布(x,左边界,右边界)的第三个参数右边界输入数据不是数字，故无法计算！", context) &&
       ok;
  if (!ok) return std::nullopt;
  return UniformAt(args.values[0], args.values[1].First(), args.values[2].First(), context);
}

std::optional<Value> CallExponential(const CallArgs& args) {
  EvalContext& context = args.context;
  if (args.values.size() != 2) return std::nullopt;
  if (!NumberOrMessage(args.values[1], u"指数分布(x,衰减系数)的第二个输入参数衰减系数不是数字，故无法计算！", context))
    return std::nullopt;
  return ExponentialAt(args.values[0], args.values[1].First(), context);
}

}  // namespace zuvo
