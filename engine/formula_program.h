// Formulas compiled once for many samples. A sample of a formula is the
// formula's text with the value written in for each variable, evaluated
// afresh. For formulas made of plain decimal numbers, the variables, the
// signs + - * × / ÷ ^ √ ² ³ !, round brackets and spaces, in which no two
// operands meet without a sign between them, that evaluation takes the same
// steps for every value: the same groups in the same order, the same
// operations on the same numbers. Such a formula is read into a program
// once, and each sample runs the program on the values instead of reading
// the text again. Any other formula, and any sample whose values are not
// all numbers, takes the text way.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/context.h"
#include "base/value.h"
#include "engine/operator_combine.h"

namespace zuvo {

class FormulaProgram {
 public:
  // The program of the formula over the names (bound in order), or nothing
  // when the formula or a name lies outside what a program can hold.
  static std::optional<FormulaProgram> Compile(std::u16string_view formula, const std::vector<std::u16string>& names);

  // The sample at the values, which must be numbers, one per name. Gives
  // nothing, with the messages and the work budget as they were, when a group
  // of the formula yields no number (a division by 0, a power without a real
  // value): the text way then takes the sample from the start.
  std::optional<Value> Run(std::span<const Value> values, EvalContext& context);
  std::size_t NameCount() const { return names_; }

  // Where an item of a sequence takes its number from.
  enum class Source { kConstant, kVariable, kGroup };
  struct Item {
    enum class Kind { kOperand, kZero, kSign, kPostfix } kind;
    Source source = Source::kConstant;
    double constant = 0;      // kConstant: the number
    std::size_t index = 0;    // kVariable: the name, kGroup: the group
    bool negate_inner = false, negate_outer = false;
    int roots = 0;
    Code code = Code::kAdd;   // kSign
    char16_t postfix = 0;     // kPostfix
  };
  // The operands, signs and postfix signs of a bracket group (or of the
  // whole formula) in the order the operator engine reads them.
  struct Sequence {
    std::vector<Item> items;
    // The group reads "(-" then one operand: it stays in the text as a
    // negative number when that operand is written without sign or bracket.
    bool negative_form = false;
    Item operand;  // that operand
  };

 private:
  FormulaProgram() = default;
  Value RunSequence(const Sequence& s, std::span<const Value> values, EvalContext& context);
  double Number(const Item& item, std::span<const Value> values) const;

  std::vector<Sequence> groups_;  // in the order of their opening brackets
  Sequence top_;
  std::size_t names_ = 0;
  // Per sample: each group's value as written back, and whether it stands in
  // the text in brackets.
  std::vector<double> group_values_;
  std::vector<char> group_bracketed_;
  ScanBuffers scan_;
};

// The formula with each name bound in order into the text of the previous
// binding, evaluated afresh: the text way of a sample.
Value EvaluateBoundText(std::u16string_view formula, const std::vector<Binding>& bindings, EvalContext& context);

// The formula prepared for many samples: a program when it compiles, the
// text way otherwise.
std::unique_ptr<PreparedFormula> PrepareFormula(std::u16string_view formula, std::vector<std::u16string> names);

}  // namespace zuvo
