#include "library/core/statistics.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/context.h"
#include "library/calls.h"
#include "library/core/compensated_sum.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// The words of one statistic's messages.
struct Words {
  const char16_t* one_array;  // an array followed by further arguments
  const char16_t* list_prefix;
  const char16_t* list_suffix;
  const char16_t* array_prefix;
  const char16_t* array_suffix;
};

constexpr Words kMaximum{
    u"最大值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！",
    u"最大值(x1,...,xn)的参数必须都是数字，", u"不是数字，无法继续进行最大值运算！",
    u"最大值({...})的参数必须是数组，", u"不是数组，无法继续进行最大值运算！"};
constexpr Words kMinimum{
    u"最小值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！",
    u"最小值(x1,...,xn)的参数必须都是数字，", u"不是数字，无法继续进行最小值运算！",
    u"最小值({...})的参数必须是数组，", u"不是数组，无法继续进行最小值运算！"};
constexpr Words kMean{
    u"平均值(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！",
    u"平均值(x1,...,xn)的参数必须都是数字，", u"不是数字，无法继续进行平均值运算！",
    u"平均值({...})的参数必须是数组，", u"不是数组，无法继续进行平均值运算！"};
constexpr Words kVariance{
    u"方差(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！",
    u"方差(x1,...,xn)的参数必须都是数字，", u"不是数字，无法继续进行方差运算！",
    u"方差({...})的参数必须是数组，", u"不是数组，无法进行计算！"};
constexpr Words kDeviation{
    u"标准差(x1,...,xn或{...})只能有一个数组参数，数组后面不能再有其他参数！",
    u"标准差(x1,...,xn)的参数必须都是数字，", u"不是数字，无法继续进行标准差运算！",
    u"标准差({...})的参数必须是数组，", u"不是数组，无法进行计算！"};

void Report(const char16_t* prefix, const Value& x, const char16_t* suffix, EvalContext& context) {
  context.AddError(prefix + ValueToText(x, context) + suffix);
}

// Reports the first argument that is not a number; true when all are numbers.
bool AllNumbers(const std::vector<Value>& values, const Words& words, EvalContext& context) {
  for (const Value& v : values)
    if (v.GetKind() != Kind::kNumber) {
      Report(words.list_prefix, v, words.list_suffix, context);
      return false;
    }
  return true;
}

// The running extreme is replaced only by a strictly larger (smaller) value.
template <class Better>
Value Extreme(const std::vector<Value>& values, const Words& words, EvalContext& context, Better better) {
  if (!AllNumbers(values, words, context)) return Value::Empty();
  double best = values.at(0).First();
  for (const Value& v : values)
    if (better(v.First(), best)) best = v.First();
  return Value::Number(best);
}

// Population variance. The mean is taken from the whole list for every
// argument, after that argument passed its check; a non-number further along
// makes those mean calls report before this statistic reports it.
std::optional<double> PopulationVariance(const std::vector<Value>& values, const Words& words,
                                         EvalContext& context) {
  CompensatedSum sum;
  for (const Value& v : values) {
    if (v.GetKind() != Kind::kNumber) {
      Report(words.list_prefix, v, words.list_suffix, context);
      return std::nullopt;
    }
    const double m1 = Mean(values, context).First();
    const double m2 = Mean(values, context).First();
    sum.Add((v.First() - m1) * (v.First() - m2));
  }
  return sum.Total() / static_cast<double>(values.size());
}

std::vector<Value> Items(const Value& array) {
  std::vector<Value> items;
  items.reserve(array.Size());
  for (std::size_t i = 0; i < array.Size(); ++i) items.push_back(Value::Number(array.Cell(i)));
  return items;
}

bool IsArray(const Value& x, const Words& words, EvalContext& context) {
  if (x.GetKind() == Kind::kArray) return true;
  Report(words.array_prefix, x, words.array_suffix, context);
  return false;
}

// A first argument that is an array: the array form on that argument alone,
// which refuses any argument after the array rather than leaving it out of
// the statistic. A single argument that is not a number: the array form too.
// Otherwise the list form on all arguments; a single number is a list of one.
std::optional<Value> Dispatch(const CallArgs& args, const Words& words,
                              Value (*list)(const std::vector<Value>&, EvalContext&),
                              Value (*array)(const Value&, EvalContext&)) {
  const std::vector<Value>& v = args.values;
  if (v.empty()) return std::nullopt;
  if (v.size() > 1 && v[0].GetKind() == Kind::kArray) {
    args.context.AddError(words.one_array);
    return std::nullopt;
  }
  if (v[0].GetKind() == Kind::kArray || (v.size() == 1 && !v[0].IsNumber())) return array(v[0], args.context);
  return list(v, args.context);
}

}  // namespace

Value Maximum(const std::vector<Value>& values, EvalContext& context) {
  return Extreme(values, kMaximum, context, [](double a, double b) { return a > b; });
}

Value Minimum(const std::vector<Value>& values, EvalContext& context) {
  return Extreme(values, kMinimum, context, [](double a, double b) { return a < b; });
}

Value Mean(const std::vector<Value>& values, EvalContext& context) {
  if (!AllNumbers(values, kMean, context)) return Value::Empty();
  CompensatedSum sum;
  for (const Value& v : values) sum.Add(v.First());
  return Value::Number(sum.Total() / static_cast<double>(values.size()));
}

Value Variance(const std::vector<Value>& values, EvalContext& context) {
  const std::optional<double> variance = PopulationVariance(values, kVariance, context);
  return variance ? Value::Number(*variance) : Value::Empty();
}

Value StandardDeviation(const std::vector<Value>& values, EvalContext& context) {
  const std::optional<double> variance = PopulationVariance(values, kDeviation, context);
  return variance ? Value::Number(std::sqrt(*variance)) : Value::Empty();
}

Value MaximumOfArray(const Value& x, EvalContext& context) {
  if (!IsArray(x, kMaximum, context)) return Value::Empty();
  return Maximum(Items(x), context);
}

Value MinimumOfArray(const Value& x, EvalContext& context) {
  if (!IsArray(x, kMinimum, context)) return Value::Empty();
  return Minimum(Items(x), context);
}

Value MeanOfArray(const Value& x, EvalContext& context) {
  if (!IsArray(x, kMean, context)) return Value::Zero();
  return Mean(Items(x), context);
}

Value VarianceOfArray(const Value& x, EvalContext& context) {
  if (!IsArray(x, kVariance, context)) return Value::Zero();
  return Variance(Items(x), context);
}

Value StandardDeviationOfArray(const Value& x, EvalContext& context) {
  if (!IsArray(x, kDeviation, context)) return Value::Zero();
  return StandardDeviation(Items(x), context);
}

std::optional<Value> CallMaximum(const CallArgs& args) {
  return Dispatch(args, kMaximum, Maximum, MaximumOfArray);
}
std::optional<Value> CallMinimum(const CallArgs& args) {
  return Dispatch(args, kMinimum, Minimum, MinimumOfArray);
}
std::optional<Value> CallMean(const CallArgs& args) { return Dispatch(args, kMean, Mean, MeanOfArray); }
std::optional<Value> CallVariance(const CallArgs& args) {
  return Dispatch(args, kVariance, Variance, VarianceOfArray);
}
std::optional<Value> CallStandardDeviation(const CallArgs& args) {
  return Dispatch(args, kDeviation, StandardDeviation, StandardDeviationOfArray);
}

}  // namespace zuvo
