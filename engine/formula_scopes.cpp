/*
 * Locates each formula-function call in a line, with the span of its brackets and the variable
 * names its arguments bind, so later passes can tell by position that a name belongs to a call.
 */
#include "engine/formula_scopes.h"

#include "base/char_sets.h"
#include "engine/function_table.h"
#include "engine/separators.h"

namespace zuvo {

bool FormulaScope::Binds(std::u16string_view name) const {
  for (const std::u16string& v : variables)
    if (v == name) return true;
  return false;
}

std::vector<FormulaScope> FormulaScopes(std::u16string_view text) {
  std::vector<FormulaScope> scopes;
  // Texts holding no formula-name ending skip the bracket scan and give no scopes.
  if (!MayHoldFormulaCall(text)) return scopes;
  for (std::size_t open = 0; open < text.size(); ++open) {
    if (!In(kGroupOpeners, text[open])) continue;
    const BuiltinFunction* f = MatchFunction(text, open, FunctionKind::kFormula);
    if (f == nullptr) continue;
    // Any closer ends the innermost open group, as the evaluator pairs them.
    std::size_t close = open + 1, depth = 1;
    // When no closer brings depth back to 0, close ends at text.size(), so the arguments run to
    // the end of the text.
    for (; close < text.size(); ++close) {
      if (In(kGroupOpeners, text[close])) ++depth;
      else if (In(kGroupClosers, text[close]) && --depth == 0) break;
    }
    FormulaScope scope{open, close, {}};
    const std::vector<std::u16string> args = CutArguments(text.substr(open + 1, close - open - 1));
    for (std::u16string_view v : BoundVariables(*f, args)) scope.variables.emplace_back(v);
    scopes.push_back(std::move(scope));
  }
  return scopes;
}

}  // namespace zuvo
