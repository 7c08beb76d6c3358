#include "engine/engine_reader.h"

#include <string>

#include "engine/evaluator.h"
#include "engine/formula_binding.h"
#include "engine/operators.h"

namespace zuvo {
namespace {

class Reader final : public ExpressionReader {
 public:
  Value Evaluate(std::u16string_view text, EvalContext& context) const override {
    return zuvo::Evaluate(text, context);
  }
  Value ReadOperators(std::u16string_view text, EvalContext& context) const override {
    return EvaluateOperators(text, context);
  }
  Value EvaluateBound(std::u16string_view formula, const std::vector<Binding>& bindings,
                      EvalContext& context) const override {
    std::u16string text(formula);
    for (const Binding& b : bindings) text = BindVariable(text, b.name, *b.value);
    return zuvo::Evaluate(text, context);
  }
};

}  // namespace

const ExpressionReader& EngineReader() {
  static const Reader reader;
  return reader;
}

EvalContext NewContext(int decimals) {
  EvalContext context(decimals);
  context.SetReader(&EngineReader());
  return context;
}

}  // namespace zuvo
