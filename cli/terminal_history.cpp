/*
 * Finds, reads and rewrites the interactive history file using POSIX calls. HistoryFile takes the
 * path from the environment. LoadHistory reads the non-empty lines and keeps only the newest
 * kHistoryLines. AppendHistory rereads the file through LoadHistory and appends the new line. It
 * then writes every line to a temporary file in the same folder, syncs it, and renames it over the
 * old file, so a failure part way leaves the old file in place.
 */
#include "cli/terminal_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zuvo {
namespace {

std::string Reason(const std::filesystem::path& path, int error) {
  return path.string() + ": " + std::strerror(error);
}

// Writes all bytes; false on the first failed write.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the loop sends the rest. A call interrupted by a
    // signal (EINTR) is simply retried.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> HistoryFile() {
  // Per the XDG base directories, a relative XDG_STATE_HOME is ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::filesystem::path(state) / "zuvo-calc" / "history";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "state" / "zuvo-calc" / "history";
  return std::nullopt;
}

bool LoadHistory(const std::filesystem::path& file, std::vector<std::string>& lines, std::string& problem) {
  lines.clear();
  std::error_code ec;
  // Checking with an error code tells a missing file from a failed check. A missing file with no
  // error is an empty history and counts as success.
  if (!std::filesystem::exists(file, ec)) {
    if (!ec) return true;
    problem = Reason(file, ec.value());
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (in) {
    while (std::getline(in, line))
      if (!line.empty()) lines.push_back(line);
  }
  // A complete read stops at end of file, so stopping anywhere else is a read failure. EIO is
  // reported when errno gives no reason.
  if (!in.eof()) {
    problem = Reason(file, errno != 0 ? errno : EIO);
    lines.clear();
    return false;
  }
  if (lines.size() > kHistoryLines) lines.erase(lines.begin(), lines.end() - kHistoryLines);
  return true;
}

bool AppendHistory(const std::filesystem::path& file, std::string_view line, std::string& problem) {
  std::vector<std::string> lines;
  if (!LoadHistory(file, lines, problem)) return false;
  lines.emplace_back(line);
  if (lines.size() > kHistoryLines) lines.erase(lines.begin(), lines.end() - kHistoryLines);

  const std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    problem = Reason(folder, ec.value());
    return false;
  }
  std::string bytes;
  for (const std::string& l : lines) {
    bytes += l;
    bytes += '\n';
  }
  std::string temp = (folder / (file.filename().string() + ".XXXXXX")).string();
  // mkstemp replaces the six X's with a unique name and creates the file in the history's own
  // folder, so the later rename stays on one file system.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    problem = Reason(folder, errno);
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // errno is saved before close can overwrite it, so the reason given names the write or fsync
  // that failed.
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    problem = Reason(file, written ? errno : error);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    problem = Reason(file, errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace zuvo
