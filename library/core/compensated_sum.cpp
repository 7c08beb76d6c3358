/*
 * Keeps a running sum of Values with a separate error term for each cell. The constructor or the
 * first Add sets the sum through Restart. Terms of the same shape go through NeumaierAdd cell by
 * cell.
 */
#include "library/core/compensated_sum.h"

#include "library/core/arithmetic.h"

namespace zuvo {

void CompensatedValueSum::Restart(const Value& sum) {
  started_ = true;
  sum_ = sum;
  compensation_.assign(sum.Size(), 0.0);
}

void CompensatedValueSum::Add(const Value& term, EvalContext& context) {
  if (!started_) {
    Restart(term);
    return;
  }
  // Total folds the compensation in first, so the operator adds the term to the corrected sum and
  // later compensation restarts from that result.
  if (term.IsEmpty() || sum_.IsEmpty() || term.Rows() != sum_.Rows() || term.Columns() != sum_.Columns()) {
    Restart(AddOrSubtract(Total(), term, AddOp::kAdd, context));
    return;
  }
  for (std::size_t i = 0; i < sum_.Size(); ++i) NeumaierAdd(sum_.Cell(i), compensation_[i], term.Cell(i));
}

Value CompensatedValueSum::Total() const {
  Value total = sum_;
  for (std::size_t i = 0; i < total.Size(); ++i)
    if (std::isfinite(total.Cell(i))) total.Cell(i) += compensation_[i];
  return total;
}

}  // namespace zuvo
