/*
 * Runs a formula-function call at one bracket pair, passes the cut arguments to the function's
 * formula routine, and writes the result over the name and brackets.
 */
#include "engine/formula_stage.h"

#include <optional>
#include <string_view>

#include "engine/function_table.h"
#include "engine/separators.h"

namespace zuvo {

StageOutcome RunFormulaStage(std::u16string& work, std::vector<BracketPair>& pairs, std::size_t i,
                             EvalContext& context) {
  const BracketPair pair = pairs[i];
  const BuiltinFunction* form = MatchFunction(work, pair.open, FunctionKind::kFormula);
  if (form == nullptr) return StageOutcome::kNone;
  // An unclosed pair, or brackets with nothing between them (close right after open), reports the
  // function's empty message and stops the evaluation.
  if (pair.close == BracketPair::kUnclosed || pair.close == pair.open + 1) {
    context.AddError(form->empty_message);
    return StageOutcome::kEndEvaluation;
  }
  const std::vector<std::u16string> args =
      CutArguments(std::u16string_view(work).substr(pair.open + 1, pair.close - pair.open - 1));
  const std::optional<Value> result = form->formula(args, context);
  // A stop request ends the whole evaluation instead of writing back a
  // partial result.
  if (context.StopRequested()) return StageOutcome::kEndEvaluation;
  // The replaced span starts at the name's first character, which MatchFunction found directly
  // before the opener; a routine that returns nothing leaves Value::Zero() in its place.
  ReplaceWithValue(work, pairs, pair.open - form->name.size(), pair.close, result.value_or(Value::Zero()));
  return StageOutcome::kReplaced;
}

}  // namespace zuvo
