// The daily popups reached on the game's own road, on the real binary: the main page's
// quests button opens the daily quests popup, and on a new day its daily-bonus button
// opens the daily bonus, whose claim banks the day's coins once. RR_KEEP_SHOTS=DIR (with
// a display, e.g. under xvfb-run) keeps each script's picture for the docs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;

// Typed preferences as the game stores them: Base64 of a one-value stream.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kMinDate =
    "AAEAAAD/////"
    "AQAAAAAAAAAEAQAAAA9TeXN0ZW0uRGF0ZVRpbWUCAAAABXRpY2tzCGRhdGVEYXRhAAAJEAAAAAAAAAAAAAAAAAAAAAAL";

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class DailyRoadTest : public ::testing::Test {
 protected:
  // A player past the tutorial whose last daily claim was long ago.
  void SetUp() override {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data/prefs.json")
        << "{\"Tutorial\": {\"string\": \"" << kTrue << "\"}, \"LastTimeBonusReward\": {\"string\": \""
        << kMinDate << "\"}}\n";
  }
  // Runs one of this folder's scripts; its shots go to RR_KEEP_SHOTS, or are left out.
  int Run(const std::string& name) {
    const char* keep = std::getenv("RR_KEEP_SHOTS");
    std::string script = Read(std::string(RR_TEST_DATA_DIR) + "/" + name);
    script = keep ? std::regex_replace(script, std::regex("SHOTS/"), std::string(keep) + "/")
                  : std::regex_replace(script, std::regex("shot [^\n]*\n"), "");
    const std::string path = dir / name;
    std::ofstream(path) << script;
    const std::string command = std::string("timeout 120 ") + RR_GAME_BINARY + " --headless --data-dir " +
                                (dir / "data") + " --ui-script " + path + " > " + (dir / "out") + " 2> " +
                                (dir / "err");
    const int status = std::system(command.c_str());
    out = Read(dir / "out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Analytics() { return Read(dir / "data/analytics.jsonl"); }

  TempDir dir;
  std::string out;
};

TEST_F(DailyRoadTest, QuestsButtonOpensThePopupAndASkipStartsTheCardsWait) {
  ASSERT_EQ(Run("quests.txt"), 0) << out;
  EXPECT_NE(out.find(" open popup DailyQuestsPopup\n"), std::string::npos) << out;
  EXPECT_EQ(Occurrences(Analytics(), "\"sdk\":\"primary\",\"event\":\"mission_skipped\""), 1) << Analytics();
  EXPECT_TRUE(std::filesystem::exists(dir / "data/DailyQuestsData.bin"));
}

TEST_F(DailyRoadTest, NewDayBonusIsClaimedFromTheMainPageOnceAndBanksItsCoins) {
  ASSERT_EQ(Run("bonus.txt"), 0) << out;
  EXPECT_NE(out.find(" open popup DailyBonusPopup\n"), std::string::npos) << out;
  const std::string events = Analytics();
  EXPECT_EQ(Occurrences(events, "\"sdk\":\"primary\",\"event\":\"daily_bonus_claimed\""), 1) << events;
  // Day 1 of the shipped calendar pays 100 coins, credited by the coin flight.
  EXPECT_EQ(Occurrences(
                events,
                R"("sdk":"primary","event":"coins_received","params":{"count":100,"reason":"DailyReward"})"),
            1)
      << events;

  // A second start the same day finds the bonus taken: the button is gone.
  EXPECT_EQ(Run("bonus-again.txt"), 1) << out;
  EXPECT_NE(out.find("no active object at MainPage/Content/DailyBonus"), std::string::npos) << out;
  EXPECT_EQ(Occurrences(Analytics(), "\"sdk\":\"primary\",\"event\":\"daily_bonus_claimed\""), 1);
}

}  // namespace
