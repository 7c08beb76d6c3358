// The expression evaluator: rewrites the text group by group until no
// bracket group is left, then hands it to the operator engine.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// A pair of grouping brackets: positions (0-based) of the opening bracket and
// of its closing bracket, or kUnclosed.
struct BracketPair {
  static constexpr std::size_t kUnclosed = static_cast<std::size_t>(-1);
  std::size_t open;
  std::size_t close;
};

// Characters that begin a value or a group: a value written back right
// before one of them is joined to it by "*".
inline constexpr std::u16string_view kOpensAfterValue = u"0123456789.πετ√(（【<[{";

// Most bracket pairs one line may hold.
inline constexpr std::size_t kMaxBracketPairs = 10000;
// Most levels of evaluations nested inside each other (literal entries,
// formula samples, substitutions).
inline constexpr int kMaxNesting = 100;

// Evaluates one expression; messages go to the error list, which it never
// clears. An empty text gives the empty value without a message.
Value Evaluate(std::u16string_view text, EvalContext& context);

// One pass over a text paired afresh: its bracket faults, its formula calls,
// then the pair opened last that is not a negative number, written back.
// Returns the value when the evaluation ends with this pass.
std::optional<Value> RepairingPass(std::u16string& work, EvalContext& context);

// Replaces work[start..end] (inclusive) by the exact literal text of the
// value, inserting "*" where the value meets another value, and brings the
// pairs in line with the new text. Used by the evaluator and the formula
// stage.
void ReplaceWithValue(std::u16string& work, std::vector<BracketPair>& pairs, std::size_t start,
                      std::size_t end, const Value& value);

}  // namespace zuvo
