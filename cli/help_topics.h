// What `help` says in interactive use and `zuvo-calc --help NAME` prints:
// an overview of what can be typed, the list of functions, and the help
// entry of a function or operator found by any name users type for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/calculate_options.h"

namespace zuvo {

// The help entry for a name: a title of the catalogue, a function's Chinese
// name (a bracket and what follows it may be typed too), an ASCII alias
// (any case), a toneless pinyin, or one sign of an entry that describes
// several (× in "*、×", b in "B(b),O(o),H(h)"). The text starts with the
// entry's title.
std::optional<std::u16string> HelpFor(std::u16string_view name);

// The one line shown when no entry has that name; `ask` is how help is
// asked for where the line is shown ("help" or "zuvo-calc --help").
std::u16string UnknownHelpMessage(std::u16string_view name, std::u16string_view ask);

// What can be typed, with the session's current options.
std::u16string HelpOverview(const CalculateOptions& options);

// `help 函数`: every function name in the help catalogue's order.
inline constexpr std::u16string_view kFunctionListTopic = u"函数";
std::u16string FunctionList();

}  // namespace zuvo
