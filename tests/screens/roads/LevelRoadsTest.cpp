// The roads of one level on the real game program: a data folder is made by the game
// itself in this process, rhythm-runner plays a UI script against it, and the test reads
// the printed view events, the analytics log and the saved game the run left behind.
// RR_KEEP_SHOTS=DIR also takes the scripts' pictures into DIR (needs a device that draws,
// e.g. under xvfb-run).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../main/MainPageFixture.h"
#include "core/PlayerData.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/score/ScoreController.h"
#include "meta/characters/CharacterLives.h"
#include "support/GameProcess.h"

namespace {

using testing_support::GameRun;

// The saved "Tutorial" preference when the tutorial is over (a serialized true).
const char* const kTutorialOver = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";

class LevelRoadsTest : public MainPageFixture {
 protected:
  // Makes the data folder: the tutorial over, then whatever the road needs.
  void Prepare(const std::function<void()>& prepare = nullptr) {
    ASSERT_NE(StartToMainPage(prepare), nullptr);
    engine::Application::Shutdown();
    std::filesystem::remove(dir / "analytics.jsonl");
  }

  // The scripts joined into one, the level's input track and the pictures' folder filled in;
  // without RR_KEEP_SHOTS the pictures are left out.
  std::string Script(std::initializer_list<const char*> parts) {
    const char* keep = std::getenv("RR_KEEP_SHOTS");
    std::string text;
    for (const char* part : parts) {
      std::istringstream in(testing_support::ReadWholeFile(std::string(RR_TEST_DATA_DIR) + "/" + part));
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) == 0) {
          if (!keep || !*keep) continue;
          line.replace(line.find("SHOTS"), 5, keep);
        }
        if (line.rfind("track ", 0) == 0) line.replace(line.find("ASSETS"), 6, RR_ASSETS_DIR);
        text += line + "\n";
      }
    }
    const std::string path = scripts / "road.txt";
    std::ofstream(path) << text;
    return path;
  }

  GameRun Play(const std::string& script, std::vector<std::string> flags = {}) {
    std::vector<std::string> args{RR_GAME_BINARY, "--headless",  "--data-dir",
                                  dir.path(),     "--ui-script", script};
    args.insert(args.end(), flags.begin(), flags.end());
    return testing_support::RunProgram(std::move(args), scripts / "stdout", scripts / "stderr", 300);
  }

  // The primary analytics lines of one event, in order.
  std::vector<std::string> Events(const std::string& event) {
    std::vector<std::string> lines;
    std::istringstream in(testing_support::ReadWholeFile(dir / "analytics.jsonl"));
    for (std::string line; std::getline(in, line);)
      if (line.find("\"sdk\":\"primary\"") != std::string::npos &&
          line.find("\"event\":\"" + event + "\"") != std::string::npos)
        lines.push_back(line);
    return lines;
  }

  // Where a printed view event is, from a place on; npos when it is not there.
  static size_t Find(const GameRun& run, const std::string& event, size_t from = 0) {
    return run.out.find(" " + event + "\n", from);
  }

  static int Lives() {
    return CharactersManager::GetCurrentCharacterData().LivesManager().CurrentConsumableLives();
  }

  testing_support::TempDir scripts;
};

void NoLifeLeftAndCoins() {
  CharacterLives& lives = CharactersManager::GetCurrentCharacterData().LivesManager();
  for (int i = 0; i < 10 && lives.CurrentConsumableLives() > 0; ++i) lives.RemoveLive();
  PlayerData::SetCoins(1000);
}

TEST_F(LevelRoadsTest, LevelOneWonFromTheMainPageUnlocksAndSelectsLevelTwo) {
  Prepare();
  const GameRun run = Play(Script({"win-from-main-page.txt"}));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t end = Find(run, "open popup EndGamePopup");
  const size_t chest = Find(run, "open popup ChestPopup", end);
  const size_t back = Find(run, "open page MainPage", end);
  ASSERT_NE(end, std::string::npos) << run.out;
  EXPECT_NE(chest, std::string::npos) << "the first win's chest\n" << run.out;
  ASSERT_NE(back, std::string::npos) << run.out;
  EXPECT_LT(chest, back) << run.out;
  // The leaderboard's guided moment on the way: its message is closed by its own button
  // before the leaderboard button is tapped, and the leaderboard is closed before play.
  const size_t board = Find(run, "open popup LeaderboardPopup", back);
  ASSERT_NE(board, std::string::npos) << run.out;
  EXPECT_LT(Find(run, "close message box Monolog", back), board) << run.out;
  const size_t boardClosed = Find(run, "close popup LeaderboardPopup", board);
  ASSERT_NE(boardClosed, std::string::npos) << run.out;
  EXPECT_LT(boardClosed, Find(run, "close page MainPage", back)) << run.out;
  EXPECT_NE(Find(run, "open page GamePage", back), std::string::npos) << run.out;

  const auto completed = Events("level_completed");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_NE(completed[0].find(R"("levelindex":1,"attempts":1)"), std::string::npos) << completed[0];
  // Play on the main page started the level selected on the way back.
  const auto loaded = Events("level_loaded");
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_NE(loaded[1].find(R"("levelindex":2})"), std::string::npos) << loaded[1];

  ASSERT_NE(StartToMainPage(), nullptr);
  EXPECT_EQ(LevelsController::GetProgress(1), 100);
  EXPECT_EQ(LevelsController::GetStars(1), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(LevelsController::IsUnlocked(2));
  EXPECT_TRUE(LevelsController::GetCanPlay(2));
  EXPECT_EQ(ScoreController::Score(), ScoreController::CalculateScore(0, 3, 1));
  EXPECT_GT(ScoreController::Score(), 0);
}

TEST_F(LevelRoadsTest, ADeathWithALifeLeftSpendsOneHeartAndRestartsAtTheCheckpoint) {
  Prepare();
  ASSERT_NE(StartToMainPage(), nullptr);
  const int before = Lives();
  engine::Application::Shutdown();
  ASSERT_GT(before, 0);

  const GameRun run = Play(Script({"to-checkpoint.txt", "life-spent.txt"}), {"--level", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("[GamePage] Level restarted at the checkpoint"), std::string::npos) << run.err;
  EXPECT_EQ(Find(run, "open popup GameOverPopup"), std::string::npos) << run.out;
  EXPECT_EQ(Find(run, "open popup EndGamePopup"), std::string::npos) << run.out;
  EXPECT_EQ(Events("player_death").size(), 1u);

  ASSERT_NE(StartToMainPage(), nullptr);
  EXPECT_EQ(Lives(), before - 1);
}

TEST_F(LevelRoadsTest, ThePaidRevivalTakesItsPriceAndTheRunGoesOnFromTheCheckpoint) {
  Prepare(NoLifeLeftAndCoins);
  const GameRun run = Play(Script({"to-checkpoint.txt", "revival-paid.txt"}), {"--level", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t offer = Find(run, "open popup GameOverPopup");
  ASSERT_NE(offer, std::string::npos) << run.out;
  EXPECT_NE(Find(run, "close popup GameOverPopup", offer), std::string::npos) << run.out;
  EXPECT_EQ(Find(run, "open popup EndGamePopup"), std::string::npos) << run.out;
  // The free restart, then the paid one, both at the checkpoint.
  const size_t first = run.err.find("[GamePage] Level restarted at the checkpoint");
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_NE(run.err.find("[GamePage] Level restarted at the checkpoint", first + 1), std::string::npos)
      << run.err;

  const auto spent = Events("coins_spent");
  ASSERT_EQ(spent.size(), 1u);
  const size_t count = spent[0].find("\"count\":");
  ASSERT_NE(count, std::string::npos) << spent[0];
  const int price = std::stoi(spent[0].substr(count + 8));
  EXPECT_GT(price, 0);
  ASSERT_NE(StartToMainPage(), nullptr);
  EXPECT_EQ(PlayerData::Coins(), 1000 - price);
}

TEST_F(LevelRoadsTest, TheRevivalDeclinedEndsTheRunAndReplayStartsItFromTheCharacterChoice) {
  Prepare(NoLifeLeftAndCoins);
  const GameRun run = Play(Script({"to-checkpoint.txt", "revival-declined-replay.txt"}), {"--level", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t offer = Find(run, "open popup GameOverPopup");
  const size_t end = Find(run, "open popup EndGamePopup", offer);
  ASSERT_NE(offer, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  // The back key, not the ten seconds: the end comes within the script's two.
  EXPECT_LT(std::stod(run.out.substr(run.out.rfind('\n', end) + 1)) -
                std::stod(run.out.substr(run.out.rfind('\n', offer) + 1)),
            4.0)
      << run.out;
  const size_t choice = Find(run, "close popup ChangeCharactersPopup", end);
  ASSERT_NE(choice, std::string::npos) << run.out;
  EXPECT_EQ(Events("level_failed").size(), 1u);
  EXPECT_TRUE(Events("coins_spent").empty());
  // Two deaths before the end, then one more: the replayed run went without a start tap.
  EXPECT_EQ(Events("player_death").size(), 3u);

  // Nothing paid: the balance grew by the run's coins alone, banked on the replay.
  const auto banked = Events("coins_received");
  ASSERT_EQ(banked.size(), 1u);
  const size_t count = banked[0].find("\"count\":");
  ASSERT_NE(count, std::string::npos) << banked[0];
  ASSERT_NE(StartToMainPage(), nullptr);
  EXPECT_EQ(PlayerData::Coins(), 1000 + std::stoi(banked[0].substr(count + 8)));
  // A failure keeps its best progress and unlocks nothing.
  EXPECT_GT(LevelsController::GetProgress(1), 0);
  EXPECT_LT(LevelsController::GetProgress(1), 100);
  EXPECT_FALSE(LevelsController::IsUnlocked(2));
}

TEST_F(LevelRoadsTest, ThePausesReplayStartsTheRunFromTheCharacterChoiceWithoutATap) {
  Prepare();
  const GameRun run = Play(Script({"pause-replay.txt"}), {"--level", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t paused = Find(run, "close popup PausePopup");
  ASSERT_NE(paused, std::string::npos) << run.out;
  const size_t choice = Find(run, "open popup ChangeCharactersPopup", paused);
  ASSERT_NE(choice, std::string::npos) << run.out;
  ASSERT_NE(Find(run, "close popup ChangeCharactersPopup", choice), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("message box"), std::string::npos) << run.out;
  // Paused before the first obstacle; the death is the replayed run's.
  EXPECT_EQ(Events("player_death").size(), 1u);
}

TEST_F(LevelRoadsTest, TheTutorialsLevelWonLeadsToTheMainPageAndTheNextStartOpensIt) {
  const GameRun run = Play(Script({"tutorial-end.txt"}));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t game = Find(run, "open page GamePage");
  const size_t end = Find(run, "open popup EndGamePopup", game);
  ASSERT_NE(game, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  EXPECT_NE(Find(run, "open page MainPage", end), std::string::npos) << run.out;
  EXPECT_EQ(Find(run, "open page MainPage"), Find(run, "open page MainPage", end)) << run.out;
  const auto prefs =
      nlohmann::json::parse(testing_support::ReadWholeFile(dir / "prefs.json"), nullptr, false);
  ASSERT_TRUE(prefs.contains("Tutorial")) << prefs.dump();
  EXPECT_EQ(prefs["Tutorial"].value("string", ""), kTutorialOver);

  std::ofstream(scripts / "again.txt") << "expect MainPage 15\nwait 1\nquit\n";
  const GameRun again = Play(scripts / "again.txt");
  ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
  EXPECT_EQ(Find(again, "open page GamePage"), std::string::npos) << again.out;
}

}  // namespace
