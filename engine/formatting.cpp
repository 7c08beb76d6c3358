#include "engine/formatting.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/value_text.h"

namespace zuvo {
namespace {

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

// Radix 10 result digits: 15 significant digits, then truncated to the
// decimals, so that representation noise such as 0.30000000000000004 never
// shows.
std::u16string ResultDecimal(double x, int decimals) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  std::string sig, integer, fraction;
  int exponent;
  SignificantDigits(x, 15, sig, exponent);
  if (x == 0) sig = "0";
  LayOutDigits(sig, exponent, decimals, false, integer, fraction);
  if (integer == "0") integer.clear();
  return Assemble(x < 0, "", integer, fraction, decimals);
}

}  // namespace

std::u16string ValueToExpressionText(const Value& v, int decimals) {
  return ShapedText(v, [&](double x) { return FixedExpressionText(x, decimals); }, true);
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
  const int count = automatic ? 25 : decimals;
  const bool decimal = radix != 2 && radix != 8 && radix != 16;
  return ShapedText(
      v,
      [&](double x) {
        std::u16string t = (decimal && !automatic) ? ResultDecimal(x, count) : RadixText(x, radix, count);
        if (automatic && t.find(u'.') != std::u16string::npos) {
          while (!t.empty() && t.back() == u'0') t.pop_back();
          if (!t.empty() && t.back() == u'.') t.pop_back();
        }
        return t;
      },
      true);
}

}  // namespace zuvo
