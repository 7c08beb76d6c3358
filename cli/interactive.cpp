#include "cli/interactive.h"

#include <langinfo.h>
#include <sys/select.h>
#include <unistd.h>

// Readline's headers need stdio first.
#include <cstdio>

#include <readline/history.h>
#include <readline/readline.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/terminal_history.h"
#include "cli/terminal_text.h"
#include "engine/calculate.h"
#include "engine/completion.h"
#include "text/utf.h"

namespace zuvo {
namespace {

// At most this many candidates are listed under the line on Tab.
constexpr std::size_t kListedCandidates = 12;

volatile std::sig_atomic_t g_resized = 0;
extern "C" void OnResize(int) { g_resized = 1; }

struct Session {
  Session(const CalculateOptions& o, std::atomic<bool>& s) : options(o), calculation(o, &s), stop(s) {}
  CalculateOptions options;
  Calculation calculation;
  std::atomic<bool>& stop;
  std::optional<std::filesystem::path> history_file;
  bool history_warned = false;
  bool leave = false;
};
// Readline calls plain functions; they reach the session through this.
Session* g_session = nullptr;

// Tab pressed again right after a completion puts the next candidate in
// place of the last, and after the last the word as it was typed.
struct Cycle {
  std::vector<Completion> candidates;
  std::size_t current = 0;  // candidates.size(): the typed word
  int start = 0;            // byte offsets in rl_line_buffer
  int end = 0;
  std::string word;
};
Cycle g_cycle;

void Problem(std::u16string_view message) {
  std::cout.flush();
  std::cerr << "zuvo-calc: " << Utf16ToUtf8(Visible(message)) << std::endl;
}

void WarnOnce(const std::string& what, const std::string& reason) {
  if (g_session->history_warned) return;
  g_session->history_warned = true;
  std::cout.flush();
  std::cerr << "zuvo-calc: " << what << "（" << Utf16ToUtf8(Visible(Utf8ToUtf16(reason)))
            << "）；本次输入的行仍可用上下键找回。" << std::endl;
}

// Lines recalled with Up and Down: this session's lines and, when the file
// can be read, those of earlier sessions.
void LoadRecalledLines() {
  stifle_history(static_cast<int>(kHistoryLines));
  if (!g_session->history_file) return;
  std::vector<std::string> lines;
  std::string problem;
  if (!LoadHistory(*g_session->history_file, lines, problem)) {
    WarnOnce("无法读取输入历史", problem);
    return;
  }
  for (const std::string& l : lines) add_history(l.c_str());
}

void RememberLine(const std::string& line) {
  if (line.find_first_not_of(" \t") == std::string::npos || IsLeaveCommand(Utf8ToUtf16(line))) return;
  const HIST_ENTRY* last = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
  if (last != nullptr && line == last->line) return;
  add_history(line.c_str());
  if (!g_session->history_file) return;
  std::string problem;
  if (!AppendHistory(*g_session->history_file, line, problem)) WarnOnce("无法保存输入历史", problem);
}

void Replace(int start, int end, const std::string& text) {
  rl_begin_undo_group();
  rl_delete_text(start, end);
  rl_point = start;
  rl_insert_text(text.c_str());
  rl_end_undo_group();
  g_cycle.end = rl_point;
}

std::u16string CandidateLine(const Completion& c) {
  if (c.signature.starts_with(c.label)) return c.signature;
  return c.label + u"  " + c.signature;
}

// Lists the candidates under the line and draws the prompt again below.
void ListCandidates() {
  const int point = rl_point;
  rl_point = rl_end;
  rl_redisplay();
  std::string text = "\n";
  const std::vector<Completion>& all = g_cycle.candidates;
  for (std::size_t i = 0; i < all.size() && i < kListedCandidates; ++i)
    text += "  " + Utf16ToUtf8(Visible(CandidateLine(all[i]))) + "\n";
  if (all.size() > kListedCandidates) text += "  ……共 " + std::to_string(all.size()) + " 个\n";
  text += "  （再按 Tab 换下一个）\n";
  std::fputs(text.c_str(), rl_outstream);
  rl_point = point;
  rl_forced_update_display();
}

// Tab: completes the word before the cursor with the best candidate; when
// there are several, lists them, and Tab again goes through them.
int CompleteCommand(int, int) {
  const bool again = rl_last_func == CompleteCommand && g_cycle.candidates.size() > 1 && rl_point == g_cycle.end;
  if (again) {
    g_cycle.current = (g_cycle.current + 1) % (g_cycle.candidates.size() + 1);
    const bool typed = g_cycle.current == g_cycle.candidates.size();
    Replace(g_cycle.start, g_cycle.end,
            typed ? g_cycle.word : Utf16ToUtf8(g_cycle.candidates[g_cycle.current].insert));
    return 0;
  }
  const std::u16string before = Utf8ToUtf16(std::string_view(rl_line_buffer, static_cast<std::size_t>(rl_point)));
  const std::u16string word = before.substr(CompletionWordStart(before, before.size()));
  g_cycle.candidates = CompleteWord(word);
  if (g_cycle.candidates.empty()) {
    rl_ding();
    return 0;
  }
  g_cycle.word = Utf16ToUtf8(word);
  g_cycle.start = rl_point - static_cast<int>(g_cycle.word.size());
  g_cycle.current = 0;
  Replace(g_cycle.start, rl_point, Utf16ToUtf8(g_cycle.candidates[0].insert));
  if (g_cycle.candidates.size() > 1) ListCandidates();
  return 0;
}

// Nothing else completes: no file names.
char* NoCompletion(const char*, int) { return nullptr; }

void RunLine(std::u16string_view line) {
  Session& s = *g_session;
  CommandOutcome command = RunSessionCommand(line, s.options);
  if (command.handled) {
    if (!command.output.empty()) WriteLines(std::cout, command.output, true);
    if (!command.problem.empty()) Problem(command.problem);
    if (command.options_changed) s.calculation.SetOptions(s.options);
    s.leave = command.leave;
    return;
  }
  // An empty line has nothing to calculate.
  if (line.find_first_not_of(u" \t\u3000") == std::u16string_view::npos) return;
  s.stop.store(false);
  for (const std::u16string& l : s.calculation.Line(line)) WriteLines(std::cout, l, true);
  // Ctrl-C during the calculation stopped this line only.
  s.stop.store(false);
}

// Called by Readline with each entered line, or nullptr at the end of input.
void OnLine(char* raw) {
  Session& s = *g_session;
  if (raw == nullptr) {
    std::fputs("\n", rl_outstream);
    s.leave = true;
  } else {
    const std::string line(raw);
    std::free(raw);
    std::fflush(rl_outstream);
    RememberLine(line);
    // A pasted text may hold several lines: each is calculated in turn.
    for (const std::u16string& l : SplitLines(Utf8ToUtf16(line))) {
      RunLine(l);
      if (s.leave) break;
    }
  }
  if (s.leave) rl_callback_handler_remove();
}

// Ctrl-C at the prompt: the line typed so far is dropped.
void DropLine() {
  rl_point = rl_end;
  rl_redisplay();
  std::fputs("^C\n", rl_outstream);
  rl_free_line_state();
  rl_callback_sigcleanup();
  rl_replace_line("", 0);
  rl_point = 0;
  rl_on_new_line();
  rl_redisplay();
}

// Readline needs the character type of a UTF-8 locale to edit Chinese; the
// locale of the environment is used when it is one, else C.UTF-8.
void UseUtf8Characters() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int RunInteractive(const CalculateOptions& options, std::atomic<bool>& stop) {
  Session session(options, stop);
  g_session = &session;
  session.history_file = HistoryFile();
  UseUtf8Characters();

  // Results go to standard output; when that is not the terminal, the
  // prompt and the editing stay on the terminal through standard error.
  rl_instream = stdin;
  rl_outstream = isatty(STDOUT_FILENO) ? stdout : stderr;
  rl_readline_name = "zuvo-calc";
  // Signals are handled here: Ctrl-C sets the stop flag, a resize a flag of
  // its own; both interrupt the wait for input below.
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  struct sigaction resize {};
  resize.sa_handler = OnResize;
  sigaction(SIGWINCH, &resize, nullptr);
  rl_initialize();
  rl_completion_entry_function = NoCompletion;
  rl_bind_key('\t', CompleteCommand);
  LoadRecalledLines();

  std::fprintf(rl_outstream, "%s\n", kGreeting);
  rl_callback_handler_install(kPrompt, OnLine);
  const int fd = fileno(rl_instream);
  while (!session.leave) {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(fd, &ready);
    if (select(fd + 1, &ready, nullptr, nullptr, nullptr) < 0) {
      if (errno != EINTR) break;
      if (g_resized) {
        g_resized = 0;
        rl_resize_terminal();
      }
      if (stop.exchange(false)) DropLine();
      continue;
    }
    rl_callback_read_char();
  }
  if (!session.leave) rl_callback_handler_remove();
  clear_history();
  g_session = nullptr;
  return session.calculation.AllCorrect() ? 0 : 1;
}

}  // namespace zuvo
