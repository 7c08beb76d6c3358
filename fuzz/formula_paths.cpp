// Fuzz target for compiled formulas: a formula that compiles must give, at
// any values and under any work budget, exactly what the text way gives (the
// values written into the formula text, evaluated afresh): the same value
// (any NaN equal to any NaN), the same messages and the same work left.
//
// Input layout:
//   byte 0   bit 0: the formula is read as tokens (one byte each, from the
//            table below) rather than as UTF-8; bit 1: two names, x and y;
//            bits 2-4: the work budget (none, or 1, 2, 3, 4, 6, 10, 50 steps)
//   byte 1-2 the values of x and y: below 40 a number of the table, else a
//            number made from the byte
//   the rest the formula
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_reader.h"
#include "engine/formula_program.h"
#include "text/utf.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Numbers whose texts differ in shape.
constexpr double kValues[] = {0.0,   -0.0,  1,      2,       3,      -1,     -2,    0.5,  -0.5, 1e23,
                              -1e23, 1e-7,  -1e-7,  5e-324,  -5e-324, 1e-310, 1e308, -1e308, kInf, -kInf,
                              kNaN,  -kNaN, 1.0 / 3, 2.5,    10,     100,    170,   171,  4,    -4,
                              0.25,  -0.25, 1e-300, 6.674e-11, 7,    -7,     9,     16,   64,   1e15};

constexpr const char* kTokens[] = {"x", "y", "(", ")", "-", "+", "*", "/", "^", "√", "²", "³", "!", " ",
                                   "2", "0.5", "3", "10", "0", "(-", "x2", "2x", "×", "÷", ".5", "1e2",
                                   "π", "%", "·", "正弦(", "，", "7.", "x", "-", "(", ")"};

constexpr std::int64_t kBudgets[] = {-1, 1, 2, 3, 4, 6, 10, 50};

double ValueOf(std::uint8_t b) {
  if (b < std::size(kValues)) return kValues[b];
  return (static_cast<double>(b) - 148) / 8;
}

bool SameValue(const zuvo::Value& a, const zuvo::Value& b) {
  if (a.Rows() != b.Rows() || a.Columns() != b.Columns()) return false;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    const double x = a.Cell(i), y = b.Cell(i);
    if (std::isnan(x) && std::isnan(y)) continue;
    if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(y)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t mode = data[0];
  std::vector<std::u16string> names = {u"x"};
  if (mode & 2) names.push_back(u"y");
  const std::int64_t budget = kBudgets[(mode >> 2) & 7];
  std::vector<zuvo::Value> values;
  for (std::size_t k = 0; k < names.size(); ++k) values.push_back(zuvo::Value::Number(ValueOf(data[1 + k])));

  std::u16string formula;
  if (mode & 1) {
    for (std::size_t i = 3; i < size; ++i) formula += zuvo::Utf8ToUtf16(kTokens[data[i] % std::size(kTokens)]);
  } else {
    formula = zuvo::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
  }
  if (formula.size() > 400) return 0;

  std::optional<zuvo::FormulaProgram> program = zuvo::FormulaProgram::Compile(formula, names);
  if (!program) return 0;

  zuvo::EvalContext by_text = zuvo::NewContext(10);
  by_text.SetWorkBudget(budget);
  std::vector<zuvo::Binding> bindings;
  for (std::size_t k = 0; k < names.size(); ++k) bindings.push_back({names[k], &values[k]});
  const zuvo::Value text = zuvo::EvaluateBoundText(formula, bindings, by_text);

  zuvo::EvalContext by_program = zuvo::NewContext(10);
  by_program.SetWorkBudget(budget);
  const std::optional<zuvo::Value> fast = program->Run(values, by_program);
  if (!fast) {
    // Giving up leaves nothing behind.
    if (by_program.ErrorCount() != 0 || by_program.Marked().budget != budget) __builtin_trap();
    return 0;
  }
  if (!SameValue(text, *fast)) __builtin_trap();
  if (by_text.Errors() != by_program.Errors()) __builtin_trap();
  if (by_text.Marked().budget != by_program.Marked().budget) __builtin_trap();
  return 0;
}
