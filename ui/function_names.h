// The names the input box knows as functions: the built-in functions and the
// formula functions. The highlighter reads them from here only.
#pragma once

#include <QStringList>

// Every function name once, longest first, so that a scan taking the first
// name that matches takes the longest one (反正弦 before 正弦).
const QStringList& KnownFunctionNames();
