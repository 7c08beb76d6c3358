/*
 * Keeps named constants as a PairStore of name and content pairs, addressed by 1-based position,
 * with 0 meaning not found. New entries pass CheckNewConstant, which tidies both texts and applies
 * the naming and size rules; AdmitConstant then adds them and sorts the library in descending name
 * order. The library is written as "|C|" and the scrambled store name, then one "|O|" name "::"
 * content record per entry. ParseConstants reads that text back, and SaveConstants and
 * LoadConstants move it to and from a file under kConstantSignature.
 */
#include "storage/constant_library.h"

#include <algorithm>

#include "base/function_names.h"
#include "storage/scramble.h"
#include "text/input_forms.h"

namespace zuvo {
namespace {

const std::vector<unsigned char> kConstantSignature = {0xBD, 0xA5, 0xD2};

// Characters a name may not start with: they would read as the start of a
// number literal (digits, hexadecimal letters, radix prefixes, sign, point,
// the constant letters) or split an argument list.
constexpr std::u16string_view kBadFirst = u"0123456789ABCDEFabcdefOHoh, -.πετ";
// Refused anywhere in a name, not only at its start.
constexpr std::u16string_view kBrackets = u"{([<>])}";
constexpr std::u16string_view kResultPrefix = u"结果";

}  // namespace

PairStore NewConstantLibrary() {
  PairStore s;
  s.store_name = std::u16string(kConstantStoreName);
  s.signature = kConstantSignature;
  return s;
}

// Compares exactly with the stored names, with no tidying; the 1-based result lets 0 stand for
// absent.
std::size_t FindConstant(const PairStore& library, std::u16string_view name) {
  for (std::size_t i = 0; i < library.entries.size(); ++i)
    if (library.entries[i].first == name) return i + 1;
  return 0;
}

void AddConstant(PairStore& library, std::u16string_view name, std::u16string_view content) {
  // A duplicate or a full library is dropped silently; CheckNewConstant is the path that gives a
  // message.
  if (FindConstant(library, name) != 0 || library.entries.size() >= kMaxConstants) return;
  library.entries.push_back({std::u16string(name), std::u16string(content)});
}

void DeleteConstant(PairStore& library, std::u16string_view name) {
  const std::size_t i = FindConstant(library, name);
  if (i != 0) library.entries.erase(library.entries.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

void SetConstantContent(PairStore& library, std::u16string_view name, std::u16string_view content) {
  const std::size_t i = FindConstant(library, name);
  if (i != 0) library.entries[i - 1].second = std::u16string(content);
}

std::u16string ConstantName(const PairStore& library, std::size_t i) {
  // i is 1-based, as FindConstant returns it; 0 or a position past the end gives an empty string.
  return i >= 1 && i <= library.entries.size() ? library.entries[i - 1].first : std::u16string();
}

std::u16string ConstantContent(const PairStore& library, std::size_t i) {
  return i >= 1 && i <= library.entries.size() ? library.entries[i - 1].second : std::u16string();
}

// Like FreeConstantLibrary, empties only the entries and keeps store_name and signature.
void ClearConstants(PairStore& library) { library.entries.clear(); }

void FreeConstantLibrary(PairStore& library) { library.entries.clear(); }

void SortConstants(PairStore& library) {
  // char16_t compares as unsigned, and a proper prefix compares smaller, so
  // descending order puts "abc" before "ab".
  std::stable_sort(library.entries.begin(), library.entries.end(),
                   [](const StoreEntry& x, const StoreEntry& y) { return x.first > y.first; });
}

bool IsValidConstantName(std::u16string_view name) { return !InvalidConstantNameMessage(name).has_value(); }

std::optional<std::u16string> InvalidConstantNameMessage(std::u16string_view name) {
  std::u16string message(kMsgConstantInvalidName);
  if (name.empty()) return message;
  // The first character is tested before brackets, so "3(x" reports its leading "3" and "x(b"
  // reports its bracket.
  if (kBadFirst.find(name.front()) != std::u16string_view::npos)
    return message + u"（不能以“" + name.front() + u"”开头）";
  const auto bracket = name.find_first_of(kBrackets);
  if (bracket != std::u16string_view::npos) return message + u"（不能包含括号“" + name[bracket] + u"”）";
  return std::nullopt;
}

std::u16string TidyConstantText(std::u16string_view text) {
  return std::u16string(TrimBlanks(NormaliseInputForms(text)));
}

std::optional<std::u16string> CheckNewConstant(const PairStore& library, std::u16string_view name,
                                               std::u16string_view content) {
  // Every check below sees the tidied texts, so a name typed with surrounding blanks is matched in
  // its stored form.
  const std::u16string n = TidyConstantText(name), c = TidyConstantText(content);
  // The checks run in this order and the first failure gives the message: an empty text comes
  // before a duplicate, a duplicate before an invalid name, and a full library last.
  if (n.empty() || c.empty()) return std::u16string(kMsgConstantEmpty);
  if (FindConstant(library, n) != 0) return std::u16string(kMsgConstantDuplicate);
  if (auto invalid = InvalidConstantNameMessage(n)) return invalid;
  if (n.starts_with(kResultPrefix)) return std::u16string(kMsgConstantResultPrefix);
  if (IsBuiltinFunctionName(n)) return std::u16string(kMsgConstantBuiltinName);
  if (c.find_first_of(u"\r\n") != std::u16string::npos) return std::u16string(kMsgConstantLineBreak);
  if (n.size() > kConstantNameCapacity) return std::u16string(kMsgConstantNameTooLong);
  if (c.size() > kConstantContentCapacity) return std::u16string(kMsgConstantContentTooLong);
  if (library.entries.size() >= kMaxConstants) return std::u16string(kMsgConstantLibraryFull);
  return std::nullopt;
}

std::optional<std::u16string> AdmitConstant(PairStore& library, std::u16string_view name,
                                            std::u16string_view content) {
  if (auto refused = CheckNewConstant(library, name, content)) return refused;
  // The tidied texts are stored; after CheckNewConstant passes, AddConstant's own guards cannot
  // refuse. Sorting after each addition keeps the descending order.
  AddConstant(library, TidyConstantText(name), TidyConstantText(content));
  SortConstants(library);
  return std::nullopt;
}

ConstantList ConstantsInOrder(const PairStore& library) {
  ConstantList list;
  list.reserve(library.entries.size());
  for (const StoreEntry& e : library.entries) list.emplace_back(e.first, e.second);
  return list;
}

std::string SerializeConstants(const PairStore& library) {
  // All fields draw in turn from one shared generator: the store name first, then each name and
  // its content.
  std::mt19937& g = ScrambleGenerator();
  std::string out = "|C|";
  AppendScrambled(out, library.store_name, g);
  for (const StoreEntry& e : library.entries) {
    out += "|O|";
    AppendScrambled(out, e.first, g);
    out += "::";
    AppendScrambled(out, e.second, g);
  }
  return out;
}

PairStore ParseConstants(std::string_view text) {
  constexpr auto npos = std::string_view::npos;
  PairStore library = NewConstantLibrary();
  // With no "|C|" marker, a store name other than kConstantStoreName, or no records, the result is
  // an empty new library.
  const std::size_t a = text.find("|C|");
  if (a == npos) return library;
  const std::size_t b = text.find("|O|");
  // The store name runs from after "|C|" to the first "|O|" or the end of the text, and is read
  // with a limit one unit longer than kConstantStoreName.
  const std::u16string name =
      UnscrambleRange(text, a + 3, b == npos ? text.size() : b, kConstantStoreName.size() + 1);
  if (name != kConstantStoreName || b == npos) return library;
  std::size_t pos = b;
  // Records are taken in file order, with no sorting and no duplicate or name check. Reading stops
  // at kMaxConstants entries or at a record with no "::" after it.
  while (pos < text.size() && library.entries.size() < kMaxConstants) {
    const std::size_t o = text.find("|O|", pos + 3);
    const std::size_t s = text.find("::", pos + 3);
    if (s == npos) break;
    // Names and contents typed with a stray blank or line break at an end,
    // before the admission trimmed them, are read without it.
    const std::u16string name = UnscrambleRange(text, pos + 3, s, kConstantNameCapacity);
    // A content ends at the next "|O|" or at the end of the text; each field is read up to its
    // capacity.
    const std::u16string content = UnscrambleRange(text, s + 2, o == npos ? text.size() : o, kConstantContentCapacity);
    library.entries.push_back({std::u16string(TrimBlanks(name)), std::u16string(TrimBlanks(content))});
    pos = o == npos ? text.size() : o;
  }
  return library;
}

SaveResult SaveConstants(const PairStore& library, const std::filesystem::path& path) {
  try {
    // Only std::bad_alloc becomes a Failed result; any other exception reaches the caller.
    return SaveStoreText(path, kConstantSignature,
                         SerializeConstants(library));
  } catch (const std::bad_alloc&) {
    return SaveResult::Failed("out of memory while saving constants");
  }
}

PairStore LoadConstants(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = LoadStoreText(path, kConstantSignature.size());
    // No text, or running out of memory, gives an empty new library.
    return text ? ParseConstants(*text) : NewConstantLibrary();
  } catch (const std::bad_alloc&) {
    return NewConstantLibrary();
  }
}

}  // namespace zuvo
