/*
 * Builds zero-filled values of a given shape and tells a value's kind from its row and column
 * counts alone.
 */
#include "base/value.h"

#include <cmath>

namespace zuvo {

Value Value::Shaped(int rows, int cols) {
  Value v;
  v.rows_ = static_cast<unsigned short>(rows);
  v.cols_ = static_cast<unsigned short>(cols);
  // A number keeps its cell in first_, so only shapes of two or more cells allocate; a 0 x 5 shape
  // allocates nothing.
  if (v.Size() > 1) v.many_.assign(v.Size(), 0.0);
  return v;
}

Kind Value::GetKind() const {
  // Checked first, so a 0 x 1 shape is empty, not a vector.
  if (rows_ == 0 || cols_ == 0) return Kind::kEmpty;
  if (rows_ == 1 && cols_ == 1) return Kind::kNumber;
  if (cols_ == 1) return Kind::kVector;
  if (rows_ == 1) return Kind::kArray;
  return Kind::kMatrix;
}

bool IsWhole(double x) { return std::isfinite(x) && std::trunc(x) == x; }

}  // namespace zuvo
