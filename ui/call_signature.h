// The call the input's cursor is in, and the forms of its function with the
// argument being typed in bold, for the hint shown at the cursor's line.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

struct CallAtCursor {
  QString name;   // the function's name
  int open = 0;   // the position of its bracket in the line
  int argument = 0;  // which argument the cursor is in, from 0
};

// The innermost call still open at `column` of the line: the nearest bracket
// ( or （ before the column that has no partner before it and follows a
// function name, passing over unclosed data brackets and grouping brackets
// inside that call. The argument is the number of commas (, or ，) between
// the bracket and the column at the call's own depth. Nothing when the
// column is inside no call of a known function.
std::optional<CallAtCursor> CallAt(QStringView line, int column);

// A form such as 累加(公式,代数符号,开始端,结束端) as HTML with argument
// `argument` (from 0) in bold. Past its last argument, a form with a
// repeated part ("...") has that part in bold, any other form nothing.
QString BoldArgument(QStringView form, int argument);

// The forms of the function, its common one first, each on its own line as
// BoldArgument writes it; empty for a name the registry does not know.
QString SignatureHint(const QString& name, int argument);
