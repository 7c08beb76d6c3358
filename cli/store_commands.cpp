/*
 * Provides the stream that puts a prefix before each line of the command line's messages, and the
 * import entry that reads either standard input or a named file. LinePrefixStream sends every
 * character through its own Buffer, which writes to the wrapped stream.
 */
#include "cli/store_commands.h"

#include <istream>
#include <string>
#include <utility>

namespace zuvo {

LinePrefixStream::LinePrefixStream(std::ostream& out, std::string prefix)
    : std::ostream(nullptr), buffer_(out, std::move(prefix)) {
  // The std::ostream base is built before buffer_ exists, so it starts with no buffer. Installing
  // buffer_ here is what makes each write reach overflow.
  rdbuf(&buffer_);
}

LinePrefixStream::Buffer::int_type LinePrefixStream::Buffer::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  if (line_start_) out_ << prefix_;
  const char c = traits_type::to_char_type(ch);
  out_.put(c);
  line_start_ = c == '\n';
  return out_ ? ch : traits_type::eof();
}

int LinePrefixStream::Buffer::sync() {
  out_.flush();
  return out_ ? 0 : -1;
}

int ImportConstantsArgument(const StoreFolder& folder, std::string_view argument, std::istream& standard_input,
                            std::ostream& err) {
  if (argument == "-") return ImportConstants(folder, standard_input, err);
  return ImportConstantsFromFile(folder, std::filesystem::path(std::string(argument)), err);
}

}  // namespace zuvo
