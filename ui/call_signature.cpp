/*
 * Finds the function call around a cursor column by scanning one line backwards through its
 * brackets, and renders that function's forms as HTML with the current argument in bold. CallAt
 * and BoldArgument both split argument text with SplitArguments. SplitArguments counts only the
 * commas that lie outside nested brackets of any of the six kinds. SignatureHint looks the name up
 * in the engine's function table and passes each of its forms through BoldArgument.
 */
#include "ui/call_signature.h"

#include <QStringList>

#include "engine/function_table.h"
#include "ui/function_names.h"

namespace {

const QString kOpeners = QStringLiteral("(（【<[{");
const QString kClosers = QStringLiteral(")）】>]}");

bool IsComma(QChar c) { return c == QLatin1Char(',') || c == QChar(u'，'); }
bool IsCallBracket(QChar c) { return c == QLatin1Char('(') || c == QChar(u'（'); }

// The longest function name that ends right before `open`; empty for none.
QString NameBefore(QStringView line, int open) {
  const QStringView before = line.left(open);
  // The first match is the longest one, because the list is ordered longest first.
  for (const QString& name : KnownFunctionNames())
    if (before.endsWith(name)) return name;
  return {};
}

// The pieces of an argument text between its commas at depth 0.
QList<QStringView> SplitArguments(QStringView args) {
  QList<QStringView> pieces;
  int depth = 0, begin = 0;
  for (int i = 0; i < args.size(); ++i) {
    const QChar c = args[i];
    if (kOpeners.contains(c)) ++depth;
    else if (kClosers.contains(c)) depth = qMax(0, depth - 1);
    else if (IsComma(c) && depth == 0) {
      pieces.append(args.mid(begin, i - begin));
      begin = i + 1;
    }
  }
  // The text after the last comma is always a piece, so an empty text gives one empty piece and
  // there is always one more piece than there are commas.
  pieces.append(args.mid(begin));
  return pieces;
}

QString FromView(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<CallAtCursor> CallAt(QStringView line, int column) {
  column = qBound(0, column, static_cast<int>(line.size()));
  // Walking back from the column, each bracket left open there is met in
  // turn, innermost first; the first one that opens a call is the call.
  int depth = 0;
  for (int i = column - 1; i >= 0; --i) {
    const QChar c = line[i];
    if (kClosers.contains(c)) {
      ++depth;
      continue;
    }
    if (!kOpeners.contains(c)) continue;
    if (depth > 0) {
      --depth;
      continue;
    }
    // An opener at depth zero that is not a call bracket, such as [ or {, is passed over without
    // changing the depth, so the search goes on to an outer call.
    if (!IsCallBracket(c)) continue;
    QString name = NameBefore(line, i);
    if (name.isEmpty()) continue;
    const QList<QStringView> pieces = SplitArguments(line.mid(i + 1, column - i - 1));
    // For 累加(a,b with the cursor at the end, the text a,b gives two pieces, so the argument is 1.
    return CallAtCursor{std::move(name), i, static_cast<int>(pieces.size()) - 1};
  }
  return std::nullopt;
}

QString BoldArgument(QStringView form, int argument) {
  const qsizetype open = form.indexOf(QLatin1Char('('));
  const qsizetype close = form.lastIndexOf(QLatin1Char(')'));
  // A form without a usable bracket pair comes back escaped, with nothing in bold.
  if (open < 0 || close < open) return form.toString().toHtmlEscaped();
  const QList<QStringView> pieces = SplitArguments(form.mid(open + 1, close - open - 1));
  qsizetype bold = -1;
  if (argument >= 0 && argument < pieces.size()) {
    bold = argument;
  } else if (argument >= 0) {
    // The last piece that trims to ... takes the bold, so f(a,b,...) with argument 5 bolds its
    // third piece.
    for (qsizetype i = 0; i < pieces.size(); ++i)
      if (pieces[i].trimmed() == QLatin1String("...")) bold = i;
  }
  QString html = form.left(open + 1).toString().toHtmlEscaped();
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // Pieces are rejoined with an ASCII comma, whatever separator the form used.
    if (i > 0) html += QLatin1Char(',');
    const QString piece = pieces[i].toString().toHtmlEscaped();
    html += i == bold ? QStringLiteral("<b>") + piece + QStringLiteral("</b>") : piece;
  }
  html += form.mid(close).toString().toHtmlEscaped();
  return html;
}

QString SignatureHint(const QString& name, int argument) {
  const zuvo::BuiltinFunction* function = zuvo::FindFunction(name.toStdU16String());
  if (function == nullptr) return {};
  QStringList forms{FromView(function->names.signature)};
  const QString others = FromView(function->names.other_forms);
  if (!others.isEmpty()) forms += others.split(QStringLiteral(" | "), Qt::SkipEmptyParts);
  QStringList lines;
  for (const QString& form : forms) lines << BoldArgument(form, argument);
  return lines.join(QStringLiteral("<br>"));
}
