#include "engine/operator_combine.h"

#include <utility>

#include "library/core/arithmetic.h"
#include "library/core/division_power.h"

namespace zuvo {
namespace {

Value Apply(Code code, const Value& a, const Value& b, EvalContext& context) {
  switch (code) {
    case Code::kDot: return DotProduct(a, b, context);
    case Code::kMultiply: return Product(a, b, context);
    case Code::kDivide: return Divide(a, b, context);
    case Code::kRemainder: return Remainder(a, b, context);
    default: return a;
  }
}

Value Signed(Operand& o) { return o.negate ? Negate(o.value) : std::move(o.value); }

// Folds the power runs; term k goes to operands[k], the sign after it to
// ops[k]. Returns the number of terms. Each write lands on a slot already
// read, since every run uses at least one operand and one sign slot.
std::size_t FoldPowers(ScanBuffers& b, EvalContext& context) {
  const std::size_t n = b.ops.size();
  std::size_t terms = 0;
  for (std::size_t i = 0; i <= n;) {
    std::size_t j = i;
    while (j < n && b.ops[j] == Code::kPower) ++j;
    Value acc = Signed(b.operands[j]);
    for (std::size_t k = j; k-- > i;) {
      acc = Power(b.operands[k].value, acc, context);
      if (b.operands[k].negate) acc = Negate(acc);
    }
    b.operands[terms].value = std::move(acc);
    if (j < n) b.ops[terms] = b.ops[j];
    ++terms;
    i = j + 1;
  }
  return terms;
}

// Folds the products and quotients of the terms; sum k goes to operands[k],
// the sign after it to ops[k]. Returns the number of sums.
std::size_t FoldProducts(ScanBuffers& b, std::size_t terms, EvalContext& context) {
  std::size_t sums = 0;
  Value current = std::move(b.operands[0].value);
  for (std::size_t k = 0; k + 1 < terms; ++k) {
    const Code code = b.ops[k];
    if (code == Code::kAdd || code == Code::kSubtract) {
      b.operands[sums].value = std::move(current);
      b.ops[sums] = code;
      ++sums;
      current = std::move(b.operands[k + 1].value);
    } else {
      current = Apply(code, current, b.operands[k + 1].value, context);
    }
  }
  b.operands[sums].value = std::move(current);
  return sums + 1;
}

}  // namespace

void ApplyPostfix(char16_t sign, Value& v, EvalContext& context) {
  switch (sign) {
    case u'!': v = FactorialSign(v, context); break;
    case u'°': v = DegreeSign(v, context); break;
    case u'‰': v = PerMille(v); break;
    case u'%': v = Percent(v); break;
    case u'²': v = Product(v, v, context); break;
    case u'³': v = Product(Product(v, v, context), v, context); break;
  }
}

Value CombineOperands(ScanBuffers& b, EvalContext& context) {
  if (b.operands.empty()) return Value::Empty();
  if (b.operands.size() == 1) return Signed(b.operands[0]);
  if (b.operands.size() < b.ops.size() + 1) b.operands.resize(b.ops.size() + 1);
  const std::size_t sums = FoldProducts(b, FoldPowers(b, context), context);
  Value result = std::move(b.operands[0].value);
  bool present = !result.IsEmpty();
  for (std::size_t k = 0; k + 1 < sums; ++k) {
    Value& next = b.operands[k + 1].value;
    if (present) {
      result = AddOrSubtract(result, next, b.ops[k] == Code::kAdd ? AddOp::kAdd : AddOp::kSubtract, context);
    } else if (!next.IsEmpty()) {
      result = b.ops[k] == Code::kSubtract ? Negate(next) : std::move(next);
      present = true;
    }
  }
  return result;
}

}  // namespace zuvo
