/*
 * Tests StoreSession, which keeps the settings, history and constant library of a StoreFolder in
 * memory, along with StoreFolder's path rules. Start loads the stores, writes default settings
 * when none are found, and returns the input to recall. Settings changed through settings() reach
 * disk at Close, while history and constant changes are saved as each one happens. A failed save
 * keeps memory as it is, and TakeSaveProblem reports each run of failures once.
 * FindDocumentsFolder gets environment variables through a lookup function and reads the XDG
 * user-dirs file.
 */
#include "storage/store_session.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/storage/store_test_support.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

bool Exists(const fs::path& p) { return fs::exists(p); }

TEST(StoreSessionTest, FirstStartWritesOnlyTheDefaultSettings) {
  TempFolder dir;
  // InDocuments puts the data folder inside the given Documents path, and Start creates it.
  const StoreFolder folder = StoreFolder::InDocuments(dir.path() / "Documents");
  StoreSession session(folder);
  // With no history to recall, Start returns nullopt.
  EXPECT_EQ(session.Start(), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folder.data_folder));
  // Only the settings file is written on a first start; the history and constants files stay
  // absent.
  EXPECT_EQ(LoadSettings(folder.SettingsPath()), DefaultSettingsStore());
  EXPECT_FALSE(Exists(folder.HistoryPath()));
  EXPECT_FALSE(Exists(folder.ConstantsPath()));
  EXPECT_EQ(session.settings(), Settings{});
  EXPECT_EQ(session.TakeSaveProblem(), std::nullopt);
}

TEST(StoreSessionTest, SettingsAndHistoryComeBackAtTheNextStart) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  {
    StoreSession session(folder);
    session.Start();
    // Changes made through the settings() reference are written at Close, not at once.
    session.settings().number_system = 16;
    session.settings().decimal_number = 5;
    // Turning the history cache on writes its file immediately.
    ASSERT_TRUE(session.SetHistoryCacheEnable(true));
    EXPECT_TRUE(Exists(folder.HistoryPath()));
    // Recall is what makes the next Start return the last input.
    session.SetHistoryRecall(true);
    ASSERT_TRUE(session.InputChanged(u"1+1"));
    ASSERT_TRUE(session.InputChanged(u"1+2"));
    EXPECT_EQ(LoadHistory(folder.HistoryPath()).Count(), 2u);  // each change is saved at once
    ASSERT_TRUE(session.Close());
  }
  StoreSession session(folder);
  // The last input "1+2" comes back because recall and history were saved on.
  EXPECT_EQ(session.Start(), u"1+2");
  EXPECT_EQ(session.settings().number_system, 16);
  EXPECT_EQ(session.settings().decimal_number, 5);
  // Two inputs leave the serial at 2.
  EXPECT_EQ(session.history().serial, 2);
}

TEST(StoreSessionTest, HistorySwitchDeletesAndRecreatesItsFile) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  StoreSession session(folder);
  session.Start();
  // With history off, the input is accepted but not recorded.
  EXPECT_TRUE(session.InputChanged(u"ignored while off"));
  EXPECT_EQ(session.history().Count(), 0u);
  session.SetHistoryCacheEnable(true);
  session.SetHistoryRecall(true);
  session.InputChanged(u"a");
  // Turning history off deletes its file and also turns recall off.
  ASSERT_TRUE(session.SetHistoryCacheEnable(false));
  EXPECT_FALSE(Exists(folder.HistoryPath()));
  EXPECT_FALSE(session.settings().history_recall);
  EXPECT_EQ(session.history().Count(), 1u);  // memory unchanged
  // Recall cannot be turned on while history is off.
  session.SetHistoryRecall(true);
  EXPECT_FALSE(session.settings().history_recall);  // not without history
  // Turning history back on drops the old entries and writes an empty history.
  session.SetHistoryCacheEnable(true);
  EXPECT_EQ(session.history().Count(), 0u);  // a fresh history, written at once
  EXPECT_EQ(LoadHistory(folder.HistoryPath()), NewHistory());
}

TEST(StoreSessionTest, ConstantLibraryLifeCycle) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  {
    StoreSession session(folder);
    session.Start();
    // Enabling the library writes an empty library file.
    ASSERT_TRUE(session.SetConstantLibraryEnable(true));
    EXPECT_EQ(LoadConstants(folder.ConstantsPath()), NewConstantLibrary());
    // A refusal holds nullopt when the pair was admitted, and otherwise the same message
    // CheckNewConstant gives.
    EXPECT_EQ(session.AddNewConstant(u"x", u"1").refusal, std::nullopt);
    EXPECT_EQ(session.AddNewConstant(u"xy", u"2").refusal, std::nullopt);
    EXPECT_EQ(session.AddNewConstant(u"1x", u"2").refusal, std::u16string(kMsgConstantInvalidName) + u"（不能以“1”开头）");
    EXPECT_EQ(session.AddNewConstant(u"正弦", u"2").refusal, kMsgConstantBuiltinName);
    EXPECT_EQ(session.ActiveConstants(), (ConstantList{{u"xy", u"2"}, {u"x", u"1"}}));
    // Each admission is saved at once, so the file matches memory.
    EXPECT_EQ(LoadConstants(folder.ConstantsPath()), session.constants());
    session.SetConstantContent(u"x", u"3");
    // Position 2 is "x", because "xy" sorts ahead of it; the new content is already on disk.
    EXPECT_EQ(ConstantContent(LoadConstants(folder.ConstantsPath()), 2), u"3");
    session.Close();
  }
  // An unsorted file is sorted and saved at start.
  PairStore unsorted = NewConstantLibrary();
  // AddConstant does not sort, so the saved file holds "a" before "b".
  AddConstant(unsorted, u"a", u"1");
  AddConstant(unsorted, u"b", u"2");
  ASSERT_TRUE(SaveConstants(unsorted, folder.ConstantsPath()));
  // The library is still enabled here because the Close above saved that setting.
  StoreSession session(folder);
  session.Start();
  EXPECT_EQ(session.ActiveConstants(), (ConstantList{{u"b", u"2"}, {u"a", u"1"}}));
  // Start re-sorted the library and saved it back, so position 1 on disk is now "b".
  EXPECT_EQ(ConstantName(LoadConstants(folder.ConstantsPath()), 1), u"b");
  // Disabling deletes the file and empties ActiveConstants, but the constants stay in memory.
  ASSERT_TRUE(session.SetConstantLibraryEnable(false));
  EXPECT_FALSE(Exists(folder.ConstantsPath()));
  EXPECT_TRUE(session.ActiveConstants().empty());
  EXPECT_EQ(session.constants().Count(), 2u);
}

TEST(StoreSessionTest, CloseWritesSettingsAndHistoryEvenWithHistoryOff) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  StoreSession session(folder);
  session.Start();
  session.settings().answer_inherit = true;
  ASSERT_TRUE(session.Close());
  // Close writes a history file even with history off.
  EXPECT_TRUE(Exists(folder.HistoryPath()));
  EXPECT_TRUE(SettingsFromStore(LoadSettings(folder.SettingsPath())).answer_inherit);
}

TEST(StoreSessionTest, DamagedSettingsFileIsRepairedAtClose) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  // These bytes are not a valid settings store, so Start falls back to the defaults.
  testing::WriteBytes(folder.SettingsPath(), "\xB1\x91\x86garbage\x86\x91\xB1");
  StoreSession session(folder);
  session.Start();
  EXPECT_EQ(session.settings(), Settings{});
  session.settings().decimal_number = 3;
  session.Close();
  // Close overwrote the damaged file with the current settings.
  EXPECT_EQ(SettingsFromStore(LoadSettings(folder.SettingsPath())).decimal_number, 3);
}

TEST(StoreSessionTest, FailedSavesKeepMemoryAndAreReportedOnce) {
  TempFolder dir;
  const StoreFolder folder{dir.path()};
  StoreSession session(folder);
  session.Start();
  session.SetHistoryCacheEnable(true);
  // A folder in the history file's place makes every history save fail.
  fs::remove(folder.HistoryPath());
  fs::create_directory(folder.HistoryPath());
  EXPECT_FALSE(session.InputChanged(u"a"));
  EXPECT_FALSE(session.InputChanged(u"b"));
  // Memory keeps each input even though no save succeeded.
  EXPECT_EQ(session.history().Count(), 2u);
  EXPECT_NE(session.TakeSaveProblem(), std::nullopt);
  EXPECT_FALSE(session.InputChanged(u"c"));
  // Within one run of failures, the problem is handed out only once.
  EXPECT_EQ(session.TakeSaveProblem(), std::nullopt);  // already shown
  fs::remove(folder.HistoryPath());
  // A successful save ends the run and writes the whole memory, including "a", "b" and "c", which
  // failed earlier.
  EXPECT_TRUE(session.InputChanged(u"d"));
  EXPECT_EQ(LoadHistory(folder.HistoryPath()).Count(), 4u);
  fs::remove(folder.HistoryPath());
  fs::create_directory(folder.HistoryPath());
  EXPECT_FALSE(session.InputChanged(u"e"));
  // A failure after a success starts a new run, so it is reported again.
  EXPECT_NE(session.TakeSaveProblem(), std::nullopt);  // a new run of failures
}

TEST(StoreFolderTest, FindsTheDocumentsFolder) {
  TempFolder dir;
  const fs::path home = dir.path() / "home";
  fs::create_directories(home / ".config");
  fs::create_directories(dir.path() / "xdg");
  std::map<std::string, std::string> env = {{"HOME", home.string()}};
  // Stands in for the environment: names in the map are found, all others are absent.
  auto lookup = [&env](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  // With no user-dirs file, the folder is $HOME/Documents.
  EXPECT_EQ(FindDocumentsFolder(lookup), home / "Documents");
  testing::WriteBytes(home / ".config" / "user-dirs.dirs",
                      "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n");
  // $HOME in the assignment expands to the HOME value.
  EXPECT_EQ(FindDocumentsFolder(lookup), home / "文档");
  env["XDG_CONFIG_HOME"] = (dir.path() / "xdg").string();
  // XDG_CONFIG_HOME replaces ~/.config entirely, and since it holds no user-dirs.dirs, the default
  // applies even though ~/.config has one.
  EXPECT_EQ(FindDocumentsFolder(lookup), home / "Documents");  // that folder has no user-dirs.dirs
  testing::WriteBytes(dir.path() / "xdg" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  // An absolute path is used as written.
  EXPECT_EQ(FindDocumentsFolder(lookup), fs::path("/srv/docs"));
  EXPECT_EQ(StoreFolder::InDocuments("/d").SettingsPath(), fs::path("/d/ZuvoCalculatorExt/Settings.mqs"));
  EXPECT_EQ(StoreFolder::InDocuments("/d").HistoryPath(), fs::path("/d/ZuvoCalculatorExt/History.mqh"));
  EXPECT_EQ(StoreFolder::InDocuments("/d").ConstantsPath(), fs::path("/d/ZuvoCalculatorExt/Constants.mqc"));
}

TEST(StoreFolderTest, ReadsUserDirsAssignments) {
  // $HOME expands only when it is the whole first component, escaped quotes are unescaped,
  // relative paths and comment lines give nothing, and the last assignment wins.
  const std::pair<std::string, std::optional<fs::path>> cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", fs::path("/h/Docs")},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"", fs::path("/h")},
      {"XDG_DOCUMENTS_DIR=\"/abs/My \\\"D\\\"\"", fs::path("/abs/My \"D\"")},
      {"XDG_DOCUMENTS_DIR=\"relative\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOMEX/a\"", std::nullopt},
      {"# XDG_DOCUMENTS_DIR=\"/x\"", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"", fs::path("/b")},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(DocumentsFromUserDirs(text, "/h"), want) << text;
}

}  // namespace
}  // namespace zuvo
