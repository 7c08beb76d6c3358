/*
 * Makes input text safe to show on a terminal, then writes it line by line as UTF-8.
 */
#include "cli/terminal_text.h"

#include <ostream>

#include "text/utf.h"

namespace zuvo {

std::u16string Visible(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    // C0 controls map to their control pictures by offset: ESC (0x1B) becomes U+241B.
    if (c < 0x20) c = static_cast<char16_t>(0x2400 + c);
    else if (c == 0x7F) c = 0x2421;
    else if (c >= 0x80 && c < 0xA0) c = 0xFFFD;
  }
  return out;
}

void WriteLines(std::ostream& out, std::u16string_view text, bool visible) {
  std::size_t start = 0;
  for (;;) {
    const auto lf = text.find(u'\n', start);
    // A text ending in LF gives a last empty line, which is written as a lone line break: "a\n"
    // prints "a", then an empty line.
    const std::u16string_view line = text.substr(start, lf == std::u16string_view::npos ? lf : lf - start);
    out << Utf16ToUtf8(visible ? Visible(line) : std::u16string(line)) << '\n';
    if (lf == std::u16string_view::npos) break;
    start = lf + 1;
  }
  out.flush();
}

}  // namespace zuvo
