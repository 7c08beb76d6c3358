// zuvo-calc: the calculator's engine on the command line. Prints the result
// listing of every input line, as the result window shows it; on a terminal
// without expressions it is an interactive session (cli/interactive.h).
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/help_topics.h"
#include "cli/interactive.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/calculate.h"
#include "text/utf.h"

namespace {

std::atomic<bool> g_stop{false};

extern "C" void OnInterrupt(int) { g_stop.store(true); }

// Control characters of the input are made visible when the listing goes to
// a terminal; to a file or a pipe it is written as it is.
void Print(const std::vector<std::u16string>& lines, bool visible) {
  for (const auto& l : lines) std::cout << zuvo::Utf16ToUtf8(visible ? zuvo::Visible(l) : l) << '\n';
  std::cout.flush();
}

int PrintHelpEntry(const std::string& name) {
  const std::u16string topic = zuvo::Utf8ToUtf16(name);
  if (topic == zuvo::kFunctionListTopic) {
    zuvo::WriteLines(std::cout, zuvo::FunctionList(), false);
    return 0;
  }
  if (const auto entry = zuvo::HelpFor(topic)) {
    zuvo::WriteLines(std::cout, *entry, false);
    return 0;
  }
  std::cerr << "zuvo-calc: " << zuvo::Utf16ToUtf8(zuvo::Visible(zuvo::UnknownHelpMessage(topic, u"zuvo-calc --help"))) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  zuvo::CliRequest request;
  std::string problem;
  if (!zuvo::ParseCommandLine(argc, argv, request, problem)) {
    std::cerr << "zuvo-calc: " << problem << '\n' << zuvo::kUsageHint << '\n';
    return 2;
  }
  if (request.version) {
    std::cout << "zuvo-calc " ZUVO_VERSION "\n";
    return 0;
  }
  if (request.help) {
    if (request.help_topic) return PrintHelpEntry(*request.help_topic);
    std::cout << zuvo::kUsage;
    return 0;
  }
  std::optional<int> store_status = zuvo::RunStoreCommand(request);
  if (store_status) return *store_status;
  zuvo::CalculateOptions options;
  if (!zuvo::ResolveOptions(request, options, problem)) {
    std::cerr << "zuvo-calc: " << problem << '\n' << zuvo::kUsageHint << '\n';
    return 2;
  }

  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigaction(SIGINT, &action, nullptr);

  std::u16string text;
  if (request.expressions.empty()) {
    if (isatty(STDIN_FILENO)) return zuvo::RunInteractive(options, g_stop);
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    text = zuvo::Utf8ToUtf16(input);
  } else {
    for (std::size_t i = 0; i < request.expressions.size(); ++i) {
      if (i) text += u'\n';
      text += zuvo::Utf8ToUtf16(request.expressions[i]);
    }
  }
  if (text.empty()) {
    std::cerr << zuvo::Utf16ToUtf8(zuvo::kEmptyInputMessage) << '\n';
    return 2;
  }
  const bool visible = isatty(STDOUT_FILENO);
  zuvo::Calculation calculation(options, &g_stop);
  for (const std::u16string& line : zuvo::SplitLines(text)) {
    Print(calculation.Line(line), visible);
    if (calculation.Stopped()) return 130;
  }
  return calculation.AllCorrect() ? 0 : 1;
}
