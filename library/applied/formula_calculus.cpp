/*
 * Evaluates formula text over one or several named variables to give sums, trapezoid integrals,
 * central-difference derivatives, function values and differences. Each entry point prepares the
 * formula once through the context's reader with its variable names, then evaluates the prepared
 * form at each sample. Results accumulate in a CompensatedValueSum. The loops spend one work step
 * per sample and stop with the partial total once SpendWorkStep returns true. NextPoint fixes
 * where each walk samples, and WalkGrid runs it over all variables together like an odometer.
 */
#include "library/applied/formula_calculus.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/context.h"
#include "library/core/arithmetic.h"
#include "library/core/compensated_sum.h"
#include "library/core/division_power.h"

namespace zuvo {
namespace {

// The sample after x on the way to `end`: one step on while that does not
// pass the end, else the end itself.
double NextPoint(double x, double end, double step) {
  // Example: x = 0, end = 1, step = 0.4 gives 0.4, then 0.8, then 1, because 1.2 would pass the
  // end. The second branch does the same for a downward walk, and any point within one step of the
  // end jumps straight to it.
  if (x <= end - step) return x + step;
  if (x >= end + step) return x - step;
  return end;
}

// The formula read once for the samples of one call, over one variable.
std::unique_ptr<PreparedFormula> Prepared(const std::u16string& formula, const std::u16string& name,
                                          EvalContext& context) {
  // The name list holds only name, so each evaluation binds a single value.
  return context.Reader().Prepare(formula, {name});
}

Value Sample(PreparedFormula& formula, const Value& x, EvalContext& context) {
  return formula.Evaluate({&x, 1}, context);
}

Value Scaled(const Value& v, double factor) {
  return v.Map([factor](double x) { return x * factor; });
}

// A variable of a grid walk with its current point and the width of the step
// that led there (0 at the left value).
struct Axis {
  // Points into the caller's ranges, which stay valid for the whole call.
  const Range* range;
  double x;
  double width_before;
};

// Walks every grid point of the ranges, first variable fastest, and adds the
// formula's value at each point, weighted by the product of the per-variable
// trapezoid weights when `trapezoid` is set.
Value WalkGrid(const std::u16string& formula, const std::vector<Range>& ranges, double step, bool trapezoid,
               EvalContext& context) {
  std::vector<Axis> axes;
  axes.reserve(ranges.size());
  // Each axis begins at its left value with no step behind it.
  for (const Range& r : ranges) axes.push_back({&r, r.left, 0.0});
  CompensatedValueSum result(Value::Zero());
  std::vector<Value> points(axes.size());
  std::vector<std::u16string> names;
  names.reserve(axes.size());
  for (const Axis& a : axes) names.push_back(a.range->name);
  const std::unique_ptr<PreparedFormula> prepared = context.Reader().Prepare(formula, std::move(names));
  for (;;) {
    if (context.SpendWorkStep()) break;
    double weight = 1.0;
    for (std::size_t k = 0; k < axes.size(); ++k) {
      const Axis& a = axes[k];
      points[k] = Value::Number(a.x);
      if (trapezoid) {
        // A point's trapezoid weight is half the widths on either side. The walk 0, 0.4, 0.8, 1
        // gives weights 0.2, 0.4, 0.3 and 0.1, which sum to the length 1. The grid weight is the
        // product of these per-axis weights.
        const double width_after = a.x == a.range->right ? 0.0 : std::fabs(NextPoint(a.x, a.range->right, step) - a.x);
        weight *= (a.width_before + width_after) / 2;
      }
    }
    const Value f = prepared->Evaluate(points, context);
    result.Add(trapezoid ? Scaled(f, weight) : f, context);

    // The grid advances like an odometer: axes at their right end reset to the left, and the first
    // axis not yet at its end takes one step.
    std::size_t k = 0;
    while (k < axes.size() && axes[k].x == axes[k].range->right) ++k;
    // When every axis sits at its right end, the last grid point has already been summed.
    if (k == axes.size()) break;
    for (std::size_t j = 0; j < k; ++j) {
      axes[j].x = axes[j].range->left;
      axes[j].width_before = 0.0;
    }
    const double next = NextPoint(axes[k].x, axes[k].range->right, step);
    if (next == axes[k].x) break;  // a step that cannot move; WalkReachesEnd rules it out
    axes[k].width_before = std::fabs(next - axes[k].x);
    axes[k].x = next;
  }
  return result.Total();
}

}  // namespace

bool WalkReachesEnd(double left, double right, double step) {
  // A NaN step fails !(step > 0).
  if (!std::isfinite(left) || !std::isfinite(right) || !(step > 0)) return false;
  if (left == right) return true;
  const double m = std::fmax(std::fabs(left), std::fabs(right));
  // spacing is the gap from m to the next double above it, which is at least the gap between
  // neighbouring doubles anywhere in the range. A step wider than that always changes x.
  const double spacing = std::nextafter(m, std::numeric_limits<double>::infinity()) - m;
  return step > spacing;
}

Value Sum(const std::u16string& formula, const std::u16string& name, std::int64_t a, std::int64_t b,
          EvalContext& context) {
  // Both ends are included because the loop stops on k == b, so a = b gives exactly one sample.
  const std::int64_t direction = a <= b ? 1 : -1;
  CompensatedValueSum result;
  const std::unique_ptr<PreparedFormula> prepared = Prepared(formula, name, context);
  for (std::int64_t k = a;; k += direction) {
    if (context.SpendWorkStep()) break;
    result.Add(Sample(*prepared, Value::Number(static_cast<double>(k)), context), context);
    if (k == b) break;
  }
  return result.Total();
}

Value Integral(const std::u16string& formula, const std::u16string& name, double a, double b, double h,
               EvalContext& context) {
  CompensatedValueSum sum;
  const std::unique_ptr<PreparedFormula> prepared = Prepared(formula, name, context);
  double x = a;
  double width_before = 0.0;
  for (;;) {
    if (context.SpendWorkStep()) break;
    // The endpoints carry half weight, since the width before a and the width after b are both 0.
    const bool last = x == b;
    const double next = last ? x : NextPoint(x, b, h);
    const double width_after = std::fabs(next - x);
    const Value f = Sample(*prepared, Value::Number(x), context);
    sum.Add(Scaled(f, (width_before + width_after) / 2), context);
    if (last || next == x) break;
    width_before = width_after;
    x = next;
  }
  const Value result = sum.Total();
  // Widths are absolute values, so a backward walk sums like a forward one and the sign is
  // restored here.
  return a > b ? Negate(result) : result;
}

Value Derivative(const std::u16string& formula, const std::u16string& name, const Value& x, double h,
                 EvalContext& context) {
  // Only the first number of x is used, and the formula is sampled at distance h on each side.
  const double at = x.First();
  const std::unique_ptr<PreparedFormula> prepared = Prepared(formula, name, context);
  const Value below = Sample(*prepared, Value::Number(at - h), context);
  const Value above = Sample(*prepared, Value::Number(at + h), context);
  return Divide(AddOrSubtract(above, below, AddOp::kSubtract, context), Value::Number(2 * h), context);
}

Value FunctionValue(const std::u16string& formula, const std::u16string& name, const Value& value, EvalContext& context) {
  // The temporary prepared formula lives until the end of this full expression, so the sample
  // completes before it is destroyed.
  return Sample(*Prepared(formula, name, context), value, context);
}

Value FunctionDifference(const std::u16string& formula, const std::u16string& name, const Value& first,
                         const Value& second, EvalContext& context) {
  const std::unique_ptr<PreparedFormula> prepared = Prepared(formula, name, context);
  const Value at_first = Sample(*prepared, first, context);
  const Value at_second = Sample(*prepared, second, context);
  return AddOrSubtract(at_first, at_second, AddOp::kSubtract, context);
}

Value MultiSum(const std::u16string& formula, const std::vector<Range>& ranges, EvalContext& context) {
  return WalkGrid(formula, ranges, 1.0, false, context);
}

Value MultiIntegral(const std::u16string& formula, const std::vector<Range>& ranges, double h, EvalContext& context) {
  const Value result = WalkGrid(formula, ranges, h, true, context);
  std::size_t reversed = 0;
  // Each backward range flips the sign once, so an even count cancels out.
  for (const Range& r : ranges) reversed += r.left > r.right;
  return reversed % 2 == 1 ? Negate(result) : result;
}

Value MultiFunctionValue(const std::u16string& formula, const std::vector<Point>& points, EvalContext& context) {
  std::vector<std::u16string> names;
  std::vector<Value> values;
  for (const Point& p : points) {
    names.push_back(p.name);
    values.push_back(p.value);
  }
  // Names and values are passed in the order of points.
  return context.Reader().Prepare(formula, std::move(names))->Evaluate(values, context);
}

Value MultiFunctionDifference(const std::u16string& formula, const std::vector<PointPair>& pairs, EvalContext& context) {
  std::vector<std::u16string> names;
  std::vector<Value> first, second;
  for (const PointPair& p : pairs) {
    names.push_back(p.name);
    first.push_back(p.first);
    second.push_back(p.second);
  }
  const std::unique_ptr<PreparedFormula> prepared = context.Reader().Prepare(formula, std::move(names));
  const Value at_first = prepared->Evaluate(first, context);
  const Value at_second = prepared->Evaluate(second, context);
  return AddOrSubtract(at_first, at_second, AddOp::kSubtract, context);
}

}  // namespace zuvo
