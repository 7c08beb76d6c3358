// The operator engine: evaluates a text without bracket groups.
#pragma once

#include <string_view>

#include "base/context.h"

#include "base/value.h"
#include "engine/operator_combine.h"

namespace zuvo {

// Operands joined by + - · * × / ÷ % ^ and the signs ! ° ² ³ ‰ % √. Powers
// bind tightest (from the right), then products and quotients, then sums,
// each left to right.
Value EvaluateOperators(std::u16string_view text, EvalContext& context);
// The same with buffers kept by the caller from one scan to the next.
Value EvaluateOperators(std::u16string_view text, EvalContext& context, ScanBuffers& buffers);

}  // namespace zuvo
