// The commands of an interactive session, each on a line of its own:
//   help, help NAME, exit, quit, :radix N, :decimals N, :auto on|off,
//   :inherit on|off
// Any other line is an expression. A full-width colon (：) serves as well as
// ":", as a Chinese input method types it.
#pragma once

#include <string>
#include <string_view>

#include "base/calculate_options.h"

namespace zuvo {

struct CommandOutcome {
  bool handled = false;          // false: the line is an expression
  bool leave = false;            // exit or quit
  bool options_changed = false;  // the options were changed
  std::u16string output;         // for standard output (lines without the last line break)
  std::u16string problem;        // one line for standard error: a bad value, an unknown name
};

// True for exit and quit: lines not worth recalling.
bool IsLeaveCommand(std::u16string_view line);

// Runs the line when it is a command. A bad value leaves the options as
// they were.
CommandOutcome RunSessionCommand(std::u16string_view line, CalculateOptions& options);

}  // namespace zuvo
