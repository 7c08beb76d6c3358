// Sums, products and sign operations on values.
#pragma once

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

enum class AddOp { kAdd, kSubtract };

// Element-wise sum or difference of values of one shape; an empty operand
// counts as absent.
Value AddOrSubtract(const Value& left, const Value& right, AddOp op, EvalContext& context);
// Products by kind: scaling, grid products, cross products of vectors.
Value Product(const Value& left, const Value& right, EvalContext& context);
// Sum of the products of corresponding elements of two values of one shape.
Value DotProduct(const Value& left, const Value& right, EvalContext& context);
// Euclidean length of a vector.
Value VectorLength(const Value& v, EvalContext& context);
Value Negate(const Value& v);
Value AbsoluteValue(const Value& v);

}  // namespace zuvo
