#include "engine/formula_program.h"

#include <cmath>
#include <utility>

#include "base/char_sets.h"
#include "engine/evaluator.h"
#include "engine/formatting.h"
#include "engine/formula_binding.h"
#include "engine/function_table.h"
#include "engine/literals.h"
#include "library/core/arithmetic.h"
#include "library/core/division_power.h"

namespace zuvo {
namespace {

// ---- Reading the formula ---------------------------------------------------

enum class Tok { kNumber, kVariable, kOpen, kClose, kPlus, kMinus, kSign, kRoot, kPostfix };

struct Token {
  Tok kind;
  double number = 0;         // kNumber
  std::size_t variable = 0;  // kVariable
  Code code = Code::kAdd;    // kSign
  char16_t sign = 0;         // kPostfix
  bool minus_follows = false;  // kOpen: "-" stands right after the bracket
};

bool IsDelimiter(char16_t c) { return In(kTokenDelimiters, c); }

// A name the program can bind: a whole word between delimiters that no value
// text holds as a word of its own (values are written with digits, Nan and
// Inf).
bool ProgramName(std::u16string_view name) {
  if (name.empty() || IsDigit(name[0]) || name[0] == u'.' || name == u"Nan" || name == u"Inf") return false;
  for (char16_t c : name)
    if (IsDelimiter(c)) return false;
  return true;
}

// A plain decimal number: digits with at most one point.
std::optional<double> PlainNumber(std::u16string_view word) {
  bool digit = false, point = false;
  for (char16_t c : word) {
    if (IsDigit(c)) digit = true;
    else if (c == u'.' && !point) point = true;
    else return std::nullopt;
  }
  if (!digit) return std::nullopt;
  EvalContext scratch;
  const Value v = ParseLiteral(word, scratch);
  if (scratch.ErrorCount() != 0 || !v.IsNumber()) return std::nullopt;
  return v.First();
}

std::optional<Token> SignToken(char16_t c) {
  switch (c) {
    case u'+': return Token{Tok::kPlus};
    case u'-': return Token{Tok::kMinus};
    case u'*': case u'×': return Token{Tok::kSign, 0, 0, Code::kMultiply};
    case u'/': case u'÷': return Token{Tok::kSign, 0, 0, Code::kDivide};
    case u'^': return Token{Tok::kSign, 0, 0, Code::kPower};
    case u'√': return Token{Tok::kRoot};
    case u'²': case u'³': case u'!': return Token{Tok::kPostfix, 0, 0, Code::kAdd, c};
    default: return std::nullopt;
  }
}

// The tokens of the formula, or nothing when it holds anything else. Spaces
// only part tokens.
std::optional<std::vector<Token>> Tokens(std::u16string_view f, const std::vector<std::u16string>& names,
                                         std::size_t& variables) {
  std::vector<Token> out;
  for (std::size_t p = 0; p < f.size();) {
    const char16_t c = f[p];
    if (!IsDelimiter(c)) {
      std::size_t end = p;
      while (end < f.size() && !IsDelimiter(f[end])) ++end;
      const std::u16string_view word = f.substr(p, end - p);
      p = end;
      std::size_t k = 0;
      while (k < names.size() && names[k] != word) ++k;
      if (k < names.size()) {
        out.push_back({Tok::kVariable, 0, k});
        ++variables;
        continue;
      }
      const std::optional<double> number = PlainNumber(word);
      if (!number) return std::nullopt;
      out.push_back({Tok::kNumber, *number});
      continue;
    }
    if (c == u'(') out.push_back({Tok::kOpen, 0, 0, Code::kAdd, 0, p + 1 < f.size() && f[p + 1] == u'-'});
    else if (c == u')') out.push_back({Tok::kClose});
    else if (c != u' ') {
      const std::optional<Token> sign = SignToken(c);
      if (!sign) return std::nullopt;
      out.push_back(*sign);
    }
    ++p;
  }
  return out;
}

// Reads the sequences of the formula as the operator engine would read the
// text: the same operands, signs and implied zero of a leading minus. Any
// token order the engine would report, or would join to a neighbour without a
// sign, ends the reading.
class Reader {
 public:
  Reader(const std::vector<Token>& tokens, std::vector<FormulaProgram::Sequence>& groups)
      : t_(tokens), groups_(groups) {}

  // The whole formula; false when it cannot be held.
  bool ReadTop(FormulaProgram::Sequence& top) { return ReadSequence(top, false) && i_ == t_.size(); }

 private:
  enum class Last { kNothing, kOperand, kPostfix, kBinary, kRoot };
  static bool AfterValue(Last l) { return l == Last::kOperand || l == Last::kPostfix; }

  // What the engine's scan knows between tokens: what it read last and the
  // signs and roots waiting for the next operand.
  struct ScanState {
    Last last = Last::kNothing;
    bool negate_inner = false, negate_outer = false;
    int roots = 0;
  };

  static FormulaProgram::Item Sign(Code code) {
    FormulaProgram::Item item{FormulaProgram::Item::Kind::kSign};
    item.code = code;
    return item;
  }

  // A minus subtracts after a value, subtracts from 0 at the start, and is
  // the sign of what follows after a sign or a root.
  static void ReadMinus(FormulaProgram::Sequence& s, ScanState& st) {
    if (AfterValue(st.last)) {
      s.items.push_back(Sign(Code::kSubtract));
      st.last = Last::kBinary;
    } else if (st.last == Last::kNothing) {
      s.items.push_back({FormulaProgram::Item::Kind::kZero});
      s.items.push_back(Sign(Code::kSubtract));
      st.last = Last::kBinary;
    } else if (st.roots > 0) {
      st.negate_inner = !st.negate_inner;
    } else {
      st.negate_outer = !st.negate_outer;
    }
  }

  // One token of a sequence; false when the engine would report it or join
  // it to the operand before.
  bool ReadToken(FormulaProgram::Sequence& s, ScanState& st) {
    const Token& tok = t_[i_];
    switch (tok.kind) {
      case Tok::kPlus:
        if (AfterValue(st.last)) {
          s.items.push_back(Sign(Code::kAdd));
          st.last = Last::kBinary;
        }
        return true;
      case Tok::kMinus: ReadMinus(s, st); return true;
      case Tok::kSign:
        if (!AfterValue(st.last)) return false;
        s.items.push_back(Sign(tok.code));
        st.last = Last::kBinary;
        return true;
      case Tok::kRoot:
        if (AfterValue(st.last)) return false;
        ++st.roots;
        st.last = Last::kRoot;
        return true;
      case Tok::kPostfix: {
        if (!AfterValue(st.last)) return false;
        FormulaProgram::Item item{FormulaProgram::Item::Kind::kPostfix};
        item.postfix = tok.sign;
        s.items.push_back(item);
        st.last = Last::kPostfix;
        return true;
      }
      default: {
        if (AfterValue(st.last)) return false;
        FormulaProgram::Item operand{FormulaProgram::Item::Kind::kOperand};
        if (!ReadOperand(operand)) return false;
        operand.negate_inner = st.negate_inner;
        operand.negate_outer = st.negate_outer;
        operand.roots = st.roots;
        s.items.push_back(operand);
        st = ScanState{Last::kOperand};
        return true;
      }
    }
  }

  bool ReadSequence(FormulaProgram::Sequence& s, bool in_group) {
    ScanState st;
    const std::size_t first = i_;
    for (; i_ < t_.size() && t_[i_].kind != Tok::kClose; ++i_)
      if (!ReadToken(s, st)) return false;
    const bool closed = i_ < t_.size();
    if (closed != in_group || !AfterValue(st.last)) return false;
    // "(-" and one operand right after it: the form of a negative number.
    if (in_group && s.items.size() == 3 && t_[first].kind == Tok::kMinus &&
        (t_[first + 1].kind == Tok::kNumber || t_[first + 1].kind == Tok::kVariable ||
         t_[first + 1].kind == Tok::kOpen) &&
        s.items[2].kind == FormulaProgram::Item::Kind::kOperand) {
      s.negative_form = true;
      s.operand = s.items[2];
    }
    return true;
  }

  bool ReadOperand(FormulaProgram::Item& item) {
    const Token& tok = t_[i_];
    if (tok.kind == Tok::kNumber) {
      item.source = FormulaProgram::Source::kConstant;
      item.constant = tok.number;
      return true;
    }
    if (tok.kind == Tok::kVariable) {
      item.source = FormulaProgram::Source::kVariable;
      item.index = tok.variable;
      return true;
    }
    // A bracket group: numbered in the order of the opening brackets.
    const bool minus_follows = tok.minus_follows;
    const std::size_t g = groups_.size();
    groups_.emplace_back();
    ++i_;
    FormulaProgram::Sequence s;
    if (!ReadSequence(s, true)) return false;
    if (!minus_follows) s.negative_form = false;
    groups_[g] = std::move(s);
    item.source = FormulaProgram::Source::kGroup;
    item.index = g;
    return true;
  }

  const std::vector<Token>& t_;
  std::vector<FormulaProgram::Sequence>& groups_;
  std::size_t i_ = 0;
};

// Every name of the registry ends in a character no sample text holds, so no
// bracket of a sample is taken for a call and no sample holds a formula call.
bool NamesEndOutsideSamples() {
  static const bool outside = [] {
    for (const BuiltinFunction& f : Registry())
      if (f.name.back() < 0x80) return false;
    return true;
  }();
  return outside;
}

// ---- Running ----------------------------------------------------------------

// The number that the text of x reads back as: x itself, except that every
// NaN reads as the one NaN of the literal reader, and numbers below the
// normal range are read back from their text.
double ReadBack(double x) {
  if (std::isnan(x)) return NAN;
  if (x == 0 || std::isinf(x) || std::isnormal(x)) return x;
  EvalContext scratch;
  return ParseLiteral(ValueToExpressionText(Value::Number(x)), scratch).First();
}

// A number written back in brackets: the negative ones, -0 and -Inf.
bool Bracketed(double x) { return std::signbit(x) && !std::isnan(x); }

// A number whose text has neither a sign nor a bracket.
bool Unsigned(double x) { return !Bracketed(x) && x != INFINITY; }

}  // namespace

std::optional<FormulaProgram> FormulaProgram::Compile(std::u16string_view formula,
                                                      const std::vector<std::u16string>& names) {
  if (!NamesEndOutsideSamples()) return std::nullopt;
  for (const std::u16string& n : names)
    if (!ProgramName(n)) return std::nullopt;
  std::size_t variables = 0;
  const std::optional<std::vector<Token>> tokens = Tokens(formula, names, variables);
  if (!tokens || tokens->empty()) return std::nullopt;
  FormulaProgram program;
  program.names_ = names.size();
  Reader reader(*tokens, program.groups_);
  if (!reader.ReadTop(program.top_)) return std::nullopt;
  // Each variable may bring a pair of brackets: the line's limit must hold
  // whatever the values.
  if (program.groups_.size() + variables > kMaxBracketPairs) return std::nullopt;
  program.group_values_.resize(program.groups_.size());
  program.group_bracketed_.resize(program.groups_.size());
  return program;
}

double FormulaProgram::Number(const Item& item, std::span<const Value> values) const {
  switch (item.source) {
    case Source::kConstant: return item.constant;
    case Source::kVariable: return ReadBack(values[item.index].First());
    default: return group_values_[item.index];
  }
}

Value FormulaProgram::RunSequence(const Sequence& s, std::span<const Value> values, EvalContext& context) {
  scan_.Clear();
  for (const Item& item : s.items) {
    switch (item.kind) {
      case Item::Kind::kOperand: {
        Value v = Value::Number(Number(item, values));
        if (item.negate_inner) v = Negate(v);
        for (int r = 0; r < item.roots; ++r) v = SquareRootSign(v, context);
        scan_.operands.push_back({std::move(v), item.negate_outer});
        break;
      }
      case Item::Kind::kZero: scan_.operands.push_back({Value::Zero(), false}); break;
      case Item::Kind::kSign: scan_.ops.push_back(item.code); break;
      case Item::Kind::kPostfix: ApplyPostfix(item.postfix, scan_.operands.back().value, context); break;
    }
  }
  return CombineOperands(scan_, context);
}

std::optional<Value> FormulaProgram::Run(std::span<const Value> values, EvalContext& context) {
  const EvalContext::Mark mark = context.Marked();
  // Groups in the order the evaluator takes them: the one opened last first.
  for (std::size_t g = groups_.size(); g-- > 0;) {
    const Sequence& s = groups_[g];
    if (s.negative_form) {
      const Item& x = s.operand;
      const bool plain = x.source == Source::kConstant ||
                         (x.source == Source::kVariable && Unsigned(values[x.index].First())) ||
                         (x.source == Source::kGroup && !group_bracketed_[x.index] &&
                          group_values_[x.index] != INFINITY);
      if (plain) {
        // It stays in the text as the negative number (-x).
        group_values_[g] = -1.0 * Number(x, values);
        group_bracketed_[g] = true;
        continue;
      }
    }
    if (context.SpendWorkStep()) return Value::Empty();
    const Value v = RunSequence(s, values, context);
    if (!v.IsNumber()) {
      context.Restore(mark);
      return std::nullopt;
    }
    group_values_[g] = ReadBack(v.First());
    group_bracketed_[g] = Bracketed(v.First());
  }
  if (context.SpendWorkStep()) return Value::Empty();
  return RunSequence(top_, values, context);
}

Value EvaluateBoundText(std::u16string_view formula, const std::vector<Binding>& bindings, EvalContext& context) {
  std::u16string text(formula);
  for (const Binding& b : bindings) text = BindVariable(text, b.name, *b.value);
  return Evaluate(text, context);
}

namespace {

class PreparedText : public PreparedFormula {
 public:
  PreparedText(std::u16string_view formula, std::vector<std::u16string> names)
      : formula_(formula), names_(std::move(names)) {}
  Value Evaluate(std::span<const Value> values, EvalContext& context) override {
    std::vector<Binding> bindings;
    bindings.reserve(names_.size());
    for (std::size_t k = 0; k < names_.size() && k < values.size(); ++k) bindings.push_back({names_[k], &values[k]});
    return EvaluateBoundText(formula_, bindings, context);
  }

 private:
  std::u16string formula_;
  std::vector<std::u16string> names_;
};

class PreparedProgram : public PreparedText {
 public:
  PreparedProgram(FormulaProgram program, std::u16string_view formula, std::vector<std::u16string> names)
      : PreparedText(formula, std::move(names)), program_(std::move(program)) {}
  Value Evaluate(std::span<const Value> values, EvalContext& context) override {
    bool numbers = values.size() == program_.NameCount() && context.Depth() < kMaxNesting;
    for (std::size_t k = 0; numbers && k < values.size(); ++k) numbers = values[k].IsNumber();
    if (numbers)
      if (std::optional<Value> v = program_.Run(values, context)) return std::move(*v);
    return PreparedText::Evaluate(values, context);
  }

 private:
  FormulaProgram program_;
};

}  // namespace

std::unique_ptr<PreparedFormula> PrepareFormula(std::u16string_view formula, std::vector<std::u16string> names) {
  if (std::optional<FormulaProgram> program = FormulaProgram::Compile(formula, names))
    return std::make_unique<PreparedProgram>(std::move(*program), formula, std::move(names));
  return std::make_unique<PreparedText>(formula, std::move(names));
}

}  // namespace zuvo
