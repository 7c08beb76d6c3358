#include "engine/operators.h"

#include <string>

#include "base/char_sets.h"
#include "base/context.h"
#include "engine/literals.h"
#include "engine/operator_combine.h"
#include "library/core/arithmetic.h"
#include "library/core/division_power.h"

namespace zuvo {
namespace {

// What the scan read last; decides whether "-" subtracts or is a sign, and
// where a product is implied.
enum class Last { kNothing, kOperand, kPostfix, kBinary, kRoot };

std::u16string_view UnmatchedLiteralMessage(char16_t opener) {
  return opener == u'<'   ? u"向量括号<>没有对应！"
         : opener == u'[' ? u"矩阵括号[]没有对应！"
                          : u"数组括号{}没有对应！";
}

// Reads the text character by character. The operand being read (pending)
// is always one stretch of the text, kept as its two ends.
class OperatorScan {
 public:
  OperatorScan(std::u16string_view text, EvalContext& context, ScanBuffers& buffers)
      : t_(text), context_(context), b_(buffers) {
    b_.Clear();
  }

  Value Run() {
    if (!Scan()) return Value::Zero();
    Finish();
    return CombineOperands(b_, context_);
  }

 private:
  // ---- The pending operand -------------------------------------------------
  bool PendingEmpty() const { return pending_end_ == pending_start_; }
  std::u16string_view Pending() const { return t_.substr(pending_start_, pending_end_ - pending_start_); }
  // Extends the pending operand by the n characters at the scan position.
  void Take(std::size_t n) {
    if (PendingEmpty()) pending_start_ = p_;
    pending_end_ = p_ + n;
  }
  void DropPending() { pending_start_ = pending_end_ = 0; }
  char16_t PendingEnd() const {
    const std::u16string_view pending = Pending();
    const auto p = pending.find_last_not_of(u' ');
    return p == std::u16string_view::npos ? 0 : pending[p];
  }

  char16_t NextNonSpace() const {
    for (std::size_t i = p_ + 1; i < t_.size(); ++i)
      if (t_[i] != u' ') return t_[i];
    return 0;
  }
  bool AfterValue() const { return last_ == Last::kOperand || last_ == Last::kPostfix; }
  bool Word(std::size_t p, std::u16string_view word) const { return t_.substr(p, word.size()) == word; }

  // Reads the pending operand text and applies the roots waiting for it.
  void Finish() {
    if (TrimSpaces(Pending()).empty()) {
      DropPending();
      return;
    }
    Value v = ParseLiteral(Pending(), context_);
    DropPending();
    if (negate_inner_) v = Negate(v);
    for (; roots_ > 0; --roots_) v = SquareRootSign(v, context_);
    b_.operands.push_back({std::move(v), negate_outer_});
    negate_inner_ = negate_outer_ = false;
    last_ = Last::kOperand;
  }
  // A new operand right after a value multiplies it.
  void StartOperand() {
    if (PendingEmpty() && AfterValue()) b_.ops.push_back(Code::kMultiply);
  }
  // One fault, one message: a sign without its operand is reported only on
  // a line that has no message yet, since an earlier fault (an unknown
  // character, a rejected call giving no value) is what left it bare.
  void MissingOperand(char16_t sign) {
    if (context_.ErrorCount() == 0)
      context_.AddError(u"运算符" + std::u16string(1, sign) + u"缺少运算对象，无法计算！");
  }
  // A two-operand sign; false when nothing stands before it (the start of
  // the text, another two-operand sign or a root), which ends the scan.
  bool Binary(Code code, char16_t sign) {
    Finish();
    if (!AfterValue()) {
      MissingOperand(sign);
      return false;
    }
    b_.ops.push_back(code);
    sign_ = sign;
    last_ = Last::kBinary;
    return true;
  }
  void Postfix(char16_t sign) {
    Finish();
    if (!AfterValue() || b_.operands.empty()) {
      if (context_.ErrorCount() == 0)
        context_.AddError(u"运算符" + std::u16string(1, sign) + u"前面没有运算对象，无法计算！");
      return;
    }
    ApplyPostfix(sign, b_.operands.back().value, context_);
    last_ = Last::kPostfix;
  }

  // ---- The steps of the scan, one per kind of character ----------------------
  // Each returns false when the scan stops with an error.

  // Inside <…>, […] or {…}: everything up to the closer belongs to the
  // literal; a nested opener or a closer of another kind is a fault.
  bool ReadInsideDataLiteral(char16_t ch) {
    if (ch == closer_) {
      Take(1);
      in_literal_ = false;
      Finish();
      return true;
    }
    if (ch == opener_) {
      context_.AddError(u"数据变量不能在里面嵌套数据变量！");
      return false;
    }
    const bool wrong = (opener_ == u'<' && (ch == u']' || ch == u'}')) ||
                       (opener_ == u'[' && (ch == u'>' || ch == u'}')) ||
                       (opener_ == u'{' && (ch == u']' || ch == u'>'));
    if (wrong || p_ + 1 == t_.size()) {
      context_.AddError(UnmatchedLiteralMessage(opener_));
      return false;
    }
    Take(1);
    return true;
  }

  // The words Nan and Inf that values outside the finite range are written
  // back as; true when one was read.
  bool ReadNonFiniteWord(char16_t ch) {
    if (!(ch == u'N' && Word(p_, u"Nan")) && !(ch == u'I' && Word(p_, u"Inf"))) return false;
    StartOperand();
    Take(3);
    p_ += 2;
    return true;
  }

  // A minus subtracts after a value, is the sign of what follows after a
  // two-operand sign or a root, belongs to a negative number (-x) right after
  // its bracket, and subtracts from 0 at the start of the text.
  bool ReadMinus() {
    if (NextNonSpace() == 0) {
      // The minus's own words for a missing operand, under the same
      // one-fault rule.
      if (context_.ErrorCount() == 0) context_.AddError(u"减号没有减数！");
      return false;
    }
    if (!PendingEmpty()) {
      if (PendingEnd() == u'(') {
        Take(1);  // the negative number (-x)
        return true;
      }
      return Binary(Code::kSubtract, u'-');
    }
    if (last_ == Last::kNothing) return ReadLeadingMinus();
    if (last_ == Last::kBinary || last_ == Last::kRoot) {
      // The sign of what follows: under a pending root it is the sign of
      // the radicand, otherwise of the power run that follows.
      if (roots_ > 0) negate_inner_ = !negate_inner_;
      else negate_outer_ = !negate_outer_;
      return true;
    }
    return Binary(Code::kSubtract, u'-');
  }
  bool ReadLeadingMinus() {
    const char16_t next = NextNonSpace();
    if (next == u'<' || next == u'[' || next == u'{') {
      Take(1);  // a negated data literal
      return true;
    }
    b_.operands.push_back({Value::Zero(), false});  // a leading minus subtracts from 0
    last_ = Last::kOperand;
    Binary(Code::kSubtract, u'-');
    return true;
  }

  // A character of an operand: digits, letters of numbers, brackets of data
  // literals and of negative numbers, separators and spaces.
  bool ReadOperandChar(char16_t ch) {
    if (ch == u' ') {
      if (!PendingEmpty()) Take(1);
      return true;
    }
    if (!PendingEmpty()) {
      const char16_t end = PendingEnd();
      const bool opens = ch == u'(' || ch == u'<' || ch == u'[' || ch == u'{';
      if ((opens && In(kValueEndChars, end)) || (end == u')' && ch != u')' && ch != u',' && ch != u' ')) Finish();
    }
    StartOperand();
    Take(1);
    if (ch == u'<' || ch == u'[' || ch == u'{') return StartDataLiteral(ch);
    return true;
  }
  // An opener at the start of an operand (or after its minus) opens a data
  // literal.
  bool StartDataLiteral(char16_t ch) {
    const std::u16string_view rest = TrimSpaces(Pending());
    if (rest.size() != 1 && !(rest.size() == 2 && rest[0] == u'-')) return true;
    in_literal_ = true;
    opener_ = ch;
    closer_ = ch == u'<' ? u'>' : ch == u'[' ? u']' : u'}';
    if (p_ + 1 == t_.size()) {
      context_.AddError(UnmatchedLiteralMessage(opener_));
      return false;
    }
    return true;
  }

  // A plus adds after a value; in front of an operand it changes nothing,
  // unless it is the sign of +Inf.
  bool ReadPlus() {
    if (PendingEmpty() && !AfterValue()) {
      if (Word(p_ + 1, u"Inf")) {
        StartOperand();
        Take(4);
        p_ += 3;
      }
      return true;
    }
    return Binary(Code::kAdd, u'+');
  }

  // "%" takes the remainder when an operand follows, else it is the percent
  // sign of the operand before it.
  bool ReadPercent() {
    const char16_t next = NextNonSpace();
    if (In(kOperandChars, next) && next != 0) return Binary(Code::kRemainder, u'%');
    Postfix(u'%');
    return true;
  }

  void ReadRoot() {
    Finish();
    if (AfterValue()) b_.ops.push_back(Code::kMultiply);
    ++roots_;
    last_ = Last::kRoot;
  }

  // Any other character is an unknown sign (a whole surrogate pair counts as
  // one); the scan goes on after its message.
  void ReadUnknownSign(char16_t ch) {
    Finish();
    std::u16string sign(1, ch);
    if (ch >= 0xD800 && ch <= 0xDBFF && p_ + 1 < t_.size() && t_[p_ + 1] >= 0xDC00 && t_[p_ + 1] <= 0xDFFF)
      sign += t_[++p_];
    context_.AddError(u"运算符" + sign + u"不存在。");
  }

  bool ReadSign(char16_t ch) {
    switch (ch) {
      case u'+': return ReadPlus();
      case u'·': return Binary(Code::kDot, ch);
      case u'*': case u'×': return Binary(Code::kMultiply, ch);
      case u'/': case u'÷': return Binary(Code::kDivide, ch);
      case u'^': return Binary(Code::kPower, ch);
      case u'%': return ReadPercent();
      case u'!': case u'°': case u'‰': case u'²': case u'³': Postfix(ch); return true;
      case u'√': ReadRoot(); return true;
      default: ReadUnknownSign(ch); return true;
    }
  }

  bool Step() {
    const char16_t ch = t_[p_];
    if (in_literal_) return ReadInsideDataLiteral(ch);
    if ((ch == u'-' || ch == u'+') && !PendingEmpty() && IsExponentSign(t_, p_)) {
      Take(1);  // the exponent sign of a number such as 6.674e-11
      return true;
    }
    if (ReadNonFiniteWord(ch)) return true;
    if (ch == u'-') return ReadMinus();
    if (In(kOperandChars, ch)) return ReadOperandChar(ch);
    return ReadSign(ch);
  }

  bool Scan() {
    for (p_ = 0; p_ < t_.size(); ++p_)
      if (!Step()) return false;
    // A two-operand sign at the end has nothing after it.
    if (last_ == Last::kBinary && TrimSpaces(Pending()).empty()) {
      MissingOperand(sign_);
      return false;
    }
    return true;
  }

  std::u16string_view t_;
  EvalContext& context_;
  ScanBuffers& b_;
  std::size_t p_ = 0;  // the scan position
  std::size_t pending_start_ = 0, pending_end_ = 0;
  int roots_ = 0;
  bool negate_inner_ = false, negate_outer_ = false;
  bool in_literal_ = false;
  char16_t opener_ = 0, closer_ = 0;
  char16_t sign_ = 0;  // the last two-operand sign read
  Last last_ = Last::kNothing;
};

}  // namespace

Value EvaluateOperators(std::u16string_view text, EvalContext& context) {
  ScanBuffers buffers;
  return EvaluateOperators(text, context, buffers);
}

Value EvaluateOperators(std::u16string_view text, EvalContext& context, ScanBuffers& buffers) {
  if (text.empty()) return Value::Empty();
  return OperatorScan(text, context, buffers).Run();
}

}  // namespace zuvo
