/*
 * Writes numbers in fixed-point form. Whole numbers up to 1e15 are written straight from their
 * integer digits. Magnitudes that are too large or too small take a ten-character scientific form.
 * Any other number is rounded to 18 significant digits with snprintf, then laid out at the
 * requested decimals. ValueToText applies this to each cell through ShapedText.
 */
#include "base/value_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/context.h"

namespace zuvo {

std::u16string WidenAscii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::u16string NonFiniteText(double x) {
  if (std::isnan(x)) return u"Nan";
  return x > 0 ? u"+Inf" : u"-Inf";
}

void SignificantDigits(double x, int digits, std::string& sig, int& exponent) {
  char buf[64];
  // %.*e writes digits - 1 places after the point, so 1234.56 with 4 digits gives "1.235e+03": sig
  // "1235", exponent 3.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(x));
  std::string s(buf);
  const auto e = s.find('e');
  exponent = std::stoi(s.substr(e + 1));
  sig.clear();
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') sig.push_back(s[i]);
}

void LayOutDigits(const std::string& sig, int exponent, int decimals, std::string& integer,
                  std::string& fraction) {
  // Index exponent - power into sig. With sig "1234567…" and exponent 1 (12.34567…), power 1 gives
  // '1', power -3 gives '5', and powers past the string give '0'.
  auto digit_at = [&](int power) -> char {
    const long i = static_cast<long>(exponent) - power;
    return (i >= 0 && i < static_cast<long>(sig.size())) ? sig[i] : '0';
  };
  integer.clear();
  fraction.clear();
  // Starts at power 0 when the exponent is not positive, so 0.05 still gets the integer digit "0".
  for (int p = exponent > 0 ? exponent : 0; p >= 0; --p) integer.push_back(digit_at(p));
  for (int p = -1; p >= -decimals; --p) fraction.push_back(digit_at(p));
  // The digit after the last decimal decides the carry. For 12.345… at 2 decimals, '5' turns "34"
  // into "35". Nines become zeros and a leading 1 is added if all were nines, so "9"+"99" becomes
  // "10" and "00".
  if (digit_at(-decimals - 1) >= '5') {
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) ++all[i];
    else all.insert(all.begin(), '1');
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
  }
  // Leading zeros are removed, but a lone "0" is kept.
  const auto nz = integer.find_first_not_of('0');
  integer = nz == std::string::npos ? "0" : integer.substr(nz);
}

namespace {

bool NeedsScientific(double x) {
  const double a = std::fabs(x);
  if (a == 0) return false;
  // 0x1p119 is 2^119. Below it, the exponent of the 18-digit rounding decides, so 1e-36 goes
  // scientific and 1e-35 does not.
  if (a > 0x1p119) return true;
  std::string sig;
  int e;
  SignificantDigits(x, 18, sig, e);
  return e > 35 || e < -35;
}

std::u16string Scientific(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1e", std::fabs(x));
  std::string s(buf);  // d.de+XX
  const auto e = s.find('e');
  const int exponent = std::stoi(s.substr(e + 1));
  char out[32];
  // The sign is '-' or a space, and the exponent is padded to four digits: 3.14e50 becomes "
  // 3.1E+0050".
  std::snprintf(out, sizeof out, "%c%c.%cE%c%04d", x < 0 ? '-' : ' ', s[0], s[2],
                exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return WidenAscii(out);
}

// Whole numbers up to this magnitude are written straight from their
// integer digits.
constexpr double kMaxDirectWhole = 1e15;

std::u16string WholeText(double x, int decimals) {
  // The magnitude is at most 1e15, so it fits the integer. Digits are collected lowest first, then
  // written in reverse. -42 at 2 decimals gives "-42.00"; negative zero is not below zero and is
  // written "0".
  unsigned long long magnitude = static_cast<unsigned long long>(std::fabs(x));
  char16_t digits[24];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::u16string text;
  text.reserve(n + static_cast<std::size_t>(decimals) + 2);
  if (x < 0) text.push_back(u'-');
  while (n > 0) text.push_back(digits[--n]);
  if (decimals > 0) {
    text.push_back(u'.');
    text.append(static_cast<std::size_t>(decimals), u'0');
  }
  return text;
}

std::u16string Fixed(double x, int decimals) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  // Decimals are clamped to 0..kMaxDecimals before any path uses them.
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (decimals < 0) decimals = 0;
  if (std::trunc(x) == x && std::fabs(x) <= kMaxDirectWhole) return WholeText(x, decimals);
  if (NeedsScientific(x)) return Scientific(x);
  std::string sig, integer, fraction;
  int exponent;
  SignificantDigits(x, 18, sig, exponent);
  LayOutDigits(sig, exponent, decimals, integer, fraction);
  std::string out = x < 0 ? "-" : "";
  out += integer;
  if (decimals > 0) out += "." + fraction;
  return WidenAscii(out);
}

}  // namespace

std::u16string FixedText(double x, int decimals) { return Fixed(x, decimals); }
std::u16string FixedText(double x, const EvalContext& context) { return FixedText(x, context.Decimals()); }

std::u16string ValueToText(const Value& v, int decimals) {
  return ShapedText(v, [&](double x) { return FixedText(x, decimals); }, true);
}

std::u16string ValueToText(const Value& v, const EvalContext& context) {
  return ValueToText(v, context.Decimals());
}

std::u16string DecimalText(long long n) { return WidenAscii(std::to_string(n)); }

}  // namespace zuvo
