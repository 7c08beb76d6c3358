// Text on its way to a terminal: control characters taken from an input line
// (an escape sequence, a backspace) would move the cursor or garble the
// screen, so they are shown as visible signs instead.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace zuvo {

// The text with each C0 control character and DEL replaced by its control
// picture (U+2400…U+2421: ␛ for ESC) and each C1 control character by U+FFFD.
std::u16string Visible(std::u16string_view text);

// Writes each line of the text (lines separated by LF) in UTF-8, made
// visible when asked, each followed by a line break, and flushes.
void WriteLines(std::ostream& out, std::u16string_view text, bool visible);

}  // namespace zuvo
