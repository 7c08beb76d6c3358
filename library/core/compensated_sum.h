// Compensated (Neumaier) summation: the rounding error of every addition is
// kept apart and added back once at the end, so that a long sum of numbers
// that a double cannot hold exactly (0.1 added a million times) ends at the
// double nearest its exact value instead of drifting away from it.
#pragma once

#include <cmath>
#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// One step: adds x to the sum and its rounding error to the compensation.
inline void NeumaierAdd(double& sum, double& compensation, double x) {
  const double t = sum + x;
  if (std::fabs(sum) >= std::fabs(x)) compensation += (sum - t) + x;
  else compensation += (x - t) + sum;
  sum = t;
}

class CompensatedSum {
 public:
  void Add(double x) { NeumaierAdd(sum_, compensation_, x); }
  // Once the running sum is not finite the compensation means nothing.
  double Total() const { return std::isfinite(sum_) ? sum_ + compensation_ : sum_; }

 private:
  double sum_ = 0.0;
  double compensation_ = 0.0;
};

// A running sum of values, cell by cell compensated while the terms keep one
// shape. A term of another shape, or an empty one, is added as the operator
// adds it (with its messages), and compensation starts again from there.
class CompensatedValueSum {
 public:
  // A sum whose first term becomes the running sum as it is.
  CompensatedValueSum() = default;
  // A sum that starts from the given value.
  explicit CompensatedValueSum(const Value& start) { Restart(start); }

  void Add(const Value& term, EvalContext& context);
  Value Total() const;

 private:
  void Restart(const Value& sum);

  bool started_ = false;
  Value sum_;
  std::vector<double> compensation_;
};

}  // namespace zuvo
