// The help window's catalogue: one entry per data-type rule, number prefix,
// constant sign, operator and function, and topic entries for what concerns
// the whole language (precedence, display, 结果n, messages). Each entry has a
// title, a description with at least one worked example, a category, the
// titles of related entries and the text "插入到算式" puts into the input.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

// The groups of the help list, in the order they are shown.
enum class HelpCategory : unsigned char {
  kOperators,
  kDataTypes,
  kTrigonometry,
  kMatrices,
  kStatistics,
  kCombinatorics,
  kArrays,
  kFormulas,
  kFinance,
  kOther,
};
inline constexpr std::size_t kHelpCategoryCount = 10;

// The header shown above a category's entries: 运算符, 数据类型, …
std::u16string_view HelpCategoryName(HelpCategory category);

struct HelpEntry {
  std::u16string_view title;
  // Starts with the title and "：". A worked example is written
  // "例如 输入 → 结果", further ones follow after "；"; a result that is a
  // message is written 出错「…」, and "↵" in an input starts a new line.
  std::u16string_view text;
  HelpCategory category;
  // Titles of related entries, "|" between them.
  std::u16string_view see_also;
  // What "插入到算式" inserts: a function name with empty brackets (the
  // cursor goes between them) or an operator sign; empty for topics.
  std::u16string_view insert;
};

inline constexpr std::size_t kHelpEntryCount = 115;

// All entries, grouped by category in category order.
std::span<const HelpEntry> HelpCatalogue();
// The entry with this title, or nullptr.
const HelpEntry* FindHelpEntry(std::u16string_view title);
// The position of the entry with this title in the catalogue, or -1.
int HelpEntryIndex(std::u16string_view title);
// The titles listed in an entry's see_also, in order.
std::vector<std::u16string_view> SeeAlsoTitles(const HelpEntry& entry);

// One worked example of an entry: the input (lines joined by "\n") and the
// result as written; `message` is true for a result written 出错「…」, with
// `result` holding the message alone.
struct HelpExample {
  std::u16string input;
  std::u16string_view result;
  bool message = false;
};
// Every worked example in the text, in order.
std::vector<HelpExample> HelpExamples(std::u16string_view text);

}  // namespace zuvo
