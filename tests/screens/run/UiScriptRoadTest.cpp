// The two popups on the real game program, driven by UI scripts from a data folder where
// the tutorial is over and the runner has no restorable life left: a death past the
// checkpoint offers the revival and its ten seconds end the run; the pause button opens the
// pause, resume goes on and exit leaves for the main page. RR_KEEP_SHOTS=DIR also takes the scripts' pictures
// into DIR (needs a device that draws, e.g. under xvfb-run).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CharacterType.h"
#include "core/CoreStartup.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "meta/characters/CharacterLives.h"
#include "screens/Registration.h"
#include "support/GameProcess.h"
#include "support/TestSupport.h"

namespace {

using testing_support::GameRun;

GameRun RunGame(std::vector<std::string> args, const testing_support::TempDir& dir, double seconds) {
  args.insert(args.begin(), RR_GAME_BINARY);
  return testing_support::RunProgram(std::move(args), dir / "stdout", dir / "stderr", seconds);
}

// The test's script with its pictures going to RR_KEEP_SHOTS, or without them.
std::string Script(const std::string& name, const testing_support::TempDir& dir) {
  std::ifstream in(std::string(RR_TEST_DATA_DIR) + "/" + name);
  const char* keep = std::getenv("RR_KEEP_SHOTS");
  std::string text, line;
  while (std::getline(in, line)) {
    if (line.rfind("shot ", 0) == 0) {
      if (!keep || !*keep) continue;
      line.replace(line.find("SHOTS"), 5, keep);
    }
    text += line + "\n";
  }
  const std::string path = dir / name;
  std::ofstream(path) << text;
  return path;
}

class UiScriptRoadTest : public ::testing::Test {
 protected:
  // A data folder after the tutorial, the default runner's restorable lives all spent.
  void SetUp() override {
    engine::InstallEngineModules();
    Tarnwick::RegisterScreens();
    Tarnwick::InstallCoreLoadHooks();
    ConnectLayers();
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = data.path();
    config.assetsDir = RR_ASSETS_DIR;
    ASSERT_TRUE(engine::Application::Init(config));
    Tutorial::SetIsOver(true);
    CharacterLives& lives = CharacterLives::Of(CharacterType::MusicBoy);
    for (int i = 0; i < 10 && lives.CurrentConsumableLives() > 0; ++i) lives.RemoveLive();
    ASSERT_EQ(lives.CurrentConsumableLives(), 0);
    engine::PlayerPrefs::Save();
    engine::Application::Shutdown();
  }

  testing_support::TempDir data, dir;
};

TEST_F(UiScriptRoadTest, ADeathWithNoLifeLeftOffersTheRevivalAndItsTimeEndsTheRun) {
  const GameRun run = RunGame(
      {"--headless", "--data-dir", data.path(), "--level", "1", "--ui-script", Script("game-over.txt", dir)},
      dir, 120);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t offer = run.out.find(" open popup GameOverPopup\n");
  const size_t end = run.out.find(" open popup EndGamePopup\n");
  ASSERT_NE(offer, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  EXPECT_LT(offer, end);
  EXPECT_EQ(run.out.find(" open popup GameOverPopup\n", offer + 1), std::string::npos) << run.out;
}

TEST_F(UiScriptRoadTest, ThePauseButtonOpensThePauseResumeGoesOnAndExitLeavesForTheMainPage) {
  const GameRun run = RunGame(
      {"--headless", "--data-dir", data.path(), "--level", "1", "--ui-script", Script("pause.txt", dir)}, dir,
      120);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t first = run.out.find(" open popup PausePopup\n");
  ASSERT_NE(first, std::string::npos) << run.out;
  const size_t closed = run.out.find(" close popup PausePopup\n", first);
  ASSERT_NE(closed, std::string::npos) << run.out;
  // One resume closes it: the second press while paused did not stack it again.
  EXPECT_EQ(run.out.find(" open popup PausePopup\n", first + 1),
            run.out.find(" open popup PausePopup\n", closed))
      << run.out;
  const size_t second = run.out.find(" open popup PausePopup\n", closed);
  ASSERT_NE(second, std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" open popup DailyQuestsPopup\n", second), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" open page MainPage\n", second), std::string::npos) << run.out;
}

}  // namespace
