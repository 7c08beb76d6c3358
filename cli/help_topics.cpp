/*
 * Builds the help texts of the calculator. HelpFor resolves a typed name through FindEntry, which
 * tries four lookups in turn. These are a catalogue title, a function's name cut before any
 * bracket, the lowered name as pinyin or alias, and one sign of a title listing several.
 * HelpOverview embeds the options as they are at the call. FunctionList follows the catalogue's
 * order, picking registry functions whose help name is an entry's title.
 */
#include "cli/help_topics.h"

#include <vector>

#include "base/value_text.h"
#include "engine/function_table.h"
#include "engine/help_catalogue.h"
#include "text/text_routines.h"

namespace zuvo {
namespace {

std::u16string_view Trim(std::u16string_view t) {
  constexpr std::u16string_view kSpaces = u" \t\u3000";
  const auto a = t.find_first_not_of(kSpaces);
  if (a == std::u16string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(kSpaces) - a + 1);
}

// The entry whose title lists several signs, one of which is the name:
// "*、×", "π、ε、τ", and "B(b),O(o),H(h)" where both letters count.
const HelpEntry* EntryOfSign(std::u16string_view name) {
  // Entries are searched in catalogue order and the first title containing the name wins.
  for (const HelpEntry& e : HelpCatalogue()) {
    std::u16string_view rest = e.title;
    while (!rest.empty()) {
      // Parts are cut at 、 or an ASCII comma: "B(b),O(o),H(h)" gives B(b), O(o) and H(h).
      const auto cut = rest.find_first_of(u"、,");
      const std::u16string_view part = rest.substr(0, cut);
      rest = cut == std::u16string_view::npos ? std::u16string_view() : rest.substr(cut + 1);
      // A part matches whole, or, when it has four units shaped like B(b), by its first letter or
      // its bracketed letter alone.
      if (part == name) return &e;
      // One letter with another in brackets: B(b).
      if (part.size() == 4 && part[1] == u'(' && part[3] == u')' && (part.substr(0, 1) == name || part.substr(2, 1) == name))
        return &e;
    }
  }
  return nullptr;
}

const HelpEntry* FindEntry(std::u16string_view name) {
  // A name that was only spaces arrives empty after Trim and finds nothing.
  if (name.empty()) return nullptr;
  if (const HelpEntry* e = FindHelpEntry(name)) return e;
  // A function's name, perhaps with its bracket typed: 累加 or 累加(.
  const std::u16string_view base = name.substr(0, name.find_first_of(u"(（"));
  if (const BuiltinFunction* f = FindFunction(base)) return FindHelpEntry(f->names.help);
  // Only ASCII letters are lowered, so "LeiJia" or "SUM" is compared as "leijia" or "sum" against
  // pinyin and aliases.
  const std::u16string lower = LowerAscii(base);
  for (const BuiltinFunction& f : Registry())
    if (f.names.pinyin == lower || HasAlias(f, lower)) return FindHelpEntry(f.names.help);
  // Signs are matched against the whole name, not the part before a bracket.
  return EntryOfSign(name);
}

}  // namespace

std::optional<std::u16string> HelpFor(std::u16string_view name) {
  const HelpEntry* e = FindEntry(Trim(name));
  if (e == nullptr) return std::nullopt;
  // Function entries begin with their call form; the others get their title.
  if (e->text.starts_with(e->title)) return std::u16string(e->text);
  return std::u16string(e->title) + u"：" + std::u16string(e->text);
}

std::u16string UnknownHelpMessage(std::u16string_view name, std::u16string_view ask) {
  return u"没有“" + std::u16string(Trim(name)) + u"”的帮助条目；" + std::u16string(ask) + u" 函数 列出所有函数";
}

std::u16string HelpOverview(const CalculateOptions& o) {
  const auto on_off = [](bool on) { return on ? std::u16string(u"on") : std::u16string(u"off"); };
  return u"每行输入一个算式，回车计算，例如 (1+2)*3、2^10、√16+5!\n"
         u"  数字：12.5；B101 二进制，O17 八进制，HFF 十六进制；常数 π ε τ\n"
         u"  向量 <1,2,3>，矩阵 [1 2,3 4]（行之间用逗号），数组 {1,2,3}\n"
         u"  运算符：+ - * × · / ÷ % ^ ! ° ² ³ √ ‰，括号 ( ) （ ） 【 】\n"
         u"  函数用中文名调用，如 正弦(π/6)、累加(x^2,x,1,10)\n"
         u"  Tab 补全函数名：中文名开头、拼音、拼音首字母或英文名（lj、leijia、sum → 累加()\n"
         u"help 函数            列出所有函数\n"
         u"help 名称            函数或运算符的说明，如 help 累加、help sin、help ^\n"
         u":radix 2|8|10|16     结果的进制（现在是 " + DecimalText(o.radix) + u"）\n"
         u":decimals 0..20      小数位数（现在是 " + DecimalText(o.decimals) + u"）\n"
         u":auto on|off         自动小数位数（现在是 " + on_off(o.automatic) + u"）\n"
         u":inherit on|off      用 结果0、结果1…… 代表前面各行的结果（现在是 " + on_off(o.inherit) + u"）\n"
         u":steps on|off        每行结果后面列出计算过程（现在是 " + on_off(o.steps) + u"）\n"
         u"exit、quit 或 Ctrl-D 退出";
}

std::u16string FunctionList() {
  // The views point into the registry's names; the outer loop over the catalogue sets the order.
  std::vector<std::u16string_view> names;
  for (const HelpEntry& e : HelpCatalogue())
    for (const BuiltinFunction& f : Registry())
      if (f.names.help == e.title) names.push_back(f.name);
  std::u16string out = u"函数（help 名称 查看说明）：";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A new indented line starts every ten names: names 0 to 9 share the first line and name 10
    // opens the second; the others are joined with 、.
    out += i % 10 == 0 ? u"\n  " : u"、";
    out += names[i];
  }
  return out;
}

}  // namespace zuvo
