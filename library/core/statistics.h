// Statistics over a list of numbers or the items of one array.
#pragma once

#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// List forms: every argument must be a number; the first that is not stops
// the operation with a message and the empty value. Variance and standard
// deviation are those of the population (divided by n).
Value Maximum(const std::vector<Value>& values, EvalContext& context);
Value Minimum(const std::vector<Value>& values, EvalContext& context);
Value Mean(const std::vector<Value>& values, EvalContext& context);
Value Variance(const std::vector<Value>& values, EvalContext& context);
Value StandardDeviation(const std::vector<Value>& values, EvalContext& context);

// Array forms: the same statistics over the items of an array. Any other kind
// gives a message and the empty value (maximum, minimum) or the zero number
// (mean, variance, standard deviation).
Value MaximumOfArray(const Value& x, EvalContext& context);
Value MinimumOfArray(const Value& x, EvalContext& context);
Value MeanOfArray(const Value& x, EvalContext& context);
Value VarianceOfArray(const Value& x, EvalContext& context);
Value StandardDeviationOfArray(const Value& x, EvalContext& context);

}  // namespace zuvo
