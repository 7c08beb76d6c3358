/*
 * Colours each input line and underlines the names the engine refuses. Qt calls highlightBlock
 * once per line; it runs ScanInputLine, gives each token the format FormatOf picks for its kind,
 * then asks the unknown-name finder for spans and adds a red wavy underline on top of the colours
 * already set. The finder is EngineUnknownNames until SetUnknownNameFinder replaces it.
 * ScanInputLine tries, at each position in turn, a result name, a function name, a word run, then
 * a single operator or bracket sign. MatchingBracket reads only the line it is given and counts
 * depth per bracket kind.
 */
#include "ui/input_highlighter.h"

#include <string>

#include "base/char_sets.h"
#include "engine/unknown_names.h"

#include <QColor>
#include <QSet>

#include "ui/function_names.h"

namespace {

// The engine's own operator signs, so the colours follow the language.
const QString kOperatorSigns =
    QString::fromUtf16(zuvo::kOperatorSigns.data(), static_cast<qsizetype>(zuvo::kOperatorSigns.size()));
// Openers and closers pair by index, so each closer must sit at the same position as its opener;
// MatchingBracket depends on this.
const QString kOpeners = QStringLiteral("(（【<[{");
const QString kClosers = QStringLiteral(")）】>]}");
const QString kNumberChars = QStringLiteral("0123456789ABCDEFabcdefOHohBb.πετ");
const QString kResultWord = QStringLiteral("结果");

// Only ASCII letters and digits, the point, the underscore and π ε τ join a run; Chinese
// characters never do, so they are looked at one by one.
bool IsWordChar(QChar c) {
  return (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_'))) ||
         c == QChar(u'π') || c == QChar(u'ε') || c == QChar(u'τ');
}

// The first characters of the function names, so that most positions are
// passed over without trying every name.
const QSet<QChar>& NameStarts() {
  // Built on the first call only, so names added to KnownFunctionNames later would not be seen.
  static const QSet<QChar> starts = [] {
    QSet<QChar> s;
    for (const QString& name : KnownFunctionNames())
      if (!name.isEmpty()) s.insert(name.front());
    return s;
  }();
  return starts;
}

// Gives the length of the first name, in list order, that the line continues with at `i`, or 0;
// when one name is a prefix of another, the one listed first wins.
int FunctionNameAt(QStringView line, int i) {
  if (!NameStarts().contains(line[i])) return 0;
  const QStringView rest = line.mid(i);
  for (const QString& name : KnownFunctionNames())
    if (rest.startsWith(name)) return static_cast<int>(name.size());
  return 0;
}

}  // namespace

QList<InputToken> ScanInputLine(QStringView line) {
  QList<InputToken> tokens;
  const int n = static_cast<int>(line.size());
  int i = 0;
  while (i < n) {
    const QChar c = line[i];
    // The result word is two characters, so the digits start at i + 2 and at least one ASCII digit
    // must follow: "结果12+1" gives ResultName at 0 with length 4, while a bare "结果" falls through
    // to the later checks.
    if (line.mid(i).startsWith(kResultWord) && i + 2 < n && line[i + 2].isDigit() && line[i + 2].unicode() < 0x80) {
      int j = i + 2;
      while (j < n && line[j].unicode() < 0x80 && line[j].isDigit()) ++j;
      tokens.append({InputTokenKind::ResultName, i, j - i});
      i = j;
      continue;
    }
    // A word run is taken whole, so function names are tried only where a run begins, never in the
    // middle of one.
    if (const int length = FunctionNameAt(line, i); length > 0) {
      tokens.append({InputTokenKind::Function, i, length});
      i += length;
      continue;
    }
    if (IsWordChar(c)) {
      int j = i;
      bool number = true;
      while (j < n && IsWordChar(line[j])) number &= kNumberChars.contains(line[j++]);
      if (number) tokens.append({InputTokenKind::Number, i, j - i});
      i = j;
      continue;
    }
    // Spaces and other characters get no token and keep the default format.
    if (kOperatorSigns.contains(c)) tokens.append({InputTokenKind::Operator, i, 1});
    else if (IsBracket(c)) tokens.append({InputTokenKind::Bracket, i, 1});
    ++i;
  }
  return tokens;
}

bool IsBracket(QChar c) { return kOpeners.contains(c) || kClosers.contains(c); }

// Counts only brackets of the same kind as the one at `pos`. For "(a(b)c)" at 0, depth goes 1, 2,
// 1, 0 and the answer is 6; a closer scans backwards in the same way.
int MatchingBracket(QStringView line, int pos) {
  if (pos < 0 || pos >= line.size()) return -1;
  const QChar c = line[pos];
  if (const qsizetype kind = kOpeners.indexOf(c); kind >= 0) {
    int depth = 0;
    for (int i = pos; i < line.size(); ++i) {
      if (line[i] == c) ++depth;
      else if (line[i] == kClosers[kind] && --depth == 0) return i;
    }
    return -1;
  }
  if (const qsizetype kind = kClosers.indexOf(c); kind >= 0) {
    int depth = 0;
    for (int i = pos; i >= 0; --i) {
      if (line[i] == c) ++depth;
      else if (line[i] == kOpeners[kind] && --depth == 0) return i;
    }
  }
  return -1;
}

// The names the engine would refuse as unknown functions, as the user types.
QList<QPair<int, int>> EngineUnknownNames(const QString& line) {
  QList<QPair<int, int>> spans;
  // The UTF-16 units are copied as they are, so the engine's offsets are QString positions.
  const std::u16string text(reinterpret_cast<const char16_t*>(line.utf16()), static_cast<std::size_t>(line.size()));
  for (const zuvo::UnknownName& u : zuvo::FindUnknownNames(text))
    spans.append({static_cast<int>(u.start), static_cast<int>(u.length)});
  return spans;
}

InputHighlighter::InputHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document), unknown_names_(EngineUnknownNames) {}

QTextCharFormat InputHighlighter::FormatOf(InputTokenKind kind) {
  QTextCharFormat format;
  switch (kind) {
    case InputTokenKind::Function:
      format.setForeground(QColor(0x7a, 0x3e, 0x9d));
      format.setFontWeight(QFont::DemiBold);
      break;
    case InputTokenKind::Number:
      format.setForeground(QColor(0x1d, 0x5f, 0xa8));
      break;
    case InputTokenKind::Operator:
      format.setForeground(QColor(0xb8, 0x5c, 0x00));
      break;
    case InputTokenKind::Bracket:
      format.setForeground(QColor(0x0f, 0x7d, 0x6c));
      format.setFontWeight(QFont::Bold);
      break;
    case InputTokenKind::ResultName:
      format.setForeground(QColor(0x8a, 0x5a, 0x14));
      format.setFontItalic(true);
      break;
  }
  return format;
}

void InputHighlighter::SetUnknownNameFinder(UnknownNameFinder finder) {
  unknown_names_ = std::move(finder);
  // Re-runs highlightBlock on every line, so the new finder applies at once.
  rehighlight();
}

void InputHighlighter::highlightBlock(const QString& text) {
  for (const InputToken& token : ScanInputLine(text)) setFormat(token.start, token.length, FormatOf(token.kind));
  if (!unknown_names_) return;
  for (const auto& [start, length] : unknown_names_(text)) {
    // A span reaching past the line's end is clipped to the line.
    for (int i = start; i < start + length && i < text.size(); ++i) {
      // The underline is added to the format already there, so the token's colour and weight stay.
      QTextCharFormat marked = format(i);
      marked.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      marked.setUnderlineColor(QColor(0xd0, 0x1f, 0x1f));
      setFormat(i, 1, marked);
    }
  }
}
