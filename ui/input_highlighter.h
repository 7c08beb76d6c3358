// Colours in the input box: function names, numbers, operator signs,
// brackets and result names (结果n), each line on its own as the calculator
// reads it.
#pragma once

#include <QList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <functional>

enum class InputTokenKind { Function, Number, Operator, Bracket, ResultName };

struct InputToken {
  InputTokenKind kind;
  int start;
  int length;
  bool operator==(const InputToken&) const = default;
};

// The coloured pieces of one input line, in order. A run of Latin letters
// and digits counts as a number only when every character can belong to one
// (digits, hexadecimal and radix letters, the point, π ε τ); other runs are
// names and stay plain.
QList<InputToken> ScanInputLine(QStringView line);

// Whether the character is one of the brackets the calculator pairs:
// ( ) （ ） 【 】 and the data brackets < > [ ] { }.
bool IsBracket(QChar c);
// The position of the bracket that pairs with the one at `pos` in the line,
// or -1 when the character there is no bracket or has no partner.
int MatchingBracket(QStringView line, int pos);

class InputHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  // Finds the stretches (start, length) of a line that name nothing the
  // calculator knows; they are underlined in red.
  using UnknownNameFinder = std::function<QList<QPair<int, int>>(const QString& line)>;

  explicit InputHighlighter(QTextDocument* document);

  static QTextCharFormat FormatOf(InputTokenKind kind);

  // By default the engine's own finder marks the names it would refuse
  // (sin(30), 正炫(1)); tests may set another.
  void SetUnknownNameFinder(UnknownNameFinder finder);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  UnknownNameFinder unknown_names_;
};
