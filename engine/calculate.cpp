#include "engine/calculate.h"

#include "base/char_sets.h"
#include "base/value_text.h"
#include "engine/engine_reader.h"
#include "engine/evaluator.h"
#include "engine/formatting.h"
#include "engine/steps.h"
#include "engine/formula_scopes.h"
#include "engine/function_table.h"
#include "engine/unknown_names.h"
#include "text/input_forms.h"

namespace zuvo {
namespace {

constexpr std::u16string_view kIdentifierChars = u"0123456789ABCDEFabcdefOHohπετ";

// A line may end in "=" (as typed on a pocket calculator); it is not part of
// the expression.
std::u16string_view WithoutEquals(std::u16string_view line) {
  std::u16string_view t = line;
  while (!t.empty() && t.back() == u' ') t.remove_suffix(1);
  if (!t.empty() && t.back() == u'=') return t.substr(0, t.size() - 1);
  return line;
}

bool IsIdentifierChar(std::u16string_view text, std::size_t p) {
  return p < text.size() && In(kIdentifierChars, text[p]);
}

// The message for a reference to the result of line n + 1 that cannot be
// used, or nothing when it can.
std::u16string ResultProblem(std::u16string_view digits, const std::vector<LineResult>& results) {
  std::size_t n = 0;
  for (char16_t c : digits) n = n > results.size() ? n : n * 10 + static_cast<std::size_t>(c - u'0');
  const std::u16string name = u"结果" + std::u16string(digits);
  if (n >= results.size()) return name + u"不存在，只能使用前面算式的结果！";
  const std::u16string line = u"算式" + DecimalText(static_cast<long long>(n + 1));
  if (results[n].failed) return line + u"计算出错，" + name + u"无法使用！";
  if (results[n].value.IsEmpty()) return line + u"没有计算结果，" + name + u"无法使用！";
  return {};
}

}  // namespace

bool SubstituteResults(std::u16string& text, const std::vector<LineResult>& results, EvalContext& context) {
  static constexpr std::u16string_view kResult = u"结果";
  std::u16string out;
  std::vector<std::u16string> problems;
  std::size_t copied = 0;
  for (std::size_t p = text.find(kResult); p != std::u16string::npos; p = text.find(kResult, p + 1)) {
    std::size_t end = p + kResult.size();
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::u16string_view digits = std::u16string_view(text).substr(p + kResult.size(), end - p - kResult.size());
    // A whole-word name with the number written without leading zeros.
    if (digits.empty() || (digits.size() > 1 && digits[0] == u'0')) continue;
    if ((p > 0 && IsIdentifierChar(text, p - 1)) || IsIdentifierChar(text, end)) continue;
    std::u16string problem = ResultProblem(digits, results);
    if (!problem.empty()) {
      bool known = false;
      for (const auto& q : problems) known = known || q == problem;
      if (!known) {
        context.AddError(problem);
        problems.push_back(std::move(problem));
      }
      continue;
    }
    std::size_t n = 0;
    for (char16_t c : digits) n = n * 10 + static_cast<std::size_t>(c - u'0');
    out.append(text, copied, p - copied);
    out += ValueToExpressionText(results[n].value);
    copied = end;
  }
  if (!problems.empty()) return false;
  if (copied == 0) return true;
  out.append(text, copied, std::u16string::npos);
  text = std::move(out);
  return true;
}

std::size_t FindName(std::u16string_view text, std::u16string_view name, std::size_t from) {
  const std::size_t n = text.size(), m = name.size();
  if (m == 0 || n < m || from < 1) return 0;
  for (std::size_t p = text.find(name, from - 1); p != std::u16string_view::npos; p = text.find(name, p + 1)) {
    const bool before = p > 0 && In(kIdentifierChars, text[p - 1]);
    const bool after = p + m < n && In(kIdentifierChars, text[p + m]);
    if (!before && !after) return p + 1;
  }
  return 0;
}

void SubstituteName(std::u16string& text, std::u16string_view name, std::u16string_view content, EvalContext& context) {
  // An empty content (the result of a line that gave the empty value) is
  // still a value text: the name is replaced by nothing.
  if (name.empty()) return;
  std::size_t p = FindName(text, name);
  if (p == 0) return;
  // Stretches [first, last) the name may not touch: every built-in function
  // name written in the text (a constant 弦 leaves 正弦 whole), and the inside
  // of each formula call that binds a variable of the same name.
  struct Stretch {
    std::size_t first, last;
  };
  std::vector<Stretch> guarded;
  for (const BuiltinFunction& f : Registry())
    for (auto at = text.find(f.name); at != std::u16string::npos; at = text.find(f.name, at + 1))
      guarded.push_back({at, at + f.name.size()});
  for (const FormulaScope& scope : FormulaScopes(text))
    if (scope.Binds(name)) guarded.push_back({scope.open + 1, scope.close});
  auto is_guarded = [&](std::size_t first, std::size_t last) {
    for (const Stretch& g : guarded)
      if (first < g.last && g.first < last) return true;
    return false;
  };
  // The search goes on after each inserted value, so a value text that
  // happens to contain the name is never replaced again.
  while (p > 0 && !context.StopRequested()) {
    const std::size_t at = p - 1;
    if (is_guarded(at, at + name.size())) {
      p = FindName(text, name, p + 1);
      continue;
    }
    const std::u16string value = ValueToExpressionText(Evaluate(content, context));
    text.replace(at, name.size(), value);
    // The stretches after the occurrence move with the text; a formula call
    // around it grows or shrinks.
    const auto shift = [&](std::size_t& q) {
      if (q >= at + name.size()) q = q + value.size() - name.size();
    };
    for (Stretch& g : guarded) {
      shift(g.first);
      shift(g.last);
    }
    p = FindName(text, name, p + value.size());
  }
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto lf = text.find(u'\n', start);
    std::u16string_view line = text.substr(start, lf == std::u16string_view::npos ? std::u16string_view::npos : lf - start);
    if (lf != std::u16string_view::npos && !line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // A final line break ends the last line rather than starting another.
    if (lf == std::u16string_view::npos || lf + 1 == text.size()) break;
    start = lf + 1;
  }
  return lines;
}

Calculation::Calculation(CalculateOptions options, const std::atomic<bool>* stop, std::int64_t work_budget)
    : options_(std::move(options)), context_(NewContext(options_.EvaluationDecimals())) {
  // Constants are matched and read in the same forms as the lines, whatever
  // path brought them in.
  for (auto& [name, content] : options_.constants) {
    name = std::u16string(TrimBlanks(NormaliseInputForms(name)));
    content = std::u16string(TrimBlanks(NormaliseInputForms(content)));
  }
  context_.SetStopFlag(stop);
  context_.SetWorkBudget(work_budget);
}

void Calculation::SetOptions(CalculateOptions options) {
  options_ = std::move(options);
  context_.SetDecimals(options_.EvaluationDecimals());
}

std::vector<std::u16string> Calculation::Line(std::u16string_view line) {
  EvalContext& context = context_;
  const std::u16string k = DecimalText(static_cast<long long>(++line_number_));
  context.ClearErrors();
  trace_.Clear();
  StepTrace* const trace = options_.steps ? &trace_ : nullptr;
  const std::u16string typed = NormaliseInputForms(line);
  std::u16string work(WithoutEquals(typed));
  // A substitution that changed the text is a step; the text as typed is not.
  std::u16string last_step;
  if (trace != nullptr) last_step = work;
  const auto record_substitution = [&] {
    if (trace == nullptr || work == last_step) return;
    trace->Record(work);
    last_step = work;
  };
  Value result;
  if (!options_.inherit || SubstituteResults(work, results_, context)) {
    record_substitution();
    for (const auto& [name, content] : options_.constants) {
      SubstituteName(work, name, content, context);
      record_substitution();
    }
    // Unknown names are reported all at once, and the line goes no further.
    const std::vector<UnknownName> unknown = FindUnknownNames(work);
    for (const UnknownName& u : unknown) context.AddError(UnknownNameMessage(u));
    if (unknown.empty()) {
      context.SetTrace(trace);
      result = Evaluate(work, context);
      context.SetTrace(nullptr);
    }
  }
  if (context.StopRequested()) {
    stopped_ = true;
    context.AddError(kStoppedMessage);
  }
  const std::u16string text = FormatResult(result, options_.radix, options_.automatic, context.Decimals());
  // Every line's result is kept, inherited or not, so that switching
  // inheritance on during a session still finds the earlier lines.
  results_.push_back({result, context.ErrorCount() > 0});
  std::vector<std::u16string> listing;
  std::vector<std::u16string> steps;
  if (trace != nullptr) {
    if (context.ErrorCount() == 0) trace->Record(ValueToExpressionText(result));
    steps = StepLines(trace_, options_.radix, options_.automatic, context.Decimals());
  }
  if (context.ErrorCount() > 0) {
    all_correct_ = false;
    listing.push_back(u"算式" + k + u"错误，错误如下：");
    // The steps show how far the line got before it failed.
    for (std::u16string& s : steps) listing.push_back(std::move(s));
    const auto& errors = context.Errors();
    for (std::size_t j = 0; j < errors.size(); ++j)
      listing.push_back(u"错误" + DecimalText(static_cast<long long>(j + 1)) + u"为:" + errors[j]);
  } else {
    listing.push_back(u"算式" + k + u"正确，计算结果为：" + text);
    for (std::u16string& s : steps) listing.push_back(std::move(s));
  }
  context.ClearErrors();
  return listing;
}

std::vector<std::u16string> CalculateAll(std::u16string_view text, const CalculateOptions& options,
                                         bool* all_correct, const std::atomic<bool>* stop,
                                         std::int64_t work_budget) {
  Calculation calculation(options, stop, work_budget);
  std::vector<std::u16string> listing;
  for (const std::u16string& line : SplitLines(text)) {
    for (auto& l : calculation.Line(line)) listing.push_back(std::move(l));
    if (calculation.Stopped()) break;
  }
  if (all_correct) *all_correct = calculation.AllCorrect();
  return listing;
}

}  // namespace zuvo
