#include "engine/formatting.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/calculate_options.h"
#include "base/value_text.h"

namespace zuvo {
namespace {

// Radix 10 results show at most this many significant digits.
constexpr std::size_t kShownSignificantDigits = 15;

// Exact digits of |x| in radix 2, 8 or 16, from the bits of the double.
void BinaryRadixDigits(double a, int bits_per_digit, std::string& integer, std::string& fraction) {
  static const char* kDigits = "0123456789ABCDEF";
  integer.clear();
  fraction.clear();
  if (a == 0) return;
  int e;
  const double m = std::frexp(a, &e);  // a = m * 2^e, 0.5 <= m < 1
  std::uint64_t mant = static_cast<std::uint64_t>(std::ldexp(m, 64 - 11));  // 53 bits
  int q = e - 53;                                                           // a = mant * 2^q
  std::string bits;
  for (int i = 52; i >= 0; --i) bits.push_back(((mant >> i) & 1) ? '1' : '0');
  std::string ibits, fbits;
  if (q >= 0) {
    ibits = bits + std::string(q, '0');
  } else {
    const int point = -q;  // fraction bits
    const int len = static_cast<int>(bits.size());
    if (len > point) {
      ibits = bits.substr(0, len - point);
      fbits = bits.substr(len - point);
    } else {
      fbits = std::string(point - len, '0') + bits;
    }
  }
  while (ibits.size() % bits_per_digit) ibits.insert(ibits.begin(), '0');
  while (fbits.size() % bits_per_digit) fbits.push_back('0');
  auto group = [&](const std::string& b, std::string& out) {
    for (std::size_t i = 0; i < b.size(); i += bits_per_digit) {
      int d = 0;
      for (int k = 0; k < bits_per_digit; ++k) d = d * 2 + (b[i + k] - '0');
      out.push_back(kDigits[d]);
    }
  };
  group(ibits, integer);
  group(fbits, fraction);
  const auto nz = integer.find_first_not_of('0');
  integer = nz == std::string::npos ? "" : integer.substr(nz);
}

// Exact decimal digits of |x|: glibc prints the exact expansion when the
// precision covers every fraction bit.
void DecimalDigits(double a, std::string& integer, std::string& fraction) {
  int e;
  std::frexp(a, &e);
  int fraction_bits = a == 0 ? 0 : 53 - e;
  if (fraction_bits < 0) fraction_bits = 0;
  if (fraction_bits > 1100) fraction_bits = 1100;
  std::vector<char> buf(static_cast<std::size_t>(fraction_bits) + 400);
  std::snprintf(buf.data(), buf.size(), "%.*f", fraction_bits, a);
  std::string s(buf.data());
  const auto dot = s.find('.');
  integer = s.substr(0, dot);
  fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (integer == "0") integer.clear();
}

std::u16string Assemble(bool negative, const char* prefix, std::string integer, std::string fraction,
                        int count) {
  if (count < 0) count = 0;
  if (fraction.size() > static_cast<std::size_t>(count)) fraction.resize(count);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = negative ? "-" : "";
  out += prefix;
  if (integer.empty() && fraction.empty()) out += "0";
  else if (integer.empty()) out += "0." + fraction;
  else if (fraction.empty()) out += integer;
  else out += integer + "." + fraction;
  return WidenAscii(out);
}

// The shortest decimal digits that read back as |x| (std::to_chars) and the
// decimal exponent of the leading one: |x| = 0.d1d2… × 10^(exponent + 1).
void ShortestDigits(double a, std::string& sig, int& exponent) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
  const std::string_view s(buf, static_cast<std::size_t>(end - buf));  // d[.ddd]e±XX
  const auto e = s.find('e');
  exponent = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  sig.clear();
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') sig.push_back(s[i]);
}

// Rounds a digit string half away from zero to at most `keep` digits; a carry
// out of the leading digit raises the exponent.
void RoundDigits(std::string& sig, int& exponent, std::size_t keep) {
  if (sig.size() <= keep) return;
  const bool up = sig[keep] >= '5';
  sig.resize(keep);
  if (!up) return;
  std::size_t i = keep;
  while (i > 0 && sig[i - 1] == '9') sig[--i] = '0';
  if (i > 0) {
    ++sig[i - 1];
  } else {
    sig.insert(sig.begin(), '1');
    sig.pop_back();
    ++exponent;
  }
}

// Radix 10 result digits: the shortest digits that read back as the double,
// rounded half away from zero to 15 significant digits and then to the
// decimals, so that representation noise such as 0.30000000000000004 never
// shows and 473.62999999999999545 shows as 473.63.
std::u16string ResultDecimal(double x, int decimals) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  std::string sig, integer, fraction;
  int exponent = 0;
  if (x == 0) {
    sig = "0";
  } else {
    ShortestDigits(std::fabs(x), sig, exponent);
    RoundDigits(sig, exponent, kShownSignificantDigits);
  }
  LayOutDigits(sig, exponent, decimals, integer, fraction);
  if (integer == "0") integer.clear();
  return Assemble(x < 0, "", integer, fraction, decimals);
}

}  // namespace

std::u16string ShortestText(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
  return std::u16string(buf, end);
}

std::u16string ValueToExpressionText(const Value& v) {
  return ShapedText(v, ShortestText, true);
}

std::u16string RadixText(double x, int radix, int count) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  const double a = std::fabs(x);
  std::string integer, fraction;
  const char* prefix = "";
  switch (radix) {
    case 2: BinaryRadixDigits(a, 1, integer, fraction); prefix = "B"; break;
    case 8: BinaryRadixDigits(a, 3, integer, fraction); prefix = "O"; break;
    case 16: BinaryRadixDigits(a, 4, integer, fraction); prefix = "H"; break;
    default: DecimalDigits(a, integer, fraction); break;
  }
  return Assemble(x < 0, prefix, integer, fraction, count);
}

std::u16string FormatResult(const Value& v, int radix, bool automatic, int decimals) {
  const int count = automatic ? kAutomaticDecimals : decimals;
  const bool decimal = radix != 2 && radix != 8 && radix != 16;
  return ShapedText(
      v, [&](double x) { return decimal ? ResultDecimal(x, count) : RadixText(x, radix, count); }, true);
}

}  // namespace zuvo
