// Division, remainder, powers and the one-operand signs % ‰ ! ° √.
#pragma once

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

Value Divide(const Value& dividend, const Value& divisor, EvalContext& context);
Value Remainder(const Value& dividend, const Value& modulus, EvalContext& context);
Value Percent(const Value& x);
Value PerMille(const Value& x);
Value Power(const Value& base, const Value& exponent, EvalContext& context);
// The real power of two numbers: std::pow, except that a negative base with
// a finite exponent that is not whole gives the real odd root where the
// exponent is k/d for the smallest odd d up to 99 ((-8)^(1/3) = -2,
// (-8)^(2/3) = 4), and NaN where it has no real power.
double RealPower(double base, double exponent);
Value FactorialSign(const Value& x, EvalContext& context);
Value DegreeSign(const Value& x, EvalContext& context);
Value SquareRootSign(const Value& x, EvalContext& context);

}  // namespace zuvo
