// The interactive session of zuvo-calc: a greeting, then each line read with
// GNU Readline (editing, history across runs, Tab completion of function
// names) is a session command or an expression calculated at once.
#pragma once

#include <atomic>

#include "base/calculate_options.h"

namespace zuvo {

// Shown once when the session starts.
inline constexpr const char* kGreeting =
    "zuvo-calc " ZUVO_VERSION "：输入算式后回车计算，Tab 补全函数名，help 查看帮助，exit 或 Ctrl-D 退出。";
inline constexpr const char* kPrompt = "zuvo> ";

// Runs the session on the terminal of standard input until exit, quit or
// end of input. Ctrl-C sets the stop flag: it stops a running calculation,
// and at the prompt it drops the line being typed. Returns 0 when every line
// was correct, else 1.
int RunInteractive(const CalculateOptions& options, std::atomic<bool>& stop);

}  // namespace zuvo
