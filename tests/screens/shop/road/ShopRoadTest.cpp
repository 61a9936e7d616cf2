// The shop's popups on the game's own road, in the real program: the main page's cinema
// button opens the cinema, whose watched (desktop) video and OK grant the chosen 150 coins
// once; a locked level's unlock, short of coins, opens the shop, where a pack's tap grants
// its coins with the congratulation.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;

// The stored form of `true` for a typed preference: the tutorial is over, so the
// loading page opens the main page.
constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
// The stored form of the 32-bit integer 0.
constexpr const char* kZero = "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAAAAAAL";

using testing_support::GameRun;

GameRun RunGame(std::vector<std::string> args, const TempDir& dir, double seconds) {
  args.insert(args.begin(), RR_GAME_BINARY);
  return testing_support::RunProgram(std::move(args), dir / "stdout", dir / "stderr", seconds);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(CinemaRoad, TheMainPagesCinemaButtonLeadsToOneGrantOfTheWatchedReward) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data/prefs.json") << "{\"Tutorial\": {\"string\": \"" << kTrue << "\"}}\n";
  const std::string script = dir / "cinema.txt";
  std::ofstream(script) << "await MainPage\nwait 1\ntap MainPage/Content/Cinema\nawait CinemaPopup\nwait 1\n"
                           "tap CinemaPopup/Container/Claim\nwait 1\n"
                           "tap CinemaPopup/Container/Claim\ntap CinemaPopup/Container/Claim\nwait 4\nquit\n";
  const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script", script}, dir, 120);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Count(run.out, " open popup CinemaPopup\n"), 1) << run.out;
  EXPECT_EQ(Count(run.out, " close popup CinemaPopup\n"), 1) << run.out;

  std::ifstream file(dir / "data/analytics.jsonl");
  std::stringstream analytics;
  analytics << file.rdbuf();
  EXPECT_EQ(
      Count(analytics.str(), R"("event":"coins_received","params":{"count":150,"reason":"CinemaReward"})"), 1)
      << analytics.str();
  EXPECT_EQ(Count(analytics.str(), R"("event":"cinema_reward_claimed","params":{"rewardindex":0,)"), 1);
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ShopRoad, ALockedLevelShortOfCoinsLeadsToTheShopWhereAPackIsGrantedOnce) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data/prefs.json")
      << "{\"Tutorial\": {\"string\": \"" << kTrue << "\"}, \"Coins\": {\"string\": \"" << kZero << "\"}}\n";
  const std::string script = dir / "shop.txt";
  std::ofstream(script)
      << "await MainPage\nwait 1\ntap MainPage/Content/MapScroll/Map/Anchor/Level3\nwait 1\n"
         "tap MainPage/Content/PlayButton\nawait UnlockLevelPopup\nwait 0.5\n"
         "tap UnlockLevelPopup/Container/Ok\nawait ShopPopup\nwait 1\n"
         "tap ShopPopup/Container/Packs/Coins2\nawait Monolog\nwait 1\nquit\n";
  const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script", script}, dir, 120);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Count(run.out, " open popup ShopPopup\n"), 1) << run.out;
  const std::string analytics = ReadAll(dir / "data/analytics.jsonl");
  EXPECT_EQ(Count(analytics, R"("event":"coins_received","params":{"count":53000,"reason":"Purchase"})"), 1)
      << analytics;
  EXPECT_EQ(Count(analytics, R"("event":"purchase_completed","params":{"packname":"coins_pack_2"})"), 1);
}

// A first win of level 3 queues the special offer while the game page is open; the main
// page, back from the level, opens it once its opening is over. The upgrade and
// leaderboard tutorials are over, so nothing else takes the main page's turn.
TEST(OfferQueueRoad, AFirstWinOfLevelThreeOpensTheSpecialOfferBackOnTheMainPage) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data/prefs.json") << "{\"FirstStart\": {\"int\": 0}, \"Tutorial\": {\"string\": \""
                                         << kTrue << "\"}, \"UpgradeTutorial\": {\"string\": \"" << kTrue
                                         << "\"}, \"LeaderboardShown\": {\"string\": \"" << kTrue << "\"}}\n";
  const std::string script = dir / "offer.txt";
  std::ofstream(script) << "await GamePage\nwait 1\ntap GamePage/StartButton\ntrack " << RR_ASSETS_DIR
                        << "/Levels/Hell/3.input\nwait 60\nawait EndGamePopup\nwait 6\n"
                           "tap EndGamePopup/Container/Exit\nawait ChestPopup\nwait 9\n"
                           "tap ChestPopup/Container/Right/Close\nawait MainPage\n"
                           "expect SpecialOfferPopup 10\nwait 2\nquit\n";
  const GameRun run =
      RunGame({"--headless", "--level", "3", "--data-dir", dir / "data", "--ui-script", script}, dir, 280);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const size_t main = run.out.find(" open page MainPage\n");
  const size_t offer = run.out.find(" open popup SpecialOfferPopup\n");
  ASSERT_NE(offer, std::string::npos) << run.out;
  EXPECT_LT(main, offer) << "offers wait for the main page\n" << run.out;
  EXPECT_EQ(Count(run.out, " open popup SpecialOfferPopup\n"), 1) << run.out;
  EXPECT_EQ(Count(run.out, " open popup PackOfferPopup\n"), 0) << "a win queues no starter pack";
}

}  // namespace
