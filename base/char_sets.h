// Character classes of the expression language.
#pragma once

#include <string_view>

namespace zuvo {

// Characters that can belong to an operand (digits, radix and hexadecimal
// letters, literal brackets, separators, parentheses of negative numbers,
// the minus of a negative number, the point and the constant letters).
inline constexpr std::u16string_view kOperandChars = u"0123456789ABCDEFabcdefOHoh<>[], ()-.{}πετ";
// Characters that can end a written value: a product is implied when another
// value follows one of them directly.
inline constexpr std::u16string_view kValueEndChars = u"0123456789ABCDEFabcdefOHoh.)}>]πετ";
// The fifteen operator signs.
inline constexpr std::u16string_view kOperatorSigns = u"+-·*/%^!°²³√‰×÷";
// Signs that take an operand on each side.
inline constexpr std::u16string_view kTwoOperandSigns = u"+-·*/%^×÷";
// Signs that act on the operand before them.
inline constexpr std::u16string_view kPostfixSigns = u"!°²³‰";
inline constexpr std::u16string_view kGroupOpeners = u"(（【";
inline constexpr std::u16string_view kGroupClosers = u")）】";

inline bool In(std::u16string_view set, char16_t ch) { return set.find(ch) != std::u16string_view::npos; }

// Letters that can stand in a number before its digits: radix prefixes,
// hexadecimal digits and the constant letters.
inline constexpr std::u16string_view kNumberLetters = u"ABCDEFabcdefOHohπετ";

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// True when the "+" or "-" at position i is the sign of a decimal exponent,
// as in 6.674e-11 or 1e+23: it follows the e or E that ends a plain decimal
// mantissa (digits and a point, not part of a radix or hexadecimal number)
// and a digit follows it.
inline bool IsExponentSign(std::u16string_view t, std::size_t i) {
  if (i < 2 || i + 1 >= t.size() || (t[i] != u'+' && t[i] != u'-')) return false;
  if ((t[i - 1] != u'e' && t[i - 1] != u'E') || !IsDigit(t[i + 1])) return false;
  std::size_t j = i - 1;
  bool digit = false;
  while (j > 0 && (IsDigit(t[j - 1]) || t[j - 1] == u'.')) digit |= IsDigit(t[--j]);
  return digit && (j == 0 || !In(kNumberLetters, t[j - 1]));
}

// Number of operator signs in a text; the signs of decimal exponents are
// part of their numbers and do not count.
inline std::size_t CountOperatorSigns(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) n += In(kOperatorSigns, text[i]) && !IsExponentSign(text, i);
  return n;
}

// The text without spaces at either end.
inline std::u16string_view TrimSpaces(std::u16string_view t) {
  const auto a = t.find_first_not_of(u' ');
  if (a == std::u16string_view::npos) return {};
  const auto b = t.find_last_not_of(u' ');
  return t.substr(a, b - a + 1);
}

}  // namespace zuvo
