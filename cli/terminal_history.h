// The lines typed in interactive sessions, kept across runs in
// $XDG_STATE_HOME/zuvo-calc/history (else ~/.local/state/zuvo-calc/history):
// one line each, oldest first, the newest kHistoryLines.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

inline constexpr std::size_t kHistoryLines = 1000;

// The history file; nothing when neither an absolute XDG_STATE_HOME nor HOME
// is set.
std::optional<std::filesystem::path> HistoryFile();

// The newest kHistoryLines lines of the file, oldest first; none when it does
// not exist. False with a reason when it exists but cannot be read.
bool LoadHistory(const std::filesystem::path& file, std::vector<std::string>& lines, std::string& problem);

// Adds a line to the file: reads it again (sessions side by side keep each
// other's lines), appends, keeps the newest kHistoryLines and replaces it by
// a new file written in full, synced and renamed over it; creates its folder
// when missing. On any failure the file is left as it was (a partly written
// new file is removed) and the reason is given.
bool AppendHistory(const std::filesystem::path& file, std::string_view line, std::string& problem);

}  // namespace zuvo
