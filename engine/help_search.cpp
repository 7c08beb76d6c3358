/*
 * Ranks every help entry for a query and returns their positions. Each entry starts at an unranked
 * mark; task words, function names, aliases and pinyin, then titles and descriptions each offer a
 * rank, and the entry keeps the lowest one offered. Entries are then collected rank by rank, in
 * catalogue order within a rank.
 */
#include "engine/help_search.h"

#include <algorithm>
#include <string>

#include "engine/function_table.h"
#include "engine/help_catalogue.h"
#include "text/text_routines.h"

namespace zuvo {
namespace {

// Words people search for that name no entry, and the function or entry
// title they lead to.
struct TaskWord {
  std::u16string_view word;
  std::u16string_view target;
};
constexpr TaskWord kTaskWords[] = {
    {u"求导", u"导数"},
    {u"解方程", u"一元二次方程根"},
    {u"平均", u"平均数"},
    {u"阶乘", u"!"},
    {u"开方", u"平方根"},
};

bool Contains(std::u16string_view text, std::u16string_view folded_query) {
  return LowerAscii(text).find(folded_query) != std::u16string::npos;
}

// The entry a task word's target names: a function's help entry, or an
// entry title.
int TargetEntry(std::u16string_view target) {
  // A function target leads to its help entry. Any other target is looked up as a title, and -1
  // for an unknown one is ignored by offer.
  if (const BuiltinFunction* f = FindFunction(target)) return HelpEntryIndex(f->names.help);
  return HelpEntryIndex(target);
}

}  // namespace

std::vector<std::size_t> SearchHelp(std::u16string_view query) {
  const std::span<const HelpEntry> catalogue = HelpCatalogue();
  // Marks an unranked entry; the collecting loop stops below it, so unmatched entries are left
  // out.
  constexpr int kNone = 99;
  std::vector<int> rank(catalogue.size(), kNone);
  // Keeping the minimum means an entry matched several ways is listed once, at its best rank.
  auto offer = [&](int entry, int r) {
    if (entry >= 0) rank[static_cast<std::size_t>(entry)] = std::min(rank[static_cast<std::size_t>(entry)], r);
  };
  // Contains also folds the text it searches, so ASCII letters match in either case.
  const std::u16string q = LowerAscii(query);
  if (q.empty()) return {};
  const bool long_query = q.size() >= 2;

  for (const TaskWord& t : kTaskWords)
    if (q.find(t.word) != std::u16string::npos) offer(TargetEntry(t.target), 0);

  for (const BuiltinFunction& f : Registry()) {
    const int entry = HelpEntryIndex(f.names.help);
    if (q == f.name || q == f.names.pinyin) offer(entry, 0);
    if (Contains(f.name, q)) offer(entry, 2);
    for (std::u16string_view alias : Aliases(f)) {
      if (q == alias) offer(entry, 0);
      else if (long_query && alias.find(q) != std::u16string_view::npos) offer(entry, 2);
    }
    if (long_query && f.names.pinyin.starts_with(q)) offer(entry, 2);
  }

  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (LowerAscii(catalogue[i].title) == q) offer(static_cast<int>(i), 0);
    else if (Contains(catalogue[i].title, q)) offer(static_cast<int>(i), 1);
    else if (long_query && Contains(catalogue[i].text, q)) offer(static_cast<int>(i), 3);
  }

  std::vector<std::size_t> found;
  // For example, rank[] = {2, 99, 0} gives {2, 0}.
  for (int r = 0; r < kNone; ++r)
    for (std::size_t i = 0; i < catalogue.size(); ++i)
      if (rank[i] == r) found.push_back(i);
  return found;
}

}  // namespace zuvo
