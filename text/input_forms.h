// Everyday input forms folded to the characters the expression language
// reads: what a Chinese input method types for digits, signs and letters.
#pragma once

#include <string>
#include <string_view>

namespace zuvo {

// The text with full-width forms U+FF01..U+FF5E read as their ASCII twins,
// except （ and ）, which are brackets of their own kind; "−" (U+2212) as "-";
// the ideographic space U+3000 as a space; and "。" as "." when it stands
// between two digits (3。14). Every character maps to one character, so
// positions in the result are positions in the text.
std::u16string NormaliseInputForms(std::u16string_view text);

// The text without spaces, tabs, carriage returns and line feeds at either
// end.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace zuvo
