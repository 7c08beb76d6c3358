/*
 * Folds full-width forms, the minus sign and the ideographic space to their ASCII forms, one
 * character for one, so the output keeps the input's length. NormaliseInputForms then turns an
 * ideographic stop between two digits into a decimal point. TrimBlanks gives a view into the same
 * text, without its leading and trailing blanks.
 */
#include "text/input_forms.h"

namespace zuvo {
namespace {

constexpr char16_t kFullWidthFirst = 0xFF01;  // ！
constexpr char16_t kFullWidthLast = 0xFF5E;   // ～
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kFullWidthOpen = 0xFF08;   // （
constexpr char16_t kFullWidthClose = 0xFF09;  // ）
constexpr char16_t kMinusSign = 0x2212;
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kIdeographicStop = 0x3002;  // 。

char16_t Folded(char16_t c) {
  // Full-width parentheses are left as they are. Full-width 1 (0xFF11) minus 0xFEE0 gives 0x31,
  // which is '1'.
  if (c >= kFullWidthFirst && c <= kFullWidthLast && c != kFullWidthOpen && c != kFullWidthClose)
    return static_cast<char16_t>(c - kFullWidthOffset);
  if (c == kMinusSign) return u'-';
  if (c == kIdeographicSpace) return u' ';
  return c;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr std::u16string_view kBlanks = u" \t\r\n";

}  // namespace

std::u16string NormaliseInputForms(std::u16string_view text) {
  std::u16string out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = Folded(text[i]);
  // The stop is decided on the folded text, so ３。１４ reads as 3.14 too.
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == kIdeographicStop && IsDigit(out[i - 1]) && IsDigit(out[i + 1])) out[i] = u'.';
  return out;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  const auto a = text.find_first_not_of(kBlanks);
  // Empty or all-blank text gives an empty view.
  if (a == std::u16string_view::npos) return {};
  const auto b = text.find_last_not_of(kBlanks);
  // For "  ab ", a is 2 and b is 3, so substr(2, 2) gives "ab".
  return text.substr(a, b - a + 1);
}

}  // namespace zuvo
