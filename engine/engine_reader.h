// The engine's reading services for the function library: evaluating
// argument texts and formulas with bound variables.
#pragma once

#include "base/context.h"

namespace zuvo {

// The one reader every context of the engine uses.
const ExpressionReader& EngineReader();

// A context for a new calculation with the engine's reader installed.
EvalContext NewContext(int decimals);

}  // namespace zuvo
