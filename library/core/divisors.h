// Greatest common divisor and least common multiple of whole numbers.
#pragma once

#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// Largest magnitude served: every whole number up to it is exact in a double.
inline constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

// Both work by Euclid's algorithm on the absolute values: gcd(0, x) = |x|,
// the gcd of zeros is 0, and an lcm with a 0 among its values is 0. Values
// must be whole numbers of magnitude at most 2^53, and so must the lcm; the
// first failure gives one message and the zero number.
//
// List forms: the values are separate number arguments.
Value GreatestCommonDivisor(const std::vector<Value>& values, EvalContext& context);
Value LeastCommonMultiple(const std::vector<Value>& values, EvalContext& context);
// Array forms: the values are the items of one array.
Value GreatestCommonDivisorOfArray(const Value& x, EvalContext& context);
Value LeastCommonMultipleOfArray(const Value& x, EvalContext& context);

}  // namespace zuvo
