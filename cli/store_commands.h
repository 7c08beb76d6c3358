// Store access of the command line:
//   --stored            LoadStoredCalculation(folder): settings and, when the
//                       stored settings turn the library on, its constants
//   --library           LoadLibraryConstants(folder)
//   --export-constants  ExportConstants(folder, std::cout, std::cerr)
//   --import-constants  ImportConstantsArgument(folder, FILE or "-", std::cin, std::cerr)
//   --export-history    ExportHistory(folder, std::cout, std::cerr)
// with folder = DefaultStoreFolder(). The loads and exports only read; the
// import writes the constant library. Each command returns the exit status.
// Their messages ("import: line 3: …") reach standard error through a
// LinePrefixStream, as "zuvo-calc: import: line 3: …".
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "storage/store_folder.h"
#include "storage/store_transfer.h"

namespace zuvo {

// An output stream that writes a prefix before every line it passes on.
class LinePrefixStream : public std::ostream {
 public:
  LinePrefixStream(std::ostream& out, std::string prefix);

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

   protected:
    int_type overflow(int_type ch) override;
    int sync() override;

   private:
    std::ostream& out_;
    std::string prefix_;
    bool line_start_ = true;
  };
  Buffer buffer_;
};

// Imports from standard input when the argument is "-", else from the file
// it names.
int ImportConstantsArgument(const StoreFolder& folder, std::string_view argument, std::istream& standard_input,
                            std::ostream& err);

}  // namespace zuvo
