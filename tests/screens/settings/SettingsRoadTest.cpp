// The settings on the game's own road: the real program, started with the tutorial behind
// it so the main page opens, is driven by UI scripts. Its settings button opens the settings
// popup, the music switch goes off, and it is still off when the program starts again.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Platform.h"
#include "support/GameProcess.h"
#include "support/TestSupport.h"

namespace {

// The typed preference "Tutorial" = true, as the game writes it.
constexpr const char* kTutorialOver =
    R"({"Tutorial": {"string": "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="}})";

using testing_support::GameRun;

// Runs the program headless on data with a script; killed after the time limit.
GameRun RunScript(const std::string& data, const std::string& scriptPath, const std::string& script,
                  double seconds = 240) {
  std::ofstream(scriptPath) << script;
  const std::string outPath = scriptPath + ".out";
  return testing_support::RunProgram(
      {RR_GAME_BINARY, "--headless", "--data-dir", data, "--ui-script", scriptPath}, outPath, outPath,
      seconds);
}

std::vector<std::string> AnalyticsLines(const std::string& data) {
  std::ifstream in(data + "/analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int SavedSwitch(const std::string& data, const char* key) {
  std::ifstream in(data + "/prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  if (!prefs.is_object() || !prefs.contains(key)) return -1;
  return prefs[key].value("int", -1);
}

// The secondary service's report of the music switch, with its value.
int CountMusic(const std::vector<std::string>& lines, size_t from, bool on) {
  const std::string wanted =
      std::string(R"("event":"music_changed","label":"music_changed","params":{"ison":)") +
      (on ? "true" : "false") + "}";
  int n = 0;
  for (size_t i = from; i < lines.size(); ++i) n += lines[i].find(wanted) != std::string::npos;
  return n;
}

TEST(SettingsRoad, TheMainPagesButtonOpensTheSettingsAndTheMusicStaysOffAfterARestart) {
  testing_support::TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  std::ofstream(data + "/prefs.json") << kTutorialOver;

  const GameRun first =
      RunScript(data, dir.path() + "/first.txt",
                "await MainPage\nwait 1\ntap MainPage/Content/Settings\nawait SettingsPopup\n"
                "tap SettingsPopup/Container/Music\nwait 0.5\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find(" open popup SettingsPopup\n"), std::string::npos) << first.out;
  EXPECT_EQ(SavedSwitch(data, "Music"), 0);
  EXPECT_EQ(SavedSwitch(data, "SFX"), 1);
  const std::vector<std::string> before = AnalyticsLines(data);
  EXPECT_EQ(CountMusic(before, 0, false), 1) << "the tap did not switch the music off";

  const GameRun second =
      RunScript(data, dir.path() + "/second.txt",
                "await MainPage\nwait 1\ntap MainPage/Content/Settings\nawait SettingsPopup\n"
                "wait 0.5\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << second.out;
  const std::vector<std::string> after = AnalyticsLines(data);
  ASSERT_GT(after.size(), before.size());
  // The start applies the saved switch: off, and never on again in this run.
  EXPECT_EQ(CountMusic(after, before.size(), false), 1);
  EXPECT_EQ(CountMusic(after, before.size(), true), 0);
  EXPECT_EQ(SavedSwitch(data, "Music"), 0);
}

// The language picked on the road, from the main page's settings through the language
// popup, is the one the next start comes up in. (The labels themselves are checked in
// the screenshots the script data/language.txt takes.)
TEST(SettingsRoad, TheLanguagePickedFromTheSettingsIsKeptForTheNextStart) {
  testing_support::TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  std::ofstream(data + "/prefs.json") << kTutorialOver;
  const GameRun run =
      RunScript(data, dir.path() + "/language.txt",
                "await MainPage\nwait 1\ntap MainPage/Content/Settings\nawait SettingsPopup\nwait 1\n"
                "tap SettingsPopup/Container/Language\nawait LanguagePopup\nwait 1\n"
                "tap LanguagePopup/Container/Russian\nwait 1\nback\nawait SettingsPopup\nwait 0.5\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(SavedSwitch(data, "Localization_language_index"),
            static_cast<int>(engine::SystemLanguage::Russian));
}

}  // namespace
