#include "engine/steps.h"

#include <gtest/gtest.h>

#include <string>

#include "base/value_text.h"
#include "engine/calculate.h"
#include "tests/engine/engine_test_support.h"

namespace zuvo {
namespace {

using test::S;
using test::U;

// Numbers are written as results are shown; names and prefixed literals keep
// their digits.
TEST(Steps, NumbersAreShownAsResults) {
  struct Case {
    const char* text;
    int radix, decimals;
    const char* shown;
  } cases[] = {
      {"0.30000000000000004+1", 10, 10, "0.3+1"},
      {"(-0.6666666666666666)*3", 10, 2, "(-0.67)*3"},
      {"6.674e-11*2", 10, 10, "0.0000000001*2"},
      {"1e+23", 10, 10, "100000000000000000000000"},
      {"x1+H1F+B101+2π", 10, 10, "x1+H1F+B101+2π"},
      {"累加(x^2,x,1,3)+正弦(0.5000000000000001)", 10, 10, "累加(x^2,x,1,3)+正弦(0.5)"},
      {"255*2", 16, 10, "HFF*H2"},
      {"<1.5,2>+Nan", 10, 10, "<1.5,2>+Nan"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(ShowNumbers(U(c.text), c.radix, false, c.decimals)), c.shown) << c.text;
}

// Long texts are cut in the middle to 200 characters; steps past 200 are
// counted on a last line.
TEST(Steps, LongTextsAndManyStepsAreCut) {
  StepTrace trace;
  std::u16string long_text(150, u'1');
  long_text += u"+";
  long_text += std::u16string(150, u'2');
  trace.Record(long_text);
  for (int i = 0; i < 250; ++i) trace.Record(u"(" + DecimalText(i) + u")");
  EXPECT_EQ(trace.Steps().size(), StepTrace::kMaxSteps);
  EXPECT_EQ(trace.Omitted(), 51u);
  const std::vector<std::u16string> lines = StepLines(trace, 10, false, 10);
  ASSERT_EQ(lines.size(), StepTrace::kMaxSteps + 1);
  // The digits of the long text are one number too long for a double, so it
  // stays as written, cut to 200 characters with the ellipsis in the middle.
  const std::u16string first = lines.front().substr(kStepPrefix.size());
  EXPECT_EQ(first.size(), kMaxStepChars);
  EXPECT_EQ(first[kMaxStepChars / 2], u'…');
  EXPECT_EQ(S(lines.back()), "  = …（省略51步）");
}

// Past 200 steps the evaluation only counts them: 205 groups and the value
// are 206 steps.
TEST(Steps, ManyGroupsAreCountedPastTheLimit) {
  std::u16string line = u"(1)";
  for (int i = 1; i < 205; ++i) line += u"+(1)";
  CalculateOptions options;
  options.steps = true;
  const std::vector<std::u16string> listing = CalculateAll(line, options);
  ASSERT_EQ(listing.size(), 1 + StepTrace::kMaxSteps + 1);
  EXPECT_EQ(S(listing.front()), "算式1正确，计算结果为：205");
  EXPECT_EQ(S(listing.back()), "  = …（省略6步）");
}

// A repeated text is one step; a trace records only the line's own texts.
TEST(Steps, RepeatsAndNestedEvaluationsAreNoSteps) {
  StepTrace trace;
  trace.Record(u"2*3");
  trace.Record(u"2*3");
  EXPECT_EQ(trace.Steps().size(), 1u);

  CalculateOptions options;
  options.steps = true;
  // The samples of 累加 and the entries of the data literal are evaluated
  // inside the line; none of their texts is a step.
  const std::vector<std::u16string> listing = CalculateAll(u"累加((x+1)*2,x,1,3)+<1+2*3,3>·<1,1>", options);
  std::vector<std::string> lines;
  for (const auto& l : listing) lines.push_back(S(l));
  EXPECT_EQ(lines, (std::vector<std::string>{"算式1正确，计算结果为：28", "  = 18+<1+2*3,3>·<1,1>", "  = 28"}));
}

// Without steps a listing is as it always was.
TEST(Steps, OffAddsNothing) {
  EXPECT_EQ(CalculateAll(u"2*(3+4)", {}), std::vector<std::u16string>{u"算式1正确，计算结果为：14"});
}

}  // namespace
}  // namespace zuvo
