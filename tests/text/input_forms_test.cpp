/*
 * Tests NormaliseInputForms, which folds full-width ASCII forms, the minus sign "−" and the
 * ideographic space to their ASCII twins and turns 。 into a point only between two digits, and
 * TrimBlanks, which strips spaces, tabs and line breaks at the two ends.
 */
#include "text/input_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "text/utf.h"

namespace zuvo {
namespace {

TEST(InputForms, FullWidthFormsReadAsTheirAsciiTwins) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"２+３", u"2+3"},
      {u"０１２３４５６７８９", u"0123456789"},
      {u"＋－＊／＾．！％＜＞｛｝［］＝", u"+-*/^.!%<>{}[]="},
      {u"ＡＺａｚＨ１Ｆ", u"AZazH1F"},
      {u"！～", u"!~"},  // both ends of the block
      {u"１，２", u"1,2"},
      // （ ） and 【 】 stay brackets of their own kind.
      {u"（１）【２】", u"（1）【2】"},
      {u"5−3", u"5-3"},
      {u"1\u30002", u"1 2"},
      // Characters next to the block are left alone.
      {u"\uFF00\uFF5F\uFFE5", u"\uFF00\uFF5F\uFFE5"},
      {u"正弦(π)", u"正弦(π)"},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseInputForms(c.in), c.out) << Utf16ToUtf8(c.in);
}

// The 。 rule is applied after folding, so full-width digits count; a 。 next to another 。, a letter
// or an end stays as it is.
TEST(InputForms, IdeographicStopIsAPointOnlyBetweenDigits) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"3。14*2", u"3.14*2"},
      {u"３。１４", u"3.14"},  // decided after folding
      {u"1。2。3", u"1.2.3"},
      {u"。5", u"。5"},
      {u"5。", u"5。"},
      {u"a。5", u"a。5"},
      {u"5。。5", u"5。。5"},
      {u"。", u"。"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseInputForms(c.in), c.out) << Utf16ToUtf8(c.in);
}

TEST(InputForms, TrimBlanksRemovesSpacesTabsAndLineBreaksAtTheEndsOnly) {
  EXPECT_EQ(TrimBlanks(u" \t3.14\r\n"), u"3.14");
  EXPECT_EQ(TrimBlanks(u"1 +\t2"), u"1 +\t2");
  EXPECT_EQ(TrimBlanks(u"\n1\n2\n"), u"1\n2");
  EXPECT_EQ(TrimBlanks(u" \r\n\t "), u"");
  EXPECT_EQ(TrimBlanks(u""), u"");
}

}  // namespace
}  // namespace zuvo
