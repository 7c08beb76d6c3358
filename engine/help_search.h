// Finding help entries from what a user types: a title, a function name, an
// ASCII alias (sin, sqrt), toneless pinyin (leijia), a word from the
// descriptions, or a common word for a task (求导, 解方程, …). The help
// window's search box and the terminal's help use it alike.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zuvo {

// Positions in HelpCatalogue() of the entries matching the query, best
// first, each once:
//   1. the query is a title, a function name, an alias or a pinyin of a
//      function of the entry, or contains a task word leading to the entry;
//   2. a title contains the query;
//   3. a function name of the entry contains the query, or (for two letters
//      or more) an alias contains it or a pinyin starts with it;
//   4. (for two characters or more) the description contains the query.
// Entries of one rank keep catalogue order. ASCII letters match in either
// case. An empty query matches nothing.
std::vector<std::size_t> SearchHelp(std::u16string_view query);

}  // namespace zuvo
