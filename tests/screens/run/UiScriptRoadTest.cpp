// The two popups on the real game program, driven by UI scripts from a data folder where
// the tutorial is over and the runner has no restorable life left: a death past the
// checkpoint offers the revival and its ten seconds end the run; the pause button opens the
// pause, resume goes on and exit leaves for the main page. RR_KEEP_SHOTS=DIR also takes the scripts' pictures
// into DIR (needs a device that draws, e.g. under xvfb-run).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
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
#include "support/TestSupport.h"

extern char** environ;

namespace {

struct GameRun {
  int exitCode = -1;
  bool timedOut = false;
  std::string out, err;
};

GameRun RunGame(std::vector<std::string> args, const testing_support::TempDir& dir, double seconds) {
  args.insert(args.begin(), RR_GAME_BINARY);
  const std::string outPath = dir / "stdout", errPath = dir / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  GameRun run;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!run.timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  auto slurp = [](const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  run.out = slurp(outPath);
  run.err = slurp(errPath);
  return run;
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
