/*
 * Decides whether a session line is a command and carries it out on the session's
 * CalculateOptions, reporting through a CommandOutcome. RunSessionCommand trims the line and
 * splits off its first word. A leading ASCII or full-width colon goes to OptionCommand, exit or
 * quit sets leave, and help chooses the overview, the function list, an entry or an unknown-name
 * message. Any other line comes back with handled false. An option changes only when its value is
 * accepted; otherwise problem quotes the current value.
 */
#include "cli/commands.h"

#include "text/text_routines.h"

#include "base/value_text.h"
#include "cli/help_topics.h"

namespace zuvo {
namespace {

constexpr std::u16string_view kSpaces = u" \t\u3000";

// Returns an empty view when the text holds only spaces, tabs or U+3000; otherwise the span from
// the first to the last other character, so u"  ab " gives "ab".
std::u16string_view Trim(std::u16string_view t) {
  const auto a = t.find_first_not_of(kSpaces);
  if (a == std::u16string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(kSpaces) - a + 1);
}


// A whole number within the bounds, digits only.
bool ReadWhole(std::u16string_view t, int lo, int hi, int& out) {
  // At most three digits keeps v under 1000, so it cannot overflow; "007" reads as 7, while
  // "0010", signs and spaces are refused.
  if (t.empty() || t.size() > 3) return false;
  int v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

std::u16string OnOff(bool on) { return on ? u"on" : u"off"; }

// :auto and :inherit: "on" or "off".
void Switch(std::u16string_view value, std::u16string_view command, std::u16string_view what, bool& option,
            CommandOutcome& out) {
  if (EqualIgnoringAsciiCase(value, u"on") || EqualIgnoringAsciiCase(value, u"off")) {
    option = EqualIgnoringAsciiCase(value, u"on");
    out.options_changed = true;
    out.output = std::u16string(what) + u"：" + OnOff(option);
  } else {
    out.problem = u":" + std::u16string(command) + u" 后面只能是 on 或 off（现在是 " + OnOff(option) + u"）";
  }
}

void OptionCommand(std::u16string_view name, std::u16string_view value, CalculateOptions& options,
                   CommandOutcome& out) {
  int n = 0;
  if (EqualIgnoringAsciiCase(name, u"radix")) {
    // ReadWhole admits 2 to 16 and the second test narrows that, so "12" is refused with the
    // current radix quoted.
    if (ReadWhole(value, 2, 16, n) && (n == 2 || n == 8 || n == 10 || n == 16)) {
      options.radix = n;
      out.options_changed = true;
      out.output = u"进制：" + DecimalText(n);
    } else {
      out.problem = u"进制只能是 2、8、10 或 16（现在是 " + DecimalText(options.radix) + u"）";
    }
  } else if (EqualIgnoringAsciiCase(name, u"decimals")) {
    if (ReadWhole(value, 0, 20, n)) {
      options.decimals = n;
      out.options_changed = true;
      out.output = u"小数位数：" + DecimalText(n);
      // The count is stored even while automatic decimals are on; the note says it goes unused
      // until then.
      if (options.automatic) out.output += u"（自动小数位数开着时不用）";
    } else {
      out.problem = u"小数位数只能是 0 到 20 的整数（现在是 " + DecimalText(options.decimals) + u"）";
    }
  } else if (EqualIgnoringAsciiCase(name, u"auto")) {
    Switch(value, u"auto", u"自动小数位数", options.automatic, out);
  } else if (EqualIgnoringAsciiCase(name, u"inherit")) {
    Switch(value, u"inherit", u"继承结果", options.inherit, out);
    // The note is added only when the switch was accepted and turned on.
    if (out.options_changed && options.inherit) out.output += u"（结果0 是算式1 的结果）";
  } else if (EqualIgnoringAsciiCase(name, u"steps")) {
    Switch(value, u"steps", u"显示计算过程", options.steps, out);
  } else {
    out.problem = u"没有 :" + std::u16string(name) + u" 这个命令；help 列出可以输入的内容";
  }
}

}  // namespace

bool IsLeaveCommand(std::u16string_view line) {
  const std::u16string_view text = Trim(line);
  return EqualIgnoringAsciiCase(text, u"exit") || EqualIgnoringAsciiCase(text, u"quit");
}

CommandOutcome RunSessionCommand(std::u16string_view line, CalculateOptions& options) {
  CommandOutcome out;
  const std::u16string_view text = Trim(line);
  if (text.empty()) return out;
  // Without a space the word is the whole text and rest is empty; ":radix  16" gives word ":radix"
  // and rest "16".
  const auto space = text.find_first_of(kSpaces);
  const std::u16string_view word = text.substr(0, space);
  const std::u16string_view rest = space == std::u16string_view::npos ? std::u16string_view() : Trim(text.substr(space));

  if (text[0] == u':' || text[0] == u'：') {
    out.handled = true;
    // Both colons are one UTF-16 unit, so substr(1) drops either; a bare ":" gives an empty name
    // and the unknown-command problem.
    OptionCommand(word.substr(1), rest, options, out);
    return out;
  }
  // The whole trimmed line must be exit or quit, so "exit now" is not a leave command.
  if (IsLeaveCommand(text)) {
    out.handled = out.leave = true;
    return out;
  }
  if (EqualIgnoringAsciiCase(word, u"help")) {
    out.handled = true;
    if (rest.empty()) {
      out.output = HelpOverview(options);
    } else if (rest == kFunctionListTopic) {
      out.output = FunctionList();
    } else if (auto entry = HelpFor(rest)) {
      out.output = *entry;
    } else {
      out.problem = UnknownHelpMessage(rest, u"help");
    }
  }
  return out;
}

}  // namespace zuvo
