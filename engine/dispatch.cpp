/*
 * Runs one built-in function call. The argument text is checked for emptiness, then cut into
 * arguments (or kept whole), and their count is checked against the function's rules. Each
 * argument is read by the function's reading code, and the operation is called on the results.
 * Messages go to the context, and the outcome tells the caller whether to write back a value,
 * reject the call or end the evaluation.
 */
#include "engine/dispatch.h"

#include <string>

#include "base/char_sets.h"
#include "base/context.h"
#include "engine/function_table.h"
#include "engine/operators.h"
#include "engine/separators.h"

namespace zuvo {
namespace {

// Codes past the end of the reading list repeat its last one, so a single code covers every
// argument.
char16_t ReadingOf(const BuiltinFunction& f, std::size_t k) {
  return k < f.reading.size() ? f.reading[k] : f.reading.back();
}

// Code r gives the empty value, leaving the operation to work from the argument text; any other
// code evaluates the text with the operator engine.
Value Read(char16_t how, const std::u16string& text, EvalContext& context) {
  switch (how) {
    case u'r': return Value::Empty();
    default: return EvaluateOperators(text, context);
  }
}

// The message for a wrong number of arguments, or nothing when n is accepted.
std::u16string CountMessage(const BuiltinFunction& f, std::size_t n) {
  // A count rule replaces the min and max checks, except that more than kMaxListArguments always
  // gets the fixed limit message.
  if (f.count_rule) {
    if (n > kMaxListArguments) return std::u16string(f.name) + u"最多只能有1023个输入参数！";
    return std::u16string(f.count_rule(n));
  }
  if (n > f.max_args) {
    if (!f.too_many_message.empty()) return std::u16string(f.too_many_message);
    return std::u16string(f.name) + u"最多只能有1023个输入参数！";
  }
  if (n < f.min_args) return std::u16string(f.too_few_message);
  return {};
}

}  // namespace

CallOutcome CallFunction(const BuiltinFunction& f, std::optional<std::u16string_view> arguments, EvalContext& context,
                         Value& result) {
  // Brackets holding nothing but spaces count as empty.
  if (!arguments || TrimSpaces(*arguments).empty()) {
    context.AddError(f.empty_message);
    return CallOutcome::kEndEvaluation;
  }
  CallArgs args{{}, {}, context};
  // Whole-text functions skip both the cutting and the count check.
  if (f.whole_text) {
    args.texts.emplace_back(TrimSpaces(*arguments));
  } else {
    args.texts = CutArguments(*arguments);
    const std::u16string problem = CountMessage(f, args.texts.size());
    if (!problem.empty()) {
      context.AddError(problem);
      return CallOutcome::kRejected;
    }
  }
  args.values.reserve(args.texts.size());
  for (std::size_t k = 0; k < args.texts.size(); ++k)
    args.values.push_back(Read(ReadingOf(f, k), args.texts[k], context));
  std::optional<Value> out = f.operation(args);
  // An operation that returns nothing rejects the call.
  if (!out) return CallOutcome::kRejected;
  result = std::move(*out);
  return CallOutcome::kValue;
}

}  // namespace zuvo
