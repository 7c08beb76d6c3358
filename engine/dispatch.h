// The function dispatch: recognises a built-in function name in front of a
// bracket, cuts and reads its arguments, and calls it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

struct BuiltinFunction;

enum class CallOutcome { kValue, kRejected, kEndEvaluation };

// Calls the function on its argument text (nothing for empty brackets or an
// unclosed bracket: the empty-argument message ends the evaluation).
CallOutcome CallFunction(const BuiltinFunction& entry, std::optional<std::u16string_view> arguments,
                         EvalContext& context, Value& result);

}  // namespace zuvo
