#include "engine/unknown_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"

namespace zuvo {
namespace {

using test::S;
using test::U;

// "name@start+length>suggestion" for each unknown name, left to right.
std::vector<std::string> Found(const char* line, const std::vector<std::pair<std::u16string, std::u16string>>& constants = {}) {
  std::vector<std::string> out;
  for (const UnknownName& u : FindUnknownNames(U(line), constants))
    out.push_back(S(u.name) + "@" + std::to_string(u.start) + "+" + std::to_string(u.length) + ">" + S(u.suggestion));
  return out;
}

TEST(UnknownNames, RunsOfLettersOrIdeographsBeforeACallBracket) {
  struct Case {
    const char* line;
    std::vector<std::string> found;
  } cases[] = {
      {"sin(30)", {"sin@0+3>正弦"}},
      {"正炫(1)", {"正炫@0+2>正弦"}},
      {"2*sin (30)+cos  (1)", {"sin@2+3>正弦", "cos@11+3>余弦"}},
      {"xyz（1）", {"xyz@0+3>"}},
      {"abs【-1】", {"abs@0+3>绝对值"}},
      {"取名(1)+正弦(1)", {"取名@0+2>取整"}},
      // Digits end a run: the run before the bracket is what counts.
      {"2sin(1)", {"sin@1+3>正弦"}},
      {"log2(8)", {}},
      // One character is not a name; nor are radix and hexadecimal letters.
      {"x(2)", {}},
      {"ab(2)", {}},
      {"Hoho(1)", {}},
      {"foo(1)", {}},
      // Runs that end in a built-in name or a value word are calls or values.
      {"正弦(1)", {}},
      {"x正弦(1)", {}},
      {"反双曲正切(0.5)", {}},
      {"2Inf(3)", {}},
      // No bracket after the run, or a literal bracket: no call.
      {"sin 30", {}},
      {"sin<1,2>", {}},
      {"sin[1 2]", {}},
      // Full-width letters are letters; positions are those of the line as typed.
      {"１+ｓｉｎ(1)", {"sin@2+3>正弦"}},
      // An ideograph outside the BMP is one character of the run.
      {"\xF0\xA0\x80\x80\xE5\xBC\xA6(1)", {"\xF0\xA0\x80\x80\xE5\xBC\xA6@0+3>"}},
      {"", {}},
      {"(", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.line), c.found) << c.line;
}

// A formula's variable may stand before a bracket inside its own call only.
TEST(UnknownNames, VariablesOfTheFormulaCallAroundThem) {
  EXPECT_EQ(Found("累加(kk(kk+1),kk,1,3)"), std::vector<std::string>{});
  EXPECT_EQ(Found("多维累加(kk(jj),kk,1,2,jj,1,2)"), std::vector<std::string>{});
  EXPECT_EQ(Found("累加(kk,kk,1,3)+kk(2)"), std::vector<std::string>{"kk@14+2>"});
  EXPECT_EQ(Found("累加(jj(1),kk,1,3)"), std::vector<std::string>{"jj@3+2>"});
}

// The desktop passes the constants: a run ending in a constant's name is
// replaced before evaluation, so it is not underlined.
TEST(UnknownNames, ConstantNamesAreKnown) {
  EXPECT_EQ(Found("半径(2)", {{u"半径", u"2"}}), std::vector<std::string>{});
  EXPECT_EQ(Found("半径(2)", {{u"直径", u"2"}}), std::vector<std::string>{"半径@0+2>"});
  EXPECT_EQ(Found("rr(2)", {{u" ｒｒ\n", u"2"}}), std::vector<std::string>{});
}

TEST(UnknownNames, SuggestionsFromAliasPinyinThenOneCharacter) {
  struct Case {
    const char* name;
    const char* suggestion;
  } cases[] = {
      // ASCII aliases, any case.
      {"sin", "正弦"},   {"SIN", "正弦"},      {"Cos", "余弦"},   {"asin", "反正弦"},  {"arcsin", "反正弦"},
      {"atanh", "反双曲正切"}, {"sinh", "双曲正弦"}, {"sqrt", "平方根"}, {"cbrt", "立方根"}, {"ln", "对数"},
      {"log", "对数"},   {"floor", "向下取整"}, {"ceil", "向上取整"}, {"round", "舍入"}, {"int", "取整"},
      {"frac", "取小数"}, {"det", "行列式"},    {"inv", "求逆"},   {"adj", "伴随"},     {"sum", "累加"},
      {"integral", "积分"}, {"diff", "导数"},   {"mean", "平均数"}, {"avg", "平均数"},   {"var", "方差"},
      {"std", "标准差"}, {"max", "最大值"},     {"min", "最小值"}, {"gcd", "最大公约数"}, {"lcm", "最小公倍数"},
      {"comb", "组合数"}, {"nCr", "组合数"},    {"perm", "排列数"}, {"nPr", "排列数"},   {"fib", "斐波那契数"},
      {"rand", "随机数"}, {"abs", "绝对值"},
      // Full toneless pinyin, any case.
      {"leijia", "累加"}, {"LeiJia", "累加"},   {"zhengxian", "正弦"}, {"pingjunzhi", "平均值"},
      // A built-in name of the same length one character away, the first
      // in registry order (正弦 before 正切 and 正割).
      {"正炫", "正弦"},   {"余炫", "余弦"},     {"取名", "取整"},  {"双曲正炫", "双曲正弦"},
      // Nothing near enough.
      {"xyz", ""},        {"正", ""},           {"正炫炫", ""},    {"sinn", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(S(SuggestFunctionName(U(c.name))), c.suggestion) << c.name;
}

TEST(UnknownNames, MessagesWithAndWithoutSuggestion) {
  EXPECT_EQ(S(UnknownNameMessage({0, 3, u"sin", u"正弦"})), "“sin”不是可以识别的函数名，是否想输入“正弦”？");
  EXPECT_EQ(S(UnknownNameMessage({0, 3, u"xyz", u""})), "“xyz”不是可以识别的函数名！");
}

}  // namespace
}  // namespace zuvo
