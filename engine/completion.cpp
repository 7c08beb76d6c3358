/*
 * Offers completions for the word before the cursor: built-in functions matched by their pinyin,
 * their pinyin initials or their aliases, and signs typed by a short ASCII name.
 * CompletionWordStart finds where the word begins. CompleteWord rejects literals and words holding
 * other characters, and keeps the best Match of each candidate through Consider. It then sorts the
 * results by match quality, key kind, key length, group and table position. Pinyin initials come
 * from splitting the pinyin into syllables by backtracking over kSyllables, and are worked out
 * once for the whole registry.
 */
#include "engine/completion.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/function_table.h"
#include "text/text_routines.h"

namespace zuvo {
namespace {

// The toneless syllables of Mandarin (ü written v). The longest is six
// letters (zhuang, chuang, shuang).
constexpr std::u16string_view kSyllables[] = {
    u"a", u"ai", u"an", u"ang", u"ao",
    u"ba", u"bai", u"ban", u"bang", u"bao", u"bei", u"ben", u"beng", u"bi", u"bian", u"biao", u"bie", u"bin",
    u"bing", u"bo", u"bu",
    u"ca", u"cai", u"can", u"cang", u"cao", u"ce", u"cen", u"ceng", u"ci", u"cong", u"cou", u"cu", u"cuan", u"cui",
    u"cun", u"cuo",
    u"cha", u"chai", u"chan", u"chang", u"chao", u"che", u"chen", u"cheng", u"chi", u"chong", u"chou", u"chu",
    u"chua", u"chuai", u"chuan", u"chuang", u"chui", u"chun", u"chuo",
    u"da", u"dai", u"dan", u"dang", u"dao", u"de", u"dei", u"den", u"deng", u"di", u"dia", u"dian", u"diao", u"die",
    u"ding", u"diu", u"dong", u"dou", u"du", u"duan", u"dui", u"dun", u"duo",
    u"e", u"ei", u"en", u"eng", u"er",
    u"fa", u"fan", u"fang", u"fei", u"fen", u"feng", u"fo", u"fou", u"fu",
    u"ga", u"gai", u"gan", u"gang", u"gao", u"ge", u"gei", u"gen", u"geng", u"gong", u"gou", u"gu", u"gua", u"guai",
    u"guan", u"guang", u"gui", u"gun", u"guo",
    u"ha", u"hai", u"han", u"hang", u"hao", u"he", u"hei", u"hen", u"heng", u"hong", u"hou", u"hu", u"hua", u"huai",
    u"huan", u"huang", u"hui", u"hun", u"huo",
    u"ji", u"jia", u"jian", u"jiang", u"jiao", u"jie", u"jin", u"jing", u"jiong", u"jiu", u"ju", u"juan", u"jue",
    u"jun",
    u"ka", u"kai", u"kan", u"kang", u"kao", u"ke", u"kei", u"ken", u"keng", u"kong", u"kou", u"ku", u"kua", u"kuai",
    u"kuan", u"kuang", u"kui", u"kun", u"kuo",
    u"la", u"lai", u"lan", u"lang", u"lao", u"le", u"lei", u"leng", u"li", u"lia", u"lian", u"liang", u"liao", u"lie",
    u"lin", u"ling", u"liu", u"lo", u"long", u"lou", u"lu", u"luan", u"lun", u"luo", u"lv", u"lve",
    u"ma", u"mai", u"man", u"mang", u"mao", u"me", u"mei", u"men", u"meng", u"mi", u"mian", u"miao", u"mie", u"min",
    u"ming", u"miu", u"mo", u"mou", u"mu",
    u"na", u"nai", u"nan", u"nang", u"nao", u"ne", u"nei", u"nen", u"neng", u"ni", u"nian", u"niang", u"niao", u"nie",
    u"nin", u"ning", u"niu", u"nong", u"nou", u"nu", u"nuan", u"nuo", u"nv", u"nve",
    u"o", u"ou",
    u"pa", u"pai", u"pan", u"pang", u"pao", u"pei", u"pen", u"peng", u"pi", u"pian", u"piao", u"pie", u"pin", u"ping",
    u"po", u"pou", u"pu",
    u"qi", u"qia", u"qian", u"qiang", u"qiao", u"qie", u"qin", u"qing", u"qiong", u"qiu", u"qu", u"quan", u"que",
    u"qun",
    u"ran", u"rang", u"rao", u"re", u"ren", u"reng", u"ri", u"rong", u"rou", u"ru", u"rua", u"ruan", u"rui", u"run",
    u"ruo",
    u"sa", u"sai", u"san", u"sang", u"sao", u"se", u"sen", u"seng", u"si", u"song", u"sou", u"su", u"suan", u"sui",
    u"sun", u"suo",
    u"sha", u"shai", u"shan", u"shang", u"shao", u"she", u"shei", u"shen", u"sheng", u"shi", u"shou", u"shu", u"shua",
    u"shuai", u"shuan", u"shuang", u"shui", u"shun", u"shuo",
    u"ta", u"tai", u"tan", u"tang", u"tao", u"te", u"teng", u"ti", u"tian", u"tiao", u"tie", u"ting", u"tong", u"tou",
    u"tu", u"tuan", u"tui", u"tun", u"tuo",
    u"wa", u"wai", u"wan", u"wang", u"wei", u"wen", u"weng", u"wo", u"wu",
    u"xi", u"xia", u"xian", u"xiang", u"xiao", u"xie", u"xin", u"xing", u"xiong", u"xiu", u"xu", u"xuan", u"xue",
    u"xun",
    u"ya", u"yan", u"yang", u"yao", u"ye", u"yi", u"yin", u"ying", u"yo", u"yong", u"you", u"yu", u"yuan", u"yue",
    u"yun",
    u"za", u"zai", u"zan", u"zang", u"zao", u"ze", u"zei", u"zen", u"zeng", u"zi", u"zong", u"zou", u"zu", u"zuan",
    u"zui", u"zun", u"zuo",
    u"zha", u"zhai", u"zhan", u"zhang", u"zhao", u"zhe", u"zhei", u"zhen", u"zheng", u"zhi", u"zhong", u"zhou",
    u"zhu", u"zhua", u"zhuai", u"zhuan", u"zhuang", u"zhui", u"zhun", u"zhuo",
};
// This bounds the prefix lengths SplitSyllables tries, so a longer syllable in the table could
// never be matched.
constexpr std::size_t kLongestSyllable = 6;

bool IsSyllable(std::u16string_view s) {
  // A linear search of the table, made for each prefix length tried.
  return std::find(std::begin(kSyllables), std::end(kSyllables), s) != std::end(kSyllables);
}

// Appends the initials of the rest of the pinyin; false when it does not
// split into syllables.
bool SplitSyllables(std::u16string_view rest, std::u16string& initials) {
  if (rest.empty()) return true;
  // Tries the longest prefix first and backtracks when the rest fails. For "jiangu", "jiang" is
  // taken first, but the rest "u" is not a syllable. The split then goes back to "jian" + "gu" and
  // gives "jg".
  for (std::size_t n = std::min(kLongestSyllable, rest.size()); n > 0; --n) {
    if (!IsSyllable(rest.substr(0, n))) continue;
    initials.push_back(rest[0]);
    if (SplitSyllables(rest.substr(n), initials)) return true;
    // Removes the initial pushed for a prefix whose rest did not split, so a failed branch leaves
    // initials as it found it.
    initials.pop_back();
  }
  return false;
}

// A sign typed by a short ASCII name.
struct Sign {
  std::u16string_view name;
  std::u16string_view sign;
  std::u16string_view meaning;
};
// Each entry's name is matched as an alias key. Its completion inserts the sign itself and is
// described by its meaning and its name.
constexpr Sign kSigns[] = {
    {u"pi", u"π", u"圆周率"},
    {u"tau", u"τ", u"圆周率的2倍"},
    {u"eps", u"ε", u"自然常数e"},
    {u"sqrt", u"√", u"开平方"},
    {u"deg", u"°", u"角度"},
    {u"sq", u"²", u"平方"},
    {u"cube", u"³", u"立方"},
    {u"permille", u"‰", u"千分号"},
    {u"times", u"×", u"乘号"},
    {u"div", u"÷", u"除号"},
    {u"dot", u"·", u"点乘号"},
};

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Covers the CJK Unified Ideographs block and Extension A, both single UTF-16 units. Surrogate
// halves are not word characters.
bool IsIdeograph(char16_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool IsWordChar(char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || IsIdeograph(c); }


// True when every character after the first is a digit of the radix.
bool DigitsOf(std::u16string_view rest, std::u16string_view digits) {
  if (rest.empty()) return false;
  for (char16_t c : rest)
    if (digits.find(c) == std::u16string_view::npos) return false;
  return true;
}

// A number as the engine reads it: a decimal number (with an exponent such
// as 1e3) starts with a digit; B, O and H prefix digits of their radix.
bool IsLiteral(std::u16string_view word) {
  // Any word starting with a digit is a number, so "2pi" gets no completions. word is never empty
  // here because CompleteWord checks that first.
  if (IsAsciiDigit(word[0])) return true;
  const std::u16string_view rest = word.substr(1);
  switch (word[0]) {
    case u'b': case u'B': return DigitsOf(rest, u"01");
    case u'o': case u'O': return DigitsOf(rest, u"01234567");
    // "hua" is not a literal, because u is not a hex digit, and it gets completions. "hab" reads
    // as a hex number and gets none.
    case u'h': case u'H': return DigitsOf(rest, u"0123456789ABCDEFabcdef");
    default: return false;
  }
}

// How well a key matches: 0 exact, 1 prefix, 2 no match.
int MatchOf(std::u16string_view key, std::u16string_view word) {
  // The typed word must be a prefix of the key. An empty key, such as the initials of pinyin that
  // did not split, never matches.
  if (key.empty() || !key.starts_with(word)) return 2;
  return key.size() == word.size() ? 0 : 1;
}

// The kinds of key, in the order their matches are offered.
enum KeyKind { kAliasKey, kPinyinKey, kInitialsKey };

struct Match {
  int match = 2;  // 0 exact, 1 prefix, 2 none
  int kind = 0;
  std::size_t key_size = 0;

  // Compared in order: a better match wins, then an earlier key kind, then a shorter key.
  auto Rank() const { return std::tie(match, kind, key_size); }
};

struct Ranked {
  Match how;
  int group;             // 0 functions, 1 signs
  std::size_t order;     // position in the registry or the sign table
  Completion completion;
};

// Keeps the better of two matches of one candidate.
void Consider(std::u16string_view key, KeyKind kind, std::u16string_view word, Match& best) {
  // Among prefix matches of the same kind, key_size puts a three-letter key ahead of a four-letter
  // one.
  const Match m{MatchOf(key, word), kind, key.size()};
  // Only real matches replace best, whose default match of 2 ranks below every one of them.
  if (m.match < 2 && m.Rank() < best.Rank()) best = m;
}

const std::vector<std::u16string>& RegistryInitials() {
  // Built once on first use, in registry order, so index i matches registry[i] in CompleteWord.
  static const std::vector<std::u16string> initials = [] {
    std::vector<std::u16string> all;
    for (const BuiltinFunction& f : Registry()) all.push_back(PinyinInitials(f.names.pinyin));
    return all;
  }();
  return initials;
}

}  // namespace

std::u16string PinyinInitials(std::u16string_view pinyin) {
  std::u16string initials;
  if (pinyin.empty() || !SplitSyllables(pinyin, initials)) return {};
  return initials;
}

// Walks back over word characters from the cursor, limited to the text length. The word is then
// text[start, cursor).
std::size_t CompletionWordStart(std::u16string_view text, std::size_t cursor) {
  std::size_t start = std::min(cursor, text.size());
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  return start;
}

std::vector<Completion> CompleteWord(std::u16string_view word) {
  std::vector<Completion> out;
  // Literals are skipped, so typing a number such as "b101" does not offer any functions.
  if (word.empty() || IsLiteral(word)) return out;
  for (char16_t c : word)
    if (!IsWordChar(c)) return out;
  // An ASCII word is lower-cased and matched against pinyin, initials and aliases. Any other word
  // is matched as typed against the function's own name only.
  const bool ascii = std::all_of(word.begin(), word.end(), [](char16_t c) { return c < 0x80; });
  const std::u16string lower = LowerAscii(word);

  std::vector<Ranked> ranked;
  const std::span<const BuiltinFunction> registry = Registry();
  const std::vector<std::u16string>& initials = RegistryInitials();
  for (std::size_t i = 0; i < registry.size(); ++i) {
    const BuiltinFunction& f = registry[i];
    Match best;
    if (ascii) {
      Consider(f.names.pinyin, kPinyinKey, lower, best);
      Consider(initials[i], kInitialsKey, lower, best);
      for (std::u16string_view alias : Aliases(f)) Consider(alias, kAliasKey, lower, best);
    } else {
      Consider(f.name, kAliasKey, word, best);
    }
    // Skips a function when the word is a prefix of none of its keys.
    if (best.match > 1) continue;
    // A function's completion inserts its name with an opening parenthesis and shows its
    // signature.
    ranked.push_back({best, 0, i,
                      {std::u16string(f.name) + u"(", std::u16string(f.name), std::u16string(f.names.signature)}});
  }
  if (ascii) {
    for (std::size_t i = 0; i < std::size(kSigns); ++i) {
      const Sign& s = kSigns[i];
      Match how;
      Consider(s.name, kAliasKey, lower, how);
      if (how.match > 1) continue;
      ranked.push_back({how, 1, i,
                        {std::u16string(s.sign), std::u16string(s.sign),
                         std::u16string(s.meaning) + u" (" + std::u16string(s.name) + u")"}});
    }
  }
  // The full sort key puts functions before signs of equal rank, then orders by table position
  // within each group.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tuple_cat(a.how.Rank(), std::tie(a.group, a.order)) <
           std::tuple_cat(b.how.Rank(), std::tie(b.group, b.order));
  });
  out.reserve(ranked.size());
  for (Ranked& r : ranked) out.push_back(std::move(r.completion));
  return out;
}

}  // namespace zuvo
