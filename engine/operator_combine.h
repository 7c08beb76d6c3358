// Folding a scanned run of operands and two-operand signs into one value.
// The operator engine and the compiled formulas share it, so both apply the
// same operations in the same order and give the same values and messages.
#pragma once

#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// The two-operand signs as a scan records them.
enum class Code { kAdd, kSubtract, kDot, kMultiply, kDivide, kRemainder, kPower };

struct Operand {
  Value value;
  bool negate = false;  // a sign "-" negates the power run that starts here
};

// Where a scan keeps its operands and signs; reused from scan to scan so that
// a pass costs no allocation once the buffers have grown.
struct ScanBuffers {
  std::vector<Operand> operands;
  std::vector<Code> ops;
  void Clear() {
    operands.clear();
    ops.clear();
  }
};

// Applies the postfix sign ! ° ‰ % ² or ³ to the operand before it.
void ApplyPostfix(char16_t sign, Value& v, EvalContext& context);

// Powers bind tightest: each run a^b^c is folded from the right, and a sign
// applies to the run that starts at its operand. Then products and quotients,
// left to right, then sums, in which an empty term is absent. Every power is
// computed before any product and every product before any sum, which fixes
// the order of the messages. An operand missing after the last sign reads as
// the empty value. Uses up the buffers.
Value CombineOperands(ScanBuffers& buffers, EvalContext& context);

}  // namespace zuvo
