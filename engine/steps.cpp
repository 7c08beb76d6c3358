#include "engine/steps.h"

#include <charconv>
#include <string>

#include "base/value_text.h"
#include "engine/formatting.h"

namespace zuvo {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Characters of names and prefixed literals (B101, H1F, x1, 正弦): a number
// inside such a word is not a number of its own.
bool IsWordChar(char16_t c) { return IsDigit(c) || IsAsciiLetter(c) || c == u'_' || c >= 0x2E80; }

// Length of the decimal literal at the start of t (digits, one point, an
// exponent), or 0 when there is none.
std::size_t NumberLength(std::u16string_view t) {
  std::size_t i = 0;
  while (i < t.size() && IsDigit(t[i])) ++i;
  std::size_t digits = i;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    digits += i - digits - 1;
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) ++j;
    const std::size_t exponent = j;
    while (j < t.size() && IsDigit(t[j])) ++j;
    if (j > exponent) i = j;
  }
  return i;
}

std::u16string CutInTheMiddle(std::u16string text) {
  if (text.size() <= kMaxStepChars) return text;
  const std::size_t head = kMaxStepChars / 2;
  const std::size_t tail = kMaxStepChars - head - 1;
  return text.substr(0, head) + u'…' + text.substr(text.size() - tail);
}

}  // namespace

std::u16string ShowNumbers(std::u16string_view text, int radix, bool automatic, int decimals) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (IsWordChar(c) && !IsDigit(c)) {
      // A name or a prefixed literal, digits included, stays as it is.
      const std::size_t start = i;
      while (i < text.size() && IsWordChar(text[i])) ++i;
      out.append(text.substr(start, i - start));
      continue;
    }
    const std::size_t n = (IsDigit(c) || c == u'.') ? NumberLength(text.substr(i)) : 0;
    if (n == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(i),
                      text.begin() + static_cast<std::ptrdiff_t>(i + n));
    double x = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), x);
    if (error == std::errc() && end == ascii.data() + ascii.size())
      out += FormatResult(Value::Number(x), radix, automatic, decimals);
    else
      out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::u16string> StepLines(const StepTrace& trace, int radix, bool automatic, int decimals) {
  std::vector<std::u16string> lines;
  std::u16string previous;
  for (const std::u16string& step : trace.Steps()) {
    std::u16string shown = ShowNumbers(step, radix, automatic, decimals);
    // Two carried texts can look the same once their numbers are rounded.
    if (!lines.empty() && shown == previous) continue;
    lines.push_back(std::u16string(kStepPrefix) + CutInTheMiddle(shown));
    previous = std::move(shown);
  }
  if (trace.Omitted() > 0)
    lines.push_back(std::u16string(kStepPrefix) + u"…（省略" + DecimalText(static_cast<long long>(trace.Omitted())) +
                    u"步）");
  return lines;
}

}  // namespace zuvo
