// The registry of built-in functions: one row per name, holding everything
// the program knows of it. The dispatch and the formula stage recognise and
// call functions through it; help, completion and name suggestions read
// their names, forms, pinyin and aliases from it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/call_args.h"
#include "base/context.h"

namespace zuvo {

// Most arguments a function with a list of arguments takes.
inline constexpr std::size_t kMaxListArguments = 1023;

// Gives the message for a wrong number of arguments, or an empty view when n
// arguments are accepted. Used by functions whose counts have messages of
// their own.
using CountRule = std::u16string_view (*)(std::size_t n);

// A formula function (累加, 积分, …): checks its cut argument texts, adding a
// message for each failing check, and computes its result, or nothing when
// the call fails. Its formula argument stays text.
using FormulaRun = std::optional<Value> (*)(const std::vector<std::u16string>& args, EvalContext& context);

enum class FunctionKind {
  kCall,     // arguments are evaluated first, innermost group first
  kFormula,  // evaluated before anything inside its brackets
};

// What users read and type for a function.
struct FunctionNames {
  std::u16string_view signature;    // the common form: 累加(公式,代数符号,开始端,结束端)
  std::u16string_view other_forms;  // further forms, " | " between them
  std::u16string_view pinyin;       // toneless, no spaces: leijia
  std::u16string_view aliases;      // ASCII names, comma separated: sum
  std::u16string_view help;         // the title of its help entry
};

struct BuiltinFunction {
  std::u16string_view name;
  FunctionKind kind;
  // ---- Calls ----------------------------------------------------------------
  // True: the argument text is read whole as one argument (no cutting, no
  // counting).
  bool whole_text;
  // How each argument is read, one letter per argument, the last repeating:
  // e an expression, r raw text.
  std::u16string_view reading;
  std::size_t min_args, max_args;
  // ---- Both kinds ---------------------------------------------------------
  // The message for empty brackets.
  std::u16string_view empty_message;
  // ---- Calls ----------------------------------------------------------------
  std::u16string_view too_many_message;  // empty: no message of its own
  std::u16string_view too_few_message;
  CountRule count_rule;  // overrides min/max and their messages when set
  Operation operation;
  // ---- Formula functions --------------------------------------------------
  FormulaRun formula;
  // Where the variables bound by the formula stand among the arguments: the
  // first is argument 1 (0-based, after the formula), then one every
  // `variable_stride` arguments (0: the first only), none among the last
  // `trailing_arguments` (a precision).
  std::size_t variable_stride;
  std::size_t trailing_arguments;
  // ---- Names ----------------------------------------------------------------
  FunctionNames names;

  constexpr BuiltinFunction Named(FunctionNames n) const {
    BuiltinFunction out = *this;
    out.names = n;
    return out;
  }
};

// Every built-in function, longer names first: a name is recognised by the
// text before a bracket, and 多维函数差值( must never be taken for 函数差值(.
std::span<const BuiltinFunction> Registry();

// The function whose name ends right before position `open` (0-based) of the
// text, longer names first; nullptr when none.
const BuiltinFunction* MatchFunction(std::u16string_view text, std::size_t open, FunctionKind kind);
// The ASCII aliases of a function, in the order its row lists them.
std::vector<std::u16string_view> Aliases(const BuiltinFunction& f);
// Whether the name is one of its aliases, whatever the case of its letters.
bool HasAlias(const BuiltinFunction& f, std::u16string_view name);

// The function of that exact name, or nullptr.
const BuiltinFunction* FindFunction(std::u16string_view name);

// The argument texts (as CutArguments gives them) that name the variables a
// formula function binds; empty for calls.
std::vector<std::u16string_view> BoundVariables(const BuiltinFunction& f, const std::vector<std::u16string>& args);

// False when the text holds no formula function name at all, so that a pass
// over many brackets can skip the formula stage. Derived from the registry:
// every formula name's last two characters are looked for in one pass.
bool MayHoldFormulaCall(std::u16string_view text);

}  // namespace zuvo
