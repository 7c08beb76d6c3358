/*
 * Adapts the engine's evaluation functions to the ExpressionReader interface, so that library code
 * holding only a context can evaluate argument texts and formulas. NewContext installs the one
 * shared reader in each new context.
 */
#include "engine/engine_reader.h"

#include <string>

#include "engine/evaluator.h"
#include "engine/formula_program.h"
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
    return EvaluateBoundText(formula, bindings, context);
  }
  std::unique_ptr<PreparedFormula> Prepare(std::u16string_view formula,
                                           std::vector<std::u16string> names) const override {
    // Gives a compiled program when the formula compiles and a text-binding fallback otherwise.
    return PrepareFormula(formula, std::move(names));
  }
};

}  // namespace

const ExpressionReader& EngineReader() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // pointer each context stores stays valid.
  static const Reader reader;
  return reader;
}

EvalContext NewContext(int decimals) {
  EvalContext context(decimals);
  context.SetReader(&EngineReader());
  return context;
}

}  // namespace zuvo
