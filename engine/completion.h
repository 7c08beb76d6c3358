// Completion of the word before the cursor: function names by their Chinese
// name, toneless pinyin, pinyin initials or ASCII alias, and the signs that
// have a short ASCII name (pi → π, sqrt → √). The terminal and the desktop
// offer the same candidates in the same order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

struct Completion {
  std::u16string insert;     // replaces the word: the name and "(", or the sign
  std::u16string label;      // the name, or the sign
  std::u16string signature;  // the common form of the function, or what the sign is
};

// Where the word that ends at `cursor` (0-based) starts: the run of ASCII
// letters and digits and CJK ideographs right before it.
std::size_t CompletionWordStart(std::u16string_view text, std::size_t cursor);

// The candidates for a word, best first: exact matches, then prefixes; each
// of them by an ASCII alias or a sign's name (or a Chinese name), then by the
// pinyin, then by the pinyin initials; among equals the shorter matched key
// first, functions before signs, then the registry's order. So zh offers
// 折扣 (zhekou) before 组合数 (initials zhs). ASCII matches ignore case. A
// word that reads as a number literal (1e3, b101, O17, hA) gets none.
std::vector<Completion> CompleteWord(std::u16string_view word);

// The first letters of the syllables of a toneless pinyin: "leijia" → "lj",
// "zhengxian" → "zx" (zh, ch and sh count by their first letter). Syllables
// are taken longest first, backing off when the rest would not split; empty
// when the text is not a run of pinyin syllables.
std::u16string PinyinInitials(std::u16string_view pinyin);

}  // namespace zuvo
