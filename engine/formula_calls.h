// The formula functions as the formula stage calls them: each checks the
// cut argument texts of its call (the formula stays text, the other arguments
// are evaluated) and computes the result through the function library.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

using Args = std::vector<std::u16string>;

std::optional<Value> RunSum(const Args& args, EvalContext& context);
std::optional<Value> RunIntegral(const Args& args, EvalContext& context);
std::optional<Value> RunDerivative(const Args& args, EvalContext& context);
std::optional<Value> RunFunctionValue(const Args& args, EvalContext& context);
std::optional<Value> RunFunctionDifference(const Args& args, EvalContext& context);
std::optional<Value> RunMultiSum(const Args& args, EvalContext& context);
std::optional<Value> RunMultiIntegral(const Args& args, EvalContext& context);
std::optional<Value> RunMultiFunctionValue(const Args& args, EvalContext& context);
std::optional<Value> RunMultiFunctionDifference(const Args& args, EvalContext& context);

}  // namespace zuvo
