// The pass loop of the evaluator for a line whose brackets pair up: the pairs
// are found once and kept up to date as groups are written back, and the
// text is held with a gap at the place being rewritten, so that a line costs
// time in proportion to its length rather than to its length times its
// number of groups.
#pragma once

#include <string>
#include <string_view>

#include "base/context.h"
#include "base/value.h"

namespace zuvo {

// True when every closer closes an opener of its own kind, no opener is left
// open and the line holds at most kMaxBracketPairs pairs: such a line reports
// no bracket fault on any pass, since writing a group back never breaks the
// pairing of the rest.
bool PairsCleanly(std::u16string_view text);

// Evaluates a text for which PairsCleanly holds, pass by pass exactly as
// pairing it afresh on every pass would: formula calls first, then the pair
// opened last that is not a negative number (-x), written back as its value.
Value WalkGroups(std::u16string text, EvalContext& context);

// A group such as (-2.5) that holds only a negative number stays in the text
// as an operand; a bracket with a function name before it is always a call.
// `before` is the text before the group's opening bracket.
bool IsNegativeLiteralGroup(std::u16string_view before, std::u16string_view group);

}  // namespace zuvo
