/*
 * Tests the constant library, a PairStore of name and content pairs kept in descending code-unit
 * order, with position lookups that count from 1. AddConstant adds a name only when it is absent
 * and runs no checks, so the tests use it to build libraries directly. CheckNewConstant runs a
 * fixed chain of refusals, and AdmitConstant applies that chain, stores the trimmed and folded
 * text, then re-sorts. SerializeConstants and ParseConstants carry a library through text: a "|C|"
 * header holding the store name, then one "|O|" name "::" content entry per constant, with at most
 * 4096 kept on reading.
 */
#include "storage/constant_library.h"

#include <gtest/gtest.h>

#include "storage/scramble.h"
#include "tests/storage/store_test_support.h"

namespace zuvo {
namespace {

// Encodes one field the way the store text holds it, so ParseRules can build raw file text by
// hand.
std::string S(std::u16string_view text) { return ScrambleText(text); }

// Names in stored order, so a test can check the order without the contents.
std::vector<std::u16string> Names(const PairStore& library) {
  std::vector<std::u16string> names;
  for (const StoreEntry& e : library.entries) names.push_back(e.first);
  return names;
}

// Larger code units come first, compared as unsigned numbers, and when one name is a prefix of
// another the longer one comes first, so "abc", "ab", "a" in that order; "Z" sorts below "a" and
// lands last.
TEST(ConstantLibraryTest, SortsByDescendingCodeUnitsLongerNameFirst) {
  PairStore c = NewConstantLibrary();
  for (const char16_t* name : {u"Z", u"a", u"ab", u"abc", u"重力", u"\xffff"}) AddConstant(c, name, name);
  SortConstants(c);
  EXPECT_EQ(Names(c), (std::vector<std::u16string>{u"\xffff", u"重力", u"abc", u"ab", u"a", u"Z"}));
  // Each content equals its name, so this shows the sort moves whole pairs and not just names.
  for (const StoreEntry& e : c.entries) EXPECT_EQ(e.first, e.second);  // contents move along
}

TEST(ConstantLibraryTest, NamingRule) {
  // A name is refused for a bad first character or for an ASCII bracket anywhere; characters after
  // the first are otherwise free, as "xπ" and "x 1" show, and the empty name is refused.
  const std::pair<std::u16string, bool> cases[] = {
      {u"x1", true},   {u"g+", true},   {u"重力", true},  {u"G", true},     {u"结果", true},
      {u"", false},    {u"1x", false},  {u"e", false},    {u"E", false},    {u"f2", false},
      {u"π", false},   {u"ε1", false},  {u"τ", false},    {u"O", false},    {u"h", false},
      {u",a", false},  {u" a", false},  {u"-a", false},   {u".a", false},   {u"a(b", false},
      {u"a)", false},  {u"a[", false},  {u"a]", false},   {u"a{", false},   {u"a}", false},
      {u"a<", false},  {u"a>", false},  {u"xπ", true},    {u"x 1", true},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(IsValidConstantName(name), valid) << testing::Utf16Debug(name);
}

// The refusal of an invalid name tells which rule it breaks: a first
// character that would start a number or split an argument list, or a
// bracket anywhere.
TEST(ConstantLibraryTest, InvalidNameMessageGivesTheReason) {
  // The same text as kMsgConstantInvalidName, which AdmissionChecksInOrder pins below.
  const std::u16string stem = u"新的常数名称不合法，请修改新的常数名称以继续！";
  // Every first character that is refused by name: digits, hex letters A to F in both cases, O and
  // H in both cases, comma, space, minus, point, π, ε and τ; the trailing "x" keeps the rest of
  // the name valid.
  for (char16_t first : std::u16string_view(u"0123456789ABCDEFabcdefOHoh, -.πετ")) {
    const std::u16string name = std::u16string(1, first) + u"x";
    EXPECT_EQ(InvalidConstantNameMessage(name), stem + u"（不能以“" + first + u"”开头）") << testing::Utf16Debug(name);
  }
  // A bracket after a valid first character is named in the second kind of reason.
  for (char16_t bracket : std::u16string_view(u"{([<>])}")) {
    const std::u16string name = u"x" + std::u16string(1, bracket) + u"y";
    EXPECT_EQ(InvalidConstantNameMessage(name), stem + u"（不能包含括号“" + bracket + u"”）") << testing::Utf16Debug(name);
  }
  // The first character is judged before the brackets; the first bracket is named.
  EXPECT_EQ(InvalidConstantNameMessage(u"a(b"), stem + u"（不能以“a”开头）");
  // Scanning from the left, "]" is met before "(", so it is the bracket that gets named.
  EXPECT_EQ(InvalidConstantNameMessage(u"x]y("), stem + u"（不能包含括号“]”）");
  // An empty name gets the bare stem, with no reason attached.
  EXPECT_EQ(InvalidConstantNameMessage(u""), stem);
  EXPECT_EQ(InvalidConstantNameMessage(u"重力"), std::nullopt);
  // Full-width parentheses are not brackets for this rule.
  EXPECT_EQ(InvalidConstantNameMessage(u"x（1）"), std::nullopt);
}

// The refusal order proven by the cases: empty after trimming, duplicate, invalid name, "结果"
// prefix, built-in name, line break in the content, name too long, content too long; a full
// library comes after all of these.
TEST(ConstantLibraryTest, AdmissionChecksInOrder) {
  PairStore c = NewConstantLibrary();
  AddConstant(c, u"g", u"9.8");
  // AddConstant skips the checks, so an invalid name can already sit in the library and still
  // counts as a duplicate.
  AddConstant(c, u"1bad", u"1");  // such names can only come from a file
  AddConstant(c, u"余弦", u"1");
  struct Case {
    std::u16string name, content;
    std::optional<std::u16string> message;
  };
  // The limits are 32 units for a name and 16384 for a content; each of these strings is one unit
  // over.
  const std::u16string long_name(33, u'n'), long_content(16385, u'1');
  const std::u16string invalid = std::u16string(kMsgConstantInvalidName);
  // The lookup runs on the trimmed and folded name, so "ｇ" matches "g". The prefix rule needs "结果"
  // at the start exactly, so "结" and "果结" pass. Built-in names must match whole, so "正弦值" passes.
  // Only \r or \n count as breaks, and a tab inside the content is allowed.
  const Case cases[] = {
      {u"", u"", std::u16string(kMsgConstantEmpty)},
      {u"", u"1", std::u16string(kMsgConstantEmpty)},
      {u"x", u"", std::u16string(kMsgConstantEmpty)},
      {u" \t", u"1", std::u16string(kMsgConstantEmpty)},  // blank once trimmed
      {u"x", u"\r\n", std::u16string(kMsgConstantEmpty)},
      {u"g", u"1", std::u16string(kMsgConstantDuplicate)},
      {u" g\n", u"1", std::u16string(kMsgConstantDuplicate)},  // trimmed before the lookup
      {u"ｇ", u"1", std::u16string(kMsgConstantDuplicate)},     // and read as typed in lines
      {u"1bad", u"1", std::u16string(kMsgConstantDuplicate)},   // duplicate comes before validity
      {u"余弦", u"1", std::u16string(kMsgConstantDuplicate)},   // and before the built-in rule
      {u"1x", u"1", invalid + u"（不能以“1”开头）"},
      {u"１x", u"1", invalid + u"（不能以“1”开头）"},
      {u"结果(", u"1", invalid + u"（不能包含括号“(”）"},  // validity comes before the prefix rule
      {u"1x", u"1\n2", invalid + u"（不能以“1”开头）"},
      {u"结果1", u"1", std::u16string(kMsgConstantResultPrefix)},
      {u"结果", u"1", std::u16string(kMsgConstantResultPrefix)},
      {u"结", u"1", std::nullopt},
      {u"果结", u"1", std::nullopt},
      {u"结果" + long_name, u"1", std::u16string(kMsgConstantResultPrefix)},
      {u"正弦", u"1", std::u16string(kMsgConstantBuiltinName)},
      {u"多维函数差值", u"1", std::u16string(kMsgConstantBuiltinName)},
      {u" 累加\t", u"1", std::u16string(kMsgConstantBuiltinName)},
      {u"正弦", u"1\n2", std::u16string(kMsgConstantBuiltinName)},  // before the line break
      {u"正弦值", u"1", std::nullopt},
      {u"弦", u"1", std::nullopt},
      {u"y", u"1\n+2", std::u16string(kMsgConstantLineBreak)},
      {u"y", u"1\r2", std::u16string(kMsgConstantLineBreak)},
      {long_name, u"1\n2", std::u16string(kMsgConstantLineBreak)},  // before the lengths
      {u"y", u" 2\r\n", std::nullopt},                           // a break at an end is trimmed
      {u"y", u"1\t+ 2", std::nullopt},
      {long_name, long_content, std::u16string(kMsgConstantNameTooLong)},
      {std::u16string(32, u'n'), long_content, std::u16string(kMsgConstantContentTooLong)},
      {std::u16string(32, u'n'), std::u16string(16384, u'1'), std::nullopt},
  };
  // An accepted pair is expected as nullopt, a refused one as its message.
  for (const Case& k : cases)
    EXPECT_EQ(CheckNewConstant(c, k.name, k.content), k.message)
        << testing::Utf16Debug(k.name) << " / " << testing::Utf16Debug(k.content);
  // The message texts are pinned here because the transfer tests expect the same words in their
  // error output.
  EXPECT_EQ(kMsgConstantEmpty, u"新的常数名称和常数内容不能为空！");
  EXPECT_EQ(kMsgConstantDuplicate, u"新的常数名称不能与常数库中原有常数相同，请修改新的常数名称以继续！");
  EXPECT_EQ(kMsgConstantInvalidName, u"新的常数名称不合法，请修改新的常数名称以继续！");
  EXPECT_EQ(kMsgConstantResultPrefix, u"新的常数名称不能以结果作为开始的字符串！");
  EXPECT_EQ(kMsgConstantBuiltinName, u"新的常数名称不能与内置函数同名！");
  EXPECT_EQ(kMsgConstantLineBreak, u"常数内容不能包含换行！");
  EXPECT_EQ(kMsgConstantLibraryFull, u"常数库最多支持4096个常数！");
}

// The library is filled to the cap of 4096 with the names k0 to k4095.
TEST(ConstantLibraryTest, The4097thConstantIsRefusedAfterTheOtherChecks) {
  PairStore c = NewConstantLibrary();
  for (int i = 0; i < 4096; ++i) {
    const std::string n = "k" + std::to_string(i);
    AddConstant(c, std::u16string(n.begin(), n.end()), u"1");
  }
  // Only a pair that passes every other check gets the full-library message; the next lines show
  // each other refusal still wins.
  EXPECT_EQ(CheckNewConstant(c, u"new", u"1"), kMsgConstantLibraryFull);
  EXPECT_EQ(CheckNewConstant(c, u"k7", u"1"), kMsgConstantDuplicate);
  EXPECT_EQ(CheckNewConstant(c, u"7k", u"1"), std::u16string(kMsgConstantInvalidName) + u"（不能以“7”开头）");
  EXPECT_EQ(CheckNewConstant(c, u"结果", u"1"), kMsgConstantResultPrefix);
  EXPECT_EQ(CheckNewConstant(c, u"正弦", u"1"), kMsgConstantBuiltinName);
  EXPECT_EQ(CheckNewConstant(c, u"new", u"1\n2"), kMsgConstantLineBreak);
  EXPECT_EQ(CheckNewConstant(c, std::u16string(33, u'n'), u"1"), kMsgConstantNameTooLong);
  // AdmitConstant refuses in the same way and adds nothing.
  EXPECT_EQ(AdmitConstant(c, u"new", u"1"), kMsgConstantLibraryFull);
  EXPECT_EQ(c.Count(), 4096u);
}

TEST(ConstantLibraryTest, AdmittingAddsAndSorts) {
  PairStore c = NewConstantLibrary();
  // Success gives nullopt, adds the pair and re-sorts, so "xy" ends up ahead of "x".
  EXPECT_EQ(AdmitConstant(c, u"x", u"1"), std::nullopt);
  EXPECT_EQ(AdmitConstant(c, u"xy", u"2"), std::nullopt);
  // A refused duplicate leaves the stored content "1" as it was.
  EXPECT_EQ(AdmitConstant(c, u"x", u"3"), kMsgConstantDuplicate);
  EXPECT_EQ(c.entries, (std::vector<StoreEntry>{{u"xy", u"2"}, {u"x", u"1"}}));
  // What is kept is what the calculate flow reads: trimmed, forms folded.
  EXPECT_EQ(AdmitConstant(c, u" ｚ\t", u"\n３。５\r\n"), std::nullopt);
  // The ideographic space at the end folds to a space and is trimmed away, ＋ and １ fold, and （ ）
  // keep their full width.
  EXPECT_EQ(AdmitConstant(c, u"半径\u3000", u"（１＋１）\u3000"), std::nullopt);
  // 半径 sorts first because its code units are above every ASCII unit.
  EXPECT_EQ(c.entries, (std::vector<StoreEntry>{{u"半径", u"（1+1）"}, {u"z", u"3.5"}, {u"xy", u"2"}, {u"x", u"1"}}));
}

TEST(ConstantLibraryTest, EditingOperations) {
  PairStore c = NewConstantLibrary();
  AddConstant(c, u"c", u"3");
  AddConstant(c, u"b", u"2");
  AddConstant(c, u"a", u"1");
  AddConstant(c, u"b", u"other");  // present: nothing happens
  SetConstantContent(c, u"b", u"22");
  // Setting the content of an absent name changes nothing.
  SetConstantContent(c, u"zz", u"9");
  EXPECT_EQ(c.entries, (std::vector<StoreEntry>{{u"c", u"3"}, {u"b", u"22"}, {u"a", u"1"}}));
  // Lookup is case-sensitive, and 0 means the name was not found.
  EXPECT_EQ(FindConstant(c, u"B"), 0u);
  // Positions count from 1 in sorted order: c, b, a.
  EXPECT_EQ(ConstantName(c, 2), u"b");
  // A position past the end gives an empty content rather than failing.
  EXPECT_EQ(ConstantContent(c, 4), u"");
  // Deleting an absent name leaves the count at 3.
  DeleteConstant(c, u"zz");
  EXPECT_EQ(c.Count(), 3u);
  DeleteConstant(c, u"c");
  EXPECT_EQ(c.entries, (std::vector<StoreEntry>{{u"b", u"22"}, {u"a", u"1"}}));
  DeleteConstant(c, u"b");
  DeleteConstant(c, u"a");
  EXPECT_EQ(c.Count(), 0u);
}

TEST(ConstantLibraryTest, RoundTripsWithEmptyContent) {
  PairStore c = NewConstantLibrary();
  AddConstant(c, u"x1", u"");
  AddConstant(c, u"重力", u"9.8*<1 2>");
  // A name and a content equal to the marker texts still come back unchanged after the round trip.
  AddConstant(c, u"::", u"|O|");
  const std::string text = SerializeConstants(c);
  // The empty content of x1 leaves its "::" directly before the next entry's "|O|".
  EXPECT_NE(text.find("::|O|"), std::string::npos);  // empty content: nothing between the markers
  EXPECT_EQ(ParseConstants(text), c);
}

TEST(ConstantLibraryTest, ParseRules) {
  // A valid header is "|C|" followed by the encoded store name.
  const std::string head = "|C|" + S(u"ConstantLibrary");
  const std::string g = "|O|" + S(u"g") + "::" + S(u"9.8");
  struct Case {
    const char* label;
    std::string text;
    std::vector<StoreEntry> constants;
  };
  // A missing header or another store name gives an empty library. An entry without "::" ends
  // reading, keeping what came before, and a bare "|O|" at the end adds nothing.
  const Case cases[] = {
      {"empty", "", {}},
      {"no |C|", g, {}},
      {"another store", "|C|" + S(u"Settings") + g, {}},
      {"header only", head, {}},
      {"one", head + g, {{u"g", u"9.8"}}},
      {"without :: ends reading", head + g + "|O|" + S(u"h"), {{u"g", u"9.8"}}},
      {"trailing marker", head + g + "|O|", {{u"g", u"9.8"}}},
      // Stored before admission trimmed them: read without the blanks.
      {"blanks at the ends", head + "|O|" + S(u" g\t") + "::" + S(u"9.8\r\n") + "|O|" + S(u"h") + "::" + S(u"\n1 + 2 "),
       {{u"g", u"9.8"}, {u"h", u"1 + 2"}}},
  };
  // Whatever the text, the result is named ConstantLibrary and has serial 0.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    const PairStore c = ParseConstants(k.text);
    EXPECT_EQ(c.store_name, u"ConstantLibrary");
    EXPECT_EQ(c.serial, 0);
    EXPECT_EQ(c.entries, k.constants);
  }
}

TEST(ConstantLibraryTest, AFileWithMoreThan4096ConstantsKeepsTheFirst) {
  PairStore big = NewConstantLibrary();
  // The entries are pushed directly, past the 4096 cap that admission enforces, and left unsorted.
  for (int i = 0; i < 4100; ++i) {
    const std::string n = "k" + std::to_string(i);
    big.entries.push_back({std::u16string(n.begin(), n.end()), u"1"});
  }
  // Parsing keeps the first 4096 in file order without sorting; position 4096 holds k4095, and
  // k4096 to k4099 are dropped.
  const PairStore c = ParseConstants(SerializeConstants(big));
  ASSERT_EQ(c.Count(), 4096u);
  EXPECT_EQ(ConstantName(c, 4096), u"k4095");
}

// A saved library whose store name differs loads as a new empty library; adding to it and saving
// gives a file that loads back equal.
TEST(ConstantLibraryTest, AnotherStoreNameLoadsAsOwnEmptyLibrary) {
  testing::TempFolder dir;
  PairStore other = NewConstantLibrary();
  other.store_name = u"Elsewhere";
  AddConstant(other, u"g", u"9.8");
  ASSERT_TRUE(SaveConstants(other, dir.path() / "c"));
  PairStore c = LoadConstants(dir.path() / "c");
  EXPECT_EQ(c, NewConstantLibrary());
  AddConstant(c, u"h", u"1");
  ASSERT_TRUE(SaveConstants(c, dir.path() / "c"));
  EXPECT_EQ(LoadConstants(dir.path() / "c"), c);
}

}  // namespace
}  // namespace zuvo
