// Where the formula calls of a line stand and which variables they bind: a
// variable's name belongs to its call, so neither constant substitution nor
// the unknown-name scan may take it for something else there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

struct FormulaScope {
  std::size_t open;   // position (0-based) of the call's opening bracket
  std::size_t close;  // its closing bracket, or the text's size when unclosed
  std::vector<std::u16string> variables;  // as written, without surrounding spaces

  // True when position p lies between the brackets.
  bool Holds(std::size_t p) const { return p > open && p < close; }
  bool Binds(std::u16string_view name) const;
};

// Every formula call written in the text (a formula function's name right
// before ( （ or 【), in the order of their opening brackets.
std::vector<FormulaScope> FormulaScopes(std::u16string_view text);

}  // namespace zuvo
