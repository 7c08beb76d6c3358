#include "engine/function_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/help_catalogue.h"
#include "tests/engine/engine_test_support.h"

namespace zuvo {
namespace {

using test::S;

bool LowerAscii(std::u16string_view t) {
  for (char16_t c : t)
    if (!(c >= u'a' && c <= u'z')) return false;
  return !t.empty();
}

// Every row is complete: the operation of its kind, a signature that starts
// with its name, a toneless pinyin, aliases in lower-case ASCII, and a help
// entry that exists and mentions the name.
TEST(Registry, EveryFunctionHasItsFormsPinyinAliasesAndHelp) {
  std::set<std::u16string_view> names, aliases;
  for (const BuiltinFunction& f : Registry()) {
    SCOPED_TRACE(S(f.name));
    EXPECT_TRUE(names.insert(f.name).second) << "name twice";
    if (f.kind == FunctionKind::kCall) {
      EXPECT_NE(f.operation, nullptr);
      EXPECT_EQ(f.formula, nullptr);
    } else {
      EXPECT_NE(f.formula, nullptr);
      EXPECT_EQ(f.operation, nullptr);
    }
    EXPECT_FALSE(f.empty_message.empty());
    EXPECT_TRUE(f.names.signature.starts_with(std::u16string(f.name) + u"(")) << S(f.names.signature);
    EXPECT_TRUE(LowerAscii(f.names.pinyin)) << S(f.names.pinyin);
    std::u16string_view rest = f.names.aliases;
    while (!rest.empty()) {
      const auto comma = rest.find(u',');
      const std::u16string_view alias = rest.substr(0, comma);
      EXPECT_TRUE(LowerAscii(alias)) << S(alias);
      EXPECT_TRUE(aliases.insert(alias).second) << "alias of two functions: " << S(alias);
      rest = comma == std::u16string_view::npos ? std::u16string_view() : rest.substr(comma + 1);
    }
    const HelpEntry* help = FindHelpEntry(f.names.help);
    ASSERT_NE(help, nullptr) << S(f.names.help);
    EXPECT_NE(help->text.find(f.name), std::u16string_view::npos);
  }
}

// A name is found by the text before the bracket, longer names first and
// only among functions of the asked kind.
TEST(Registry, MatchesTheLongestNameOfTheKindBeforeTheBracket) {
  struct Case {
    const char16_t* text;
    FunctionKind kind;
    const char16_t* expected;  // nullptr: no match
  } cases[] = {
      {u"多维函数差值(", FunctionKind::kFormula, u"多维函数差值"},
      {u"函数差值(", FunctionKind::kFormula, u"函数差值"},
      {u"2*反双曲正弦(", FunctionKind::kCall, u"反双曲正弦"},
      {u"反正弦(", FunctionKind::kCall, u"反正弦"},
      {u"正弦(", FunctionKind::kCall, u"正弦"},
      {u"累加(", FunctionKind::kCall, nullptr},
      {u"正弦(", FunctionKind::kFormula, nullptr},
      {u"弦(", FunctionKind::kCall, nullptr},
  };
  for (const Case& c : cases) {
    const std::u16string_view text(c.text);
    const BuiltinFunction* f = MatchFunction(text, text.size() - 1, c.kind);
    if (c.expected == nullptr) {
      EXPECT_EQ(f, nullptr) << S(text);
    } else {
      ASSERT_NE(f, nullptr) << S(text);
      EXPECT_EQ(f->name, c.expected);
    }
  }
  ASSERT_NE(FindFunction(u"累加"), nullptr);
  EXPECT_EQ(FindFunction(u"累加")->names.pinyin, u"leijia");
  EXPECT_EQ(FindFunction(u"累"), nullptr);
}

// The quick test for formula calls never misses one: every formula name
// passes it, and a text of call names alone does not.
TEST(Registry, FormulaPrefilterSeesEveryFormulaName) {
  for (const BuiltinFunction& f : Registry()) {
    if (f.kind == FunctionKind::kFormula) {
      EXPECT_TRUE(MayHoldFormulaCall(std::u16string(f.name) + u"(x,x,1,2)")) << S(f.name);
    }
  }
  EXPECT_FALSE(MayHoldFormulaCall(u"正弦(1)+行列式([1 2,3 4])*平均值(1,2)"));
}

// The variables each formula function binds, as its arguments place them.
TEST(Registry, BoundVariablesOfEachFormulaForm) {
  struct Case {
    const char16_t* name;
    std::vector<std::u16string> args;
    std::vector<std::u16string_view> variables;
  } cases[] = {
      {u"累加", {u"x^2", u"x", u"1", u"3"}, {u"x"}},
      {u"积分", {u"x", u"x", u"0", u"1", u"k"}, {u"x"}},
      {u"导数", {u"x", u"t", u"0", u"1"}, {u"t"}},
      {u"函数值", {u"x", u"x", u"1"}, {u"x"}},
      {u"函数差值", {u"x", u"x", u"1", u"2"}, {u"x"}},
      {u"多维累加", {u"x*y", u"x", u"1", u"2", u"y", u"1", u"2"}, {u"x", u"y"}},
      {u"多维积分", {u"x*y", u"x", u"0", u"1", u"y", u"0", u"1", u"k"}, {u"x", u"y"}},
      {u"多维函数值", {u"x*y", u"x", u"1", u"y", u"2"}, {u"x", u"y"}},
      {u"多维函数差值", {u"x*y", u"x", u"1", u"2", u"y", u"1", u"2"}, {u"x", u"y"}},
      // Short argument lists give what they hold; the last argument of
      // 多维积分 is always its precision.
      {u"累加", {u"x"}, {}},
      {u"多维积分", {u"x", u"k"}, {}},
      {u"正弦", {u"x", u"x"}, {}},
  };
  for (const Case& c : cases) {
    const BuiltinFunction* f = FindFunction(c.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(BoundVariables(*f, c.args), c.variables) << S(c.name);
  }
}

}  // namespace
}  // namespace zuvo
