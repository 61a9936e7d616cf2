// The main page's roads in the real program: a data folder is made by the game itself in
// this process (tutorial over, levels and lives as each road needs), then rhythm-runner
// runs a UI script from the data folder against it.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "MainPageFixture.h"
#include "core/PlayerData.h"
#include "gameplay/progress/LevelsController.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharactersManager.h"
#include "support/GameProcess.h"

namespace {

using testing_support::GameRun;

// Plays each row of the table in three stages over one data folder: the fixture starts the game
// here and applies the row's preparation, the game binary then runs a UI script on that folder,
// and the fixture finally starts again to read what was saved. The checks draw on the page lines
// in the child's standard output, on the events in analytics.jsonl, and on the lives, coins and
// unlocks loaded at the end. Order matters: the life count is read before the in-process game
// shuts down, and the shutdown comes before the child uses the folder.
struct Road {
  const char* name;
  const char* script;
  std::function<void()> prepare;
  std::vector<std::string> flags;
  int startedLevel;  // 0: no level may start
  int coinsAfter;    // -1: not checked
  int unlockVideoEvents, restoreVideoEvents;
};

void PrintTo(const Road& r, std::ostream* os) {
  *os << r.name;
}

void LevelOneWon() {
  LevelsController::SetProgress(1, 100);
}
void LevelThreeWaitsForItsVideo() {
  LevelOneWon();
  // Two separate flags: the level counts as unlocked while its video is still owed, which is where
  // the video-locked rows begin.
  LevelsController::SetUnlock(3, true);
  LevelsController::SetVideoUnlock(3, false);
}
void ALifeSpent() {
  LevelOneWon();
  CharactersManager::GetCurrentCharacterData().LivesManager().RemoveLive();
}

class MainRoadTest : public MainPageFixture, public ::testing::WithParamInterface<Road> {
 protected:
  GameRun RunGame(std::vector<std::string> args, double seconds = 120) {
    // The binary's path becomes the first element, so callers pass nothing but its arguments.
    args.insert(args.begin(), RR_GAME_BINARY);
    return testing_support::RunProgram(std::move(args), dir / "stdout", dir / "stderr", seconds);
  }

  // The analytics lines of one event, in order.
  std::vector<std::string> Events(const std::string& event) {
    std::vector<std::string> lines;
    std::istringstream in(testing_support::ReadWholeFile(dir / "analytics.jsonl"));
    // The match is on raw text, so it relies on the log having no space after its colons. Lines
    // from an sdk other than the primary one are left out, so an event reported to several of them
    // counts once.
    for (std::string line; std::getline(in, line);)
      if (line.find("\"sdk\":\"primary\"") != std::string::npos &&
          line.find("\"event\":\"" + event + "\"") != std::string::npos)
        lines.push_back(line);
    return lines;
  }
  int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    // The comparison yields 0 or 1, so a line adds at most one, however often the text occurs in
    // it.
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
};

TEST_P(MainRoadTest, TheScriptEndsWhereThePlayButtonLeads) {
  const Road& road = GetParam();
  ASSERT_NE(StartToMainPage(road.prepare), nullptr);
  const int livesBefore =
      CharactersManager::GetCurrentCharacterData().LivesManager().CurrentConsumableLives();
  engine::Application::Shutdown();
  // Any events logged by the in-process start would mix with the child's, so the child begins
  // without the file.
  std::filesystem::remove(dir / "analytics.jsonl");

  std::vector<std::string> args{"--headless", "--data-dir", dir.path(), "--ui-script",
                                std::string(RR_TEST_DATA_DIR) + "/" + road.script};
  args.insert(args.end(), road.flags.begin(), road.flags.end());
  const GameRun run = RunGame(args);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(" open page MainPage\n"), std::string::npos) << run.out;

  const auto loaded = Events("level_loaded");
  if (road.startedLevel == 0) {
    EXPECT_EQ(run.out.find(" open page GamePage\n"), std::string::npos) << run.out;
    EXPECT_TRUE(loaded.empty());
  } else {
    ASSERT_EQ(loaded.size(), 1u) << run.out;
    // The closing brace ends the number: a search for level 2 does not accept 20. It also means
    // the index has to be the last field of its object.
    EXPECT_NE(loaded[0].find("\"levelindex\":" + std::to_string(road.startedLevel) + "}"), std::string::npos)
        << loaded[0];
  }
  const auto videos = Events("video_watched");
  EXPECT_EQ(Count(videos, "LevelUnlock"), road.unlockVideoEvents);
  EXPECT_EQ(Count(videos, "RestoreLives"), road.restoreVideoEvents);

  // What the run left behind in the saved game.
  ASSERT_NE(StartToMainPage(), nullptr);
  const int livesAfter = CharactersManager::GetCurrentCharacterData().LivesManager().CurrentConsumableLives();
  const int maxLives = CharactersManager::GetCurrentCharacterData().LivesManager().MaxConsumableLives();
  // A refill goes up to the maximum, not just one life up. In the other rows the count must stay
  // as prepared, so a refused refill still ends one life short.
  EXPECT_EQ(livesAfter, road.restoreVideoEvents > 0 ? maxLives : livesBefore);
  // With -1 the whole block is skipped, so the coins, the unlock of level three and the single
  // purchase event are checked just for the row that buys.
  if (road.coinsAfter >= 0) {
    EXPECT_EQ(PlayerData::Coins(), road.coinsAfter);
    EXPECT_TRUE(LevelsController::GetCanPlay(3));
    EXPECT_EQ(Count(Events("coins_spent"), "BuyLevel"), 1);
  }
  if (road.unlockVideoEvents > 0) {
    EXPECT_TRUE(LevelsController::IsVideoUnlocked(3));
  }
}

const int kStartCoins = 1500;
// The buying row expects 1500 - 500 = 1000 coins to be left.
const int kLevel3Cost = 500;

// Values follow the field order of Road: {}, 2, -1, 0, 0 means no extra flags, level 2 must start,
// coins unchecked, and no video event of either kind.
INSTANTIATE_TEST_SUITE_P(
    Roads, MainRoadTest,
    ::testing::Values(
        Road{"LevelTwoSelectedAndStarted", "level2.txt", LevelOneWon, {}, 2, -1, 0, 0},
        Road{"LockedLevelBoughtThenStarted",
             "locked.txt",
             LevelOneWon,
             {},
             3,
             kStartCoins - kLevel3Cost,
             0,
             0},
        Road{
            "VideoLockedWatchedThenStarted", "video-locked.txt", LevelThreeWaitsForItsVideo, {}, 3, -1, 2, 0},
        Road{"VideoLockedWithoutVideo",
             "video-locked-no-video.txt",
             LevelThreeWaitsForItsVideo,
             {"--ad-video", "unavailable"},
             0,
             -1,
             0,
             0},
        Road{"LivesRefusedStartsAsTheyAre", "lives-no.txt", ALifeSpent, {}, 2, -1, 0, 0},
        Road{"LivesRefilledByVideo", "lives-yes.txt", ALifeSpent, {}, 2, -1, 0, 1},
        Road{"LivesWithoutVideoOnlyTheMonolog",
             "lives-yes-no-video.txt",
             ALifeSpent,
             {"--ad-video", "unavailable"},
             0,
             -1,
             0,
             0},
        Road{"TheCoinsOpenTheShop", "shop.txt", LevelOneWon, {}, 0, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
