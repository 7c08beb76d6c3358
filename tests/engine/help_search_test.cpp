#include "engine/help_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/help_catalogue.h"
#include "tests/engine/engine_test_support.h"

namespace zuvo {
namespace {

using test::S;
using test::U;

std::vector<std::string> Titles(std::string_view query) {
  std::vector<std::string> titles;
  for (std::size_t i : SearchHelp(U(query))) titles.push_back(S(HelpCatalogue()[i].title));
  return titles;
}

// The best entry for what a user types: task words, ASCII aliases in either
// case, pinyin, function names without their arguments, titles, and words
// found only in a description.
TEST(HelpSearch, FirstHitForWhatUsersType) {
  struct Case {
    const char* query;
    const char* first;
  } cases[] = {
      {"求导", "导数(公式,代数符号,代数值,精度)"},
      {"解方程", "一元二次方程根(系数1,系数2,常数)、一元二次方程根({...})"},
      {"平均", "平均值(x1,...,xn或{...})"},
      {"阶乘", "!"},
      {"开方", "平方根(x)"},
      {"sin", "正弦(x)、正弦(<向量1>,<向量2>)"},
      {"SQRT", "平方根(x)"},
      {"ln", "对数(底数,真数)"},
      {"leijia", "累加(公式,代数符号,开始端,结束端)"},
      {"pingjunshu", "平均值(x1,...,xn或{...})"},
      {"平均数", "平均值(x1,...,xn或{...})"},
      {"相反", "相反(x)"},
      {"²", "²"},
      {"梯形", "积分(公式,代数符号,开始端,结束端,精度)"},
      {"自然对数", "自然对数与常用对数"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = Titles(c.query);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.first) << c.query;
  }
}

TEST(HelpSearch, RanksTitlesBeforeNamesBeforeDescriptions) {
  // Titles holding 正弦 in catalogue order, then entries that only mention it.
  const std::vector<std::string> sine = Titles("正弦");
  ASSERT_GT(sine.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sine.begin(), sine.begin() + 4),
            (std::vector<std::string>{"正弦(x)、正弦(<向量1>,<向量2>)", "反正弦(x)", "双曲正弦(x)、双曲正弦(<向量1>,<向量2>)",
                                      "反双曲正弦(x)"}));
  EXPECT_NE(std::find(sine.begin(), sine.end(), "°"), sine.end());
  // An alias inside longer aliases: sin also finds sinh, asin and asinh.
  const std::vector<std::string> sin = Titles("sin");
  for (const char* t : {"双曲正弦(x)、双曲正弦(<向量1>,<向量2>)", "反正弦(x)", "反双曲正弦(x)"})
    EXPECT_NE(std::find(sin.begin(), sin.end(), t), sin.end()) << t;
  // Pinyin matches from its start.
  const std::vector<std::string> zheng = Titles("zhengqie");
  ASSERT_EQ(zheng.size(), 1u);
  EXPECT_EQ(zheng[0], "正切(x)、正切(<向量1>,<向量2>)");
}

TEST(HelpSearch, EachEntryOnceAndShortOrEmptyQueries) {
  for (const char* q : {"分布", "x", "数组", "sin"}) {
    const std::vector<std::size_t> found = SearchHelp(U(q));
    EXPECT_EQ(std::set<std::size_t>(found.begin(), found.end()).size(), found.size()) << q;
  }
  // One letter looks at titles and exact names only, not descriptions.
  for (std::size_t i : SearchHelp(u"x")) {
    const std::u16string_view title = HelpCatalogue()[i].title;
    EXPECT_TRUE(title.find(u'x') != title.npos || title.find(u'X') != title.npos) << S(title);
  }
  EXPECT_EQ(Titles("b"), std::vector<std::string>{"B(b),O(o),H(h)"});
  EXPECT_TRUE(SearchHelp(u"").empty());
  EXPECT_TRUE(SearchHelp(u"火星").empty());
}

}  // namespace
}  // namespace zuvo
