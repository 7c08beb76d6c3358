// A compiled formula must give, for every value, exactly what the text way
// gives: the formula with the value written in, evaluated afresh. Compared
// here bit for bit (results, messages and the work left) over every formula
// of the golden files and a table of tricky ones, at values chosen for how
// they are written back.
#include "engine/formula_program.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_reader.h"
#include "engine/formatting.h"
#include "engine/function_table.h"
#include "engine/separators.h"
#include "engine_test_support.h"

namespace zuvo::test {
namespace {

// Values whose texts differ in shape: plain, in brackets, with an exponent
// sign, the words Nan and Inf, below the normal range.
const std::vector<double>& SampleValues() {
  static const std::vector<double> values = {
      0.0, -0.0, 1, 2, 3, -1, -2, -3, 0.5, -0.5, 2.5, 10, 100, 1e23, -1e23, 1e-7, -1e-7, 1.0 / 3,
      5e-324, -5e-324, 1e-310, 1e308, -1e308, std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
      -std::numeric_limits<double>::quiet_NaN(), 3.141592653589793, 170, 171, 4.5,
  };
  return values;
}

// Equal values: the same shape, every cell the same bits, any NaN equal to
// any NaN (every NaN is written and shown as Nan).
bool SameValue(const Value& a, const Value& b) {
  if (a.Rows() != b.Rows() || a.Columns() != b.Columns()) return false;
  for (std::size_t i = 0; i < a.Size(); ++i) {
    const double x = a.Cell(i), y = b.Cell(i);
    if (std::isnan(x) && std::isnan(y)) continue;
    if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(y)) return false;
  }
  return true;
}

struct Outcome {
  Value value;
  std::vector<std::u16string> messages;
  std::int64_t budget_left;
};

Outcome ByText(std::u16string_view formula, const std::vector<std::u16string>& names, const std::vector<Value>& values,
               std::int64_t budget) {
  EvalContext context = NewContext(10);
  context.SetWorkBudget(budget);
  std::vector<Binding> bindings;
  for (std::size_t k = 0; k < names.size(); ++k) bindings.push_back({names[k], &values[k]});
  Value v = EvaluateBoundText(formula, bindings, context);
  return {v, context.Errors(), context.Marked().budget};
}

Outcome ByProgram(FormulaProgram& program, std::u16string_view formula, const std::vector<std::u16string>& names,
                  const std::vector<Value>& values, std::int64_t budget) {
  EvalContext context = NewContext(10);
  context.SetWorkBudget(budget);
  std::optional<Value> v = program.Run(values, context);
  if (!v) {
    // The program gave up; nothing of it may be left behind.
    EXPECT_TRUE(context.Errors().empty()) << S(formula);
    EXPECT_EQ(context.Marked().budget, budget) << S(formula);
    return ByText(formula, names, values, budget);
  }
  return {*v, context.Errors(), context.Marked().budget};
}

std::string Describe(std::u16string_view formula, const std::vector<Value>& values, std::int64_t budget) {
  std::string s = S(formula) + " at";
  for (const Value& v : values) s += " " + std::to_string(v.First()) + (std::signbit(v.First()) ? "(sign)" : "");
  return s + " budget " + std::to_string(budget);
}

void ExpectSameAt(FormulaProgram& program, std::u16string_view formula, const std::vector<std::u16string>& names,
                  const std::vector<Value>& values, std::int64_t budget) {
  const Outcome text = ByText(formula, names, values, budget);
  const Outcome fast = ByProgram(program, formula, names, values, budget);
  const std::string where = Describe(formula, values, budget);
  EXPECT_TRUE(SameValue(text.value, fast.value))
      << where << ": text " << S(ValueToExpressionText(text.value)) << ", program " << S(ValueToExpressionText(fast.value));
  EXPECT_EQ(text.messages, fast.messages) << where;
  EXPECT_EQ(text.budget_left, fast.budget_left) << where;
}

// Compares both ways at every sample value (pairs of them for two names),
// without a budget and with budgets that run out at each of the first steps.
// Returns whether the formula compiled.
bool ExpectSameEverywhere(std::u16string_view formula, const std::vector<std::u16string>& names) {
  std::optional<FormulaProgram> program = FormulaProgram::Compile(formula, names);
  if (!program) return false;
  const auto& xs = SampleValues();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    std::vector<Value> values;
    for (std::size_t k = 0; k < names.size(); ++k) values.push_back(Value::Number(xs[(i + 7 * k) % xs.size()]));
    for (std::int64_t budget : {-1, 1, 2, 3, 4, 6})
      ExpectSameAt(*program, formula, names, values, budget);
  }
  return true;
}

// Every formula call written in the golden files: its formula and the names
// it binds.
struct GoldenFormula {
  std::u16string formula;
  std::vector<std::u16string> names;
};

std::vector<GoldenFormula> GoldenFormulas() {
  std::vector<GoldenFormula> out;
  std::set<std::u16string> seen;
  for (const auto& entry : std::filesystem::directory_iterator(ZUVO_GOLDEN_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("> ", 0) != 0) continue;
      const std::u16string text = U(line.substr(2));
      for (std::size_t open = 0; open < text.size(); ++open) {
        const BuiltinFunction* f = MatchFunction(text, open, FunctionKind::kFormula);
        if (f == nullptr || (text[open] != u'(' && text[open] != u'（' && text[open] != u'【')) continue;
        std::size_t close = open + 1, depth = 1;
        for (; close < text.size(); ++close) {
          if (text[close] == u'(' || text[close] == u'（' || text[close] == u'【') ++depth;
          else if ((text[close] == u')' || text[close] == u'）' || text[close] == u'】') && --depth == 0) break;
        }
        const std::vector<std::u16string> args = CutArguments(std::u16string_view(text).substr(open + 1, close - open - 1));
        GoldenFormula g{args[0], {}};
        for (std::u16string_view v : BoundVariables(*f, args)) g.names.emplace_back(v);
        if (g.names.empty()) continue;
        std::u16string key = g.formula;
        for (const auto& n : g.names) key += u"|" + n;
        if (seen.insert(key).second) out.push_back(std::move(g));
      }
    }
  }
  return out;
}

TEST(FormulaProgram, GivesWhatTheTextGivesForEveryGoldenFormula) {
  const std::vector<GoldenFormula> formulas = GoldenFormulas();
  ASSERT_FALSE(formulas.empty());
  std::size_t compiled = 0;
  for (const GoldenFormula& g : formulas) compiled += ExpectSameEverywhere(g.formula, g.names);
  // The sums and integrals of the golden files run as programs.
  EXPECT_GT(compiled, 0u);
}

TEST(FormulaProgram, GivesWhatTheTextGivesForTrickyFormulas) {
  const std::vector<std::u16string> x = {u"x"};
  // Each must compile, and must then agree with the text way everywhere.
  for (const char* f : {
           "x", "-x", "+x", "--x", "-+-x", "(-x)", "(- x )", "( -x)", "(-(x))", "(-(-x))", "-(-x)", "(x)",
           "((x))", "-x^2", "(-x)^2", "x^-1", "x^-x", "2^-x^2", "x^2^x", "-x^-x^-2", "x*-x", "x--x", "x- -x",
           "1/x", "x/0", "0/0*x", "(x/0)+1", "(1/x)*(x-x)", "x^0.5", "(-x)^0.5", "(x-3)^(1/3)", "√x", "√-x",
           "-√x", "√√x", "√(x*x)", "x²", "-x²", "x³-x", "(x)²", "x!", "(x-1)!", "3!/x", "2*(x+1)^2-x/3",
           "(1+2)*(x-(-1))", "((x+1)*(x-1))-(x*x)", "x×2÷4", "  x  +  1  ", "(0.5-x)*(.5+x)", "7.*x", "(-2)*x",
           "(-0)*x", "x-(-0)", "(-(1-1))", "x^(-(x))", "(-(x+1))^2",
       }) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(ExpectSameEverywhere(U(f), x));
  }
  // Two names bound in order, the same name twice, names that look like
  // words of a number.
  EXPECT_TRUE(ExpectSameEverywhere(u"x*y-(-y)^x", {u"x", u"y"}));
  EXPECT_TRUE(ExpectSameEverywhere(u"x+x", {u"x", u"x"}));
  EXPECT_TRUE(ExpectSameEverywhere(u"半径^2*3", {u"半径"}));
  EXPECT_TRUE(ExpectSameEverywhere(u"x1-x", {u"x1", u"x"}));
}

TEST(FormulaProgram, LeavesOtherFormulasToTheText) {
  // Products without a sign, names that are not the variable, constants,
  // calls, full-width forms, data literals and faults are the text's.
  for (const char* f : {"2x", "x2", "2(x)", "(x)(x)", "x(2)", "x 2", "(x)2", "πx", "π*x", "x*ε", "1e5*x", "2e-3",
                        "正弦(x)", "平方根(x)", "（x+1）", "x，1", "<x,1>", "[x 1]", "x%2", "x°", "x·2", "x+", "*x",
                        "x-", "()", "(x", "x)", "x^", "√", "x√", "2√x", "", " ", "Nan*x", "Inf-x", "H1F+x", "x..5",
                        "1.2.3*x", "x++", "x*√"}) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(FormulaProgram::Compile(U(f), {u"x"}).has_value());
  }
  // Names the text binds differently from a word: empty, holding a sign,
  // starting like a number, or a word values are written with.
  for (const char* name : {"", "x+1", "x y", "2", ".5", "Nan", "Inf"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FormulaProgram::Compile(U("1+x"), {U(name)}).has_value());
  }
}

TEST(FormulaProgram, TextFormulasStillAgreeThroughThePreparedFormula) {
  // Whatever way a prepared formula takes, it gives the text's value and
  // messages, also for values that are not numbers.
  const std::vector<Value> values = {Value::Number(2), Value::Number(-3), Value::Zero()};
  for (const char* f : {"x^2", "2x", "x2", "正弦(x)", "(x)(x)", "<x,2*x+0>", "1/x", "(-x)^0.5"}) {
    for (const Value& v : values) {
      SCOPED_TRACE(f);
      EvalContext a = NewContext(10), b = NewContext(10);
      const Value text = EvaluateBoundText(U(f), {{u"x", &v}}, a);
      const Value prepared = PrepareFormula(U(f), {u"x"})->Evaluate({&v, 1}, b);
      EXPECT_TRUE(SameValue(text, prepared));
      EXPECT_EQ(a.Errors(), b.Errors());
    }
  }
  Value vector = Value::Shaped(2, 1);
  vector.Cell(1) = 4;
  EvalContext a = NewContext(10), b = NewContext(10);
  EXPECT_TRUE(SameValue(EvaluateBoundText(u"x*2", {{u"x", &vector}}, a),
                        PrepareFormula(u"x*2", {u"x"})->Evaluate({&vector, 1}, b)));
}

}  // namespace
}  // namespace zuvo::test
