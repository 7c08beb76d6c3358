#include "engine/unknown_names.h"

#include "base/char_sets.h"
#include "engine/formula_scopes.h"
#include "engine/function_table.h"
#include "text/text_routines.h"
#include "text/input_forms.h"

namespace zuvo {
namespace {

// Letters that read as digits or radix prefixes: a run of nothing else is a
// number followed by a bracket (ab(2), H1F(3) after its digits), not a name.
constexpr std::u16string_view kHexAndRadixLetters = u"ABCDEFabcdefOHoh";
// The value words a written-back result can hold.
constexpr std::u16string_view kValueWords[] = {u"Nan", u"Inf"};

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsIdeograph(char16_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Length (1 or 2 code units) of the name character that ends right before
// position end, or 0 when there is none. Ideographs outside the BMP
// (extensions B and later, U+20000..U+3FFFF) come as surrogate pairs.
std::size_t NameCharBefore(std::u16string_view t, std::size_t end) {
  if (end == 0) return 0;
  const char16_t c = t[end - 1];
  if (IsAsciiLetter(c) || IsIdeograph(c)) return 1;
  if (c >= 0xDC00 && c <= 0xDFFF && end >= 2) {
    const char16_t h = t[end - 2];
    if (h >= 0xD840 && h <= 0xD8BF) return 2;  // high surrogates of U+20000..U+3FFFF
  }
  return 0;
}

std::size_t CharCount(std::u16string_view t) {
  std::size_t n = 0;
  for (char16_t c : t) n += !(c >= 0xDC00 && c <= 0xDFFF);
  return n;
}

bool OneCharacterApart(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t differences = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differences += a[i] != b[i];
  return differences == 1;
}

bool EndsInKnownName(std::u16string_view run,
                     const std::vector<std::pair<std::u16string, std::u16string>>& constants) {
  for (const BuiltinFunction& f : Registry())
    if (run.ends_with(f.name)) return true;
  for (std::u16string_view word : kValueWords)
    if (run.ends_with(word)) return true;
  for (const auto& [name, content] : constants) {
    const std::u16string folded = NormaliseInputForms(TrimBlanks(name));
    if (!folded.empty() && run.ends_with(folded)) return true;
  }
  return false;
}

}  // namespace

std::u16string SuggestFunctionName(std::u16string_view name) {
  const auto registry = Registry();
  for (const BuiltinFunction& f : registry)
    if (HasAlias(f, name)) return std::u16string(f.name);
  for (const BuiltinFunction& f : registry)
    if (EqualIgnoringAsciiCase(f.names.pinyin, name)) return std::u16string(f.name);
  for (const BuiltinFunction& f : registry)
    if (OneCharacterApart(f.name, name) && CharCount(name) == f.name.size()) return std::u16string(f.name);
  return {};
}

std::u16string UnknownNameMessage(const UnknownName& unknown) {
  std::u16string message = u"“" + unknown.name + u"”不是可以识别的函数名";
  if (unknown.suggestion.empty()) return message + u"！";
  return message + u"，是否想输入“" + unknown.suggestion + u"”？";
}

std::vector<UnknownName> FindUnknownNames(
    std::u16string_view line, const std::vector<std::pair<std::u16string, std::u16string>>& constants) {
  std::vector<UnknownName> found;
  const std::u16string text = NormaliseInputForms(line);
  std::vector<FormulaScope> scopes;
  bool scoped = false;
  for (std::size_t open = 0; open < text.size(); ++open) {
    if (!In(kGroupOpeners, text[open])) continue;
    std::size_t end = open;
    while (end > 0 && text[end - 1] == u' ') --end;
    std::size_t start = end, characters = 0;
    for (std::size_t k; (k = NameCharBefore(text, start)) > 0; start -= k) ++characters;
    if (characters < 2) continue;
    const std::u16string_view run = std::u16string_view(text).substr(start, end - start);
    if (run.find_first_not_of(kHexAndRadixLetters) == std::u16string_view::npos) continue;
    if (EndsInKnownName(run, constants)) continue;
    // A variable of a formula call may stand before a bracket inside it:
    // 累加(k(k+1),k,1,3).
    if (!scoped) {
      scopes = FormulaScopes(text);
      scoped = true;
    }
    bool bound = false;
    for (const FormulaScope& s : scopes) bound = bound || (s.Holds(start) && s.Binds(run));
    if (bound) continue;
    found.push_back({start, end - start, std::u16string(run), SuggestFunctionName(run)});
  }
  return found;
}

}  // namespace zuvo
