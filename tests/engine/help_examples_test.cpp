// Every worked example in the help runs through the engine and must give
// the result the help shows, so help and program cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/calculate.h"
#include "engine/function_table.h"
#include "engine/help_catalogue.h"
#include "tests/engine/engine_test_support.h"

namespace zuvo {
namespace {

using test::S;

// What the listing of the last input line shows: the text after
// "计算结果为：" (a negative number without the brackets it is listed in),
// or the first message of a failed line.
struct Shown {
  bool message = false;
  std::u16string text;
};

Shown LastLine(const std::vector<std::u16string>& listing, std::size_t line) {
  const std::u16string head = u"算式" + Utf8ToUtf16(std::to_string(line));
  Shown shown;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    if (!listing[i].starts_with(head)) continue;
    const std::u16string_view rest = std::u16string_view(listing[i]).substr(head.size());
    if (rest.starts_with(u"正确，计算结果为：")) {
      shown.message = false;
      shown.text = std::u16string(rest.substr(std::u16string_view(u"正确，计算结果为：").size()));
      const std::u16string& t = shown.text;
      if (t.size() > 3 && t.front() == u'(' && t[1] == u'-' && t.back() == u')' &&
          t.find(u'(', 1) == std::u16string::npos)
        shown.text = t.substr(1, t.size() - 2);
    } else if (i + 1 < listing.size()) {
      constexpr std::u16string_view kFirst = u"错误1为:";
      shown.message = true;
      shown.text = listing[i + 1].starts_with(kFirst) ? listing[i + 1].substr(kFirst.size()) : listing[i + 1];
    }
  }
  return shown;
}

TEST(HelpExamples, EveryEntryHasAnExampleAndEveryExampleHolds) {
  std::size_t checked = 0;
  for (const HelpEntry& entry : HelpCatalogue()) {
    SCOPED_TRACE(S(entry.title));
    const std::vector<HelpExample> examples = HelpExamples(entry.text);
    EXPECT_FALSE(examples.empty()) << "no worked example";
    for (const HelpExample& example : examples) {
      // Default settings (radix 10, 10 decimals); an example of 结果n runs
      // with results carried over, which its entry says must be switched on.
      CalculateOptions options;
      options.inherit = example.input.find(u"结果") != std::u16string::npos;
      const std::size_t lines = SplitLines(example.input).size();
      const Shown shown = LastLine(CalculateAll(example.input, options), lines);
      EXPECT_EQ(shown.message, example.message) << S(example.input) << " → " << S(shown.text);
      EXPECT_EQ(S(shown.text), S(example.result)) << S(example.input);
      ++checked;
    }
  }
  EXPECT_GE(checked, HelpCatalogue().size());
}

// The reading of examples: several after one 例如, messages in 出错「…」,
// ↵ as a line break, and the punctuation that ends a plain result.
TEST(HelpExamples, ReadsTheWrittenForms) {
  const std::vector<HelpExample> e = HelpExamples(
      u"说明。例如 2^10 → 1024；<1,2>+<3,4> → <4,6>；1/0 → 出错「除数不能为0，不然无法计算。」；1+2↵结果0 → 3。"
      u"又如 x → y。例如 [1 2,3 4]² → [7 10,15 22]（矩阵乘法）。例如 3 → 3，后文");
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(S(e[0].input), "2^10");
  EXPECT_EQ(S(e[0].result), "1024");
  EXPECT_EQ(S(e[1].result), "<4,6>");
  EXPECT_TRUE(e[2].message);
  EXPECT_EQ(S(e[2].result), "除数不能为0，不然无法计算。");
  EXPECT_EQ(S(e[3].input), "1+2\n结果0");
  EXPECT_FALSE(e[3].message);
  EXPECT_EQ(S(e[4].input), "[1 2,3 4]²");
  EXPECT_EQ(S(e[4].result), "[7 10,15 22]");
  EXPECT_EQ(S(e[5].result), "3");
}

// The catalogue's own rules: titles unique, every description starts with
// its title, the categories in order with none empty, every link names
// another existing entry, and every function row's help entry inserts that
// function (平均数 shares 平均值's entry).
TEST(HelpCatalogue, TitlesCategoriesLinksAndInsertTexts) {
  const auto catalogue = HelpCatalogue();
  ASSERT_EQ(catalogue.size(), kHelpEntryCount);
  std::set<std::u16string_view> titles;
  std::set<HelpCategory> categories;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const HelpEntry& e = catalogue[i];
    SCOPED_TRACE(S(e.title));
    EXPECT_TRUE(titles.insert(e.title).second) << "title twice";
    EXPECT_TRUE(e.text.starts_with(std::u16string(e.title) + u"："));
    if (i > 0) {
      EXPECT_GE(e.category, catalogue[i - 1].category);
    }
    categories.insert(e.category);
    for (std::u16string_view other : SeeAlsoTitles(e)) {
      EXPECT_NE(other, e.title);
      EXPECT_NE(FindHelpEntry(other), nullptr) << S(other);
    }
  }
  EXPECT_EQ(categories.size(), kHelpCategoryCount);
  EXPECT_EQ(HelpCategoryName(HelpCategory::kOperators), u"运算符");
  EXPECT_EQ(HelpCategoryName(HelpCategory::kOther), u"其他");
  for (const BuiltinFunction& f : Registry()) {
    const HelpEntry* e = FindHelpEntry(f.names.help);
    ASSERT_NE(e, nullptr) << S(f.name);
    const std::u16string expected = std::u16string(f.name == u"平均数" ? u"平均值" : f.name) + u"()";
    EXPECT_EQ(S(e->insert), S(expected));
  }
  // The pairs that must point at each other.
  const std::pair<std::u16string_view, std::u16string_view> linked[] = {
      {u"²", u"平方(x)"},         {u"√", u"平方根(x)"},           {u"舍入(x1,x2)", u"老式舍入(x1,x2)"},
      {u"取整(x)", u"向下取整(x)"}, {u"取整(x)", u"向上取整(x)"},
      {u"线性插值(左值,右值,取值权重)", u"正态线性插值(左向量,右向量,取值权重)"},
      {u"线性插值(左值,右值,取值权重)", u"圆滑线性插值(左向量,右向量,取值权重)"},
  };
  for (const auto& [a, b] : linked) {
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
      const HelpEntry* e = FindHelpEntry(from);
      ASSERT_NE(e, nullptr) << S(from);
      const auto links = SeeAlsoTitles(*e);
      EXPECT_NE(std::find(links.begin(), links.end(), to), links.end()) << S(from) << " → " << S(to);
    }
  }
}

}  // namespace
}  // namespace zuvo
