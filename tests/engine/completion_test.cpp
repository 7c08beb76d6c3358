#include "engine/completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/function_table.h"
#include "tests/engine/engine_test_support.h"

namespace zuvo {
namespace {

using test::S;
using test::U;

std::vector<std::string> Inserts(std::u16string_view word) {
  std::vector<std::string> inserts;
  for (const Completion& c : CompleteWord(word)) inserts.push_back(S(c.insert));
  return inserts;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The best candidate for each way of typing a name, and a candidate that
// must also be offered.
TEST(Completion, OffersTheBestCandidateFirst) {
  struct Case {
    const char* word;
    const char* first;
    const char* also;  // nullptr: nothing more to check
  } cases[] = {
      {"lj", "累加(", nullptr},          // pinyin initials
      {"LJ", "累加(", nullptr},          // ASCII in any case
      {"leijia", "累加(", nullptr},      // whole pinyin
      {"leij", "累加(", nullptr},        // pinyin prefix
      {"zx", "正弦(", "最小值("},        // zh counts as z; initials zxz start with it
      {"zh", "折扣(", "组合数("},        // pinyin zhekou before initials zhs
      {"sqzx", "双曲正弦(", nullptr},    // s q z x: shuang qu zheng xian
      {"sin", "正弦(", "双曲正弦("},     // exact alias before the prefix of sinh
      {"Sin", "正弦(", nullptr},
      {"arcsin", "反正弦(", nullptr},    // the second alias of a row
      {"sqrt", "平方根(", "√"},          // a function and a sign of one name
      {"sq", "²", "平方("},              // the exact sign name before the prefix of square
      {"cube", "立方(", "³"},
      {"pi", "π", nullptr},
      {"tau", "τ", nullptr},
      {"eps", "ε", nullptr},
      {"deg", "°", nullptr},
      {"permille", "‰", nullptr},
      {"perm", "排列数(", "‰"},
      {"times", "×", nullptr},
      {"div", "÷", nullptr},
      {"dot", "·", nullptr},
      {"累", "累加(", nullptr},          // Chinese prefix
      {"双曲正", "双曲正弦(", "双曲正切("},
      {"正弦", "正弦(", nullptr},
      {"ba", "伴随(", nullptr},          // b before a non-binary digit is a word
      {"han", "汉诺塔数(", "函数值("},   // h before a non-hex letter is a word; hanoi is the shortest key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<std::string> inserts = Inserts(U(c.word));
    ASSERT_FALSE(inserts.empty());
    EXPECT_EQ(inserts.front(), c.first);
    if (c.also) {
      EXPECT_TRUE(Contains(inserts, c.also));
    }
  }
}

// Literals and words that name nothing are left alone.
TEST(Completion, OffersNothingForLiteralsAndUnknownWords) {
  for (const char* word : {"1e3", "2", "b101", "B1", "hA", "hff", "H1F", "O17", "o7", "xyz", "", "正x", "sin("}) {
    EXPECT_TRUE(CompleteWord(U(word)).empty()) << word;
  }
}

// A prefix offers every name it starts and only those; each candidate
// appears once even when several of its keys match.
TEST(Completion, PrefixOffersEachMatchingNameOnce) {
  const std::vector<std::string> inserts = Inserts(u"正");
  std::vector<std::string> expected;
  for (const BuiltinFunction& f : Registry())
    if (f.name.starts_with(u"正")) expected.push_back(S(f.name) + "(");
  EXPECT_EQ(inserts.size(), expected.size());
  for (const std::string& e : expected) EXPECT_TRUE(Contains(inserts, e)) << e;
  // sqrt is both an alias and the pinyin-free sign name; 平方根 comes once.
  const std::vector<std::string> sqrt = Inserts(u"sqrt");
  EXPECT_EQ(std::count(sqrt.begin(), sqrt.end(), "平方根("), 1);
}

TEST(Completion, CarriesTheLabelAndSignature) {
  const std::vector<Completion> sum = CompleteWord(u"lj");
  ASSERT_FALSE(sum.empty());
  EXPECT_EQ(S(sum[0].label), "累加");
  EXPECT_EQ(S(sum[0].signature), "累加(公式,代数符号,开始端,结束端)");
  const std::vector<Completion> pi = CompleteWord(u"pi");
  ASSERT_FALSE(pi.empty());
  EXPECT_EQ(S(pi[0].label), "π");
  EXPECT_NE(S(pi[0].signature).find("圆周率"), std::string::npos);
}

TEST(Completion, WordIsTheRunOfLettersDigitsAndIdeographsBeforeTheCursor) {
  struct Case {
    const char* text;
    std::size_t cursor;  // in UTF-16 units
    std::size_t start;
  } cases[] = {
      {"lj", 2, 0},   {"2*lj", 4, 2},  {"x lj", 4, 2},   {"lj", 1, 0},
      {"√sin", 4, 1}, {"1+累", 3, 2},  {"正弦(π)+", 6, 6}, {"abc", 9, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompletionWordStart(U(c.text), c.cursor), c.start) << c.text << " at " << c.cursor;
  }
}

TEST(Completion, PinyinInitialsSplitIntoSyllables) {
  struct Case {
    const char* pinyin;
    const char* initials;
  } cases[] = {
      {"leijia", "lj"},
      {"zhengxian", "zx"},
      {"shuangquzhengxian", "sqzx"},
      {"xianglianghebingdaojuzhen", "xlhbdjz"},
      {"yiyuanercifangchenggen", "yyecfcg"},
      {"xian", "x"},    // one syllable, not xi an
      {"fangu", "fg"},  // fang leaves a lone u: fan gu
      {"sin", ""},      // no split
      {"abc", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S(PinyinInitials(U(c.pinyin))), c.initials) << c.pinyin;
  }
  // Every function of the registry can be reached by its initials.
  for (const BuiltinFunction& f : Registry()) {
    const std::u16string initials = PinyinInitials(f.names.pinyin);
    ASSERT_FALSE(initials.empty()) << S(f.names.pinyin);
    EXPECT_TRUE(Contains(Inserts(initials), S(f.name) + "(")) << S(f.names.pinyin);
  }
}

}  // namespace
}  // namespace zuvo
