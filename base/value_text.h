// Text forms of values for messages: numbers in fixed-point notation with the
// decimals of the evaluation, <vectors>, [matrices] and {arrays}; and the
// building blocks the engine's result and write-back forms share with them.
#pragma once

#include <string>

#include "base/value.h"

namespace zuvo {

class EvalContext;

// Fixed-point texts never carry more decimals than this.
inline constexpr int kMaxDecimals = 216;

// One number in fixed-point notation with D decimals (D above 216 counts as
// 216). NaN and infinities read "Nan", "+Inf", "-Inf". Numbers beyond 2^119
// or with a decimal exponent outside -35..35 take the ten character
// scientific form (" 1.0E+0040").
std::u16string FixedText(double x, int decimals);
std::u16string FixedText(double x, const EvalContext& context);

// A value in literal form for messages: numbers (negative ones in
// parentheses), <vectors>, [matrix rows], {arrays}; the empty value is "".
std::u16string ValueToText(const Value& v, int decimals);
// The same with the decimals of the evaluation: T(x) in messages.
std::u16string ValueToText(const Value& v, const EvalContext& context);

// A whole number written in decimal, for positions and counts in messages.
std::u16string DecimalText(long long n);

// ---- Building blocks -------------------------------------------------------

// An ASCII text widened character by character.
std::u16string WidenAscii(const std::string& s);
// "Nan", "+Inf" or "-Inf".
std::u16string NonFiniteText(double x);
// The significant digits of |x| rounded to `digits` places and the decimal
// exponent of the leading one.
void SignificantDigits(double x, int digits, std::string& sig, int& exponent);
// Lays a digit string with the given exponent out as integer digits and
// `decimals` fraction digits, rounded half away from zero at the last one
// (the digit after it decides a carry); digits beyond the string are zeros.
void LayOutDigits(const std::string& sig, int exponent, int decimals, std::string& integer,
                  std::string& fraction);

// The literal layout of a value with `element` writing each number: numbers
// (negative ones in parentheses when asked), <vectors>, [rows separated by
// commas, cells by spaces], {arrays}; the empty value is "".
template <class F>
std::u16string ShapedText(const Value& v, F element, bool parenthesize_negative_number) {
  switch (v.GetKind()) {
    case Kind::kEmpty:
      return u"";
    case Kind::kNumber: {
      std::u16string t = element(v.First());
      if (parenthesize_negative_number && !t.empty() && t[0] == u'-') return u"(" + t + u")";
      return t;
    }
    case Kind::kVector:
    case Kind::kArray: {
      const bool vec = v.GetKind() == Kind::kVector;
      std::u16string t(1, vec ? u'<' : u'{');
      for (std::size_t i = 0; i < v.Size(); ++i) {
        if (i) t += u',';
        t += element(v.Cell(i));
      }
      t += vec ? u'>' : u'}';
      return t;
    }
    case Kind::kMatrix: {
      std::u16string t = u"[";
      for (int r = 1; r <= v.Rows(); ++r) {
        if (r > 1) t += u',';
        for (int c = 1; c <= v.Columns(); ++c) {
          if (c > 1) t += u' ';
          t += element(v.At(r, c));
        }
      }
      return t + u"]";
    }
  }
  return u"";
}

}  // namespace zuvo
