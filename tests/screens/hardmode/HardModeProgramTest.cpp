// The hard mode played on the real program, as a player would: a data folder is seeded
// (the tutorials over, the stars of the normal levels), then the game is started headless
// with a UI script that enters the hard mode from the main page's map, plays planets with
// a level's input track or lets the runner die, and goes through the finish popup back to
// the planets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreStartup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/hardmode/GamePlusData.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LayerWiring.h"
#include "screens/Registration.h"
#include "screens/main/MainPage.h"
#include "screens/startup/SplashScreen.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/views/BasePage.h"

extern char** environ;

namespace {

using testing_support::kDateReply;

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The game in-process on a data folder, up to its main page. The view, level and
// preference stores keep the first folder a process opens, so every folder is opened by
// a child run of this program (the HardModeSaveGame case below, given its work in the
// environment).
class HardModeSaveGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallGame();
    InstallStartupScenes();
  }
  testing_support::LoopbackServer server{kDateReply};
};

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// RR_SAVE_DIR: the data folder. RR_SAVE_STARS: seed the tutorials over and that many stars
// over the ten levels (all open); RR_SAVE_PLANET: also a run of planets under way there
// (two passed). Without RR_SAVE_STARS the saved run of planets is written to
// RR_SAVE_DIR/../run.txt.
TEST_F(HardModeSaveGame, SeedOrRead) {
  if (!*Env("RR_SAVE_DIR")) GTEST_SKIP() << "a helper of HardModeProgramTest";
  engine::AppConfig config;
  config.headless = true;
  config.width = 960;
  config.height = 540;
  config.dataDir = Env("RR_SAVE_DIR");
  config.firstScene = "Splash";
  config.assetsDir = RR_ASSETS_DIR;
  TimeManager::SetUrl(server.url());
  ASSERT_TRUE(engine::Application::Init(config));
  for (int i = 0; i < 6000 && !Tarnwick::UI::BasePage::GetPage<MainPage>(); ++i) engine::Application::Step();
  if (*Env("RR_SAVE_STARS")) {
    const int stars = std::atoi(Env("RR_SAVE_STARS"));
    Tutorial::SetIsOver(true);
    Tutorial::SetIsHardModeOver(true);
    for (int level = 1; level <= 10; ++level) {
      LevelsController::SetUnlock(level, true);
      LevelsController::SetVideoUnlock(level, true);
      const int here = std::clamp(stars - 3 * (level - 1), 0, 3);
      LevelsController::UpdateStars(level, {here > 0, here > 1, here > 2});
    }
    EXPECT_EQ(LevelsController::GetTotalStarsCount(), stars);
    if (*Env("RR_SAVE_PLANET")) {
      GamePlusData run;
      run.CurrentLevel = std::atoi(Env("RR_SAVE_PLANET"));
      run.IsGameStarted = true;
      run.HighestCompletedLevel = run.CurrentLevel - 1;
      GamePlusController::SaveData(run);
    }
  } else {
    const GamePlusData run = GamePlusController::LoadData();
    std::ofstream(std::string(Env("RR_SAVE_DIR")) + "/../run.txt")
        << run.CurrentLevel << " " << run.HighestCompletedLevel << " " << run.RestartCount << " "
        << run.IsGameStarted << "\n";
  }
  engine::Application::Shutdown();
}

class HardModeProgramTest : public ::testing::Test {
 protected:
  // This program's HardModeSaveGame case on the data folder, with `env` set.
  void SaveGame(std::vector<std::string> env) {
    env.push_back("RR_SAVE_DIR=" + data());
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    ASSERT_EQ(Spawn({"/proc/self/exe", "--gtest_filter=HardModeSaveGame.SeedOrRead"}, env, 120).exitCode, 0);
  }
  void Seed(int stars, int planet = 0) {
    std::vector<std::string> env = {"RR_SAVE_STARS=" + std::to_string(stars)};
    if (planet) env.push_back("RR_SAVE_PLANET=" + std::to_string(planet));
    SaveGame(env);
  }
  // The saved run of planets, read back by the game itself.
  GamePlusData SavedRun() {
    SaveGame({});
    GamePlusData run;
    std::ifstream in(dir.path() + "/run.txt");
    in >> run.CurrentLevel >> run.HighestCompletedLevel >> run.RestartCount >> run.IsGameStarted;
    return run;
  }

  GameRun Spawn(std::vector<std::string> args, std::vector<std::string> env, double seconds) {
    const std::string outPath = dir.path() + "/stdout", errPath = dir.path() + "/stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    GameRun run;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
  }

  // The real program on the seeded folder with the script; killed after `seconds`.
  GameRun Play(const std::string& script, double seconds = 400) {
    const std::string scriptPath = dir.path() + "/script.txt";
    std::ofstream(scriptPath) << script;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return Spawn({RR_GAME_BINARY, "--headless", "--data-dir", data(), "--ui-script", scriptPath}, env,
                 seconds);
  }

  std::string data() const { return dir.path() + "/data"; }
  std::string Analytics() const { return Slurp(data() + "/analytics.jsonl"); }
  // The screenshots a script took, kept in RR_KEEP_SHOTS when it is set.
  void KeepShots(const std::vector<std::string>& names) {
    const char* keep = std::getenv("RR_KEEP_SHOTS");
    for (const auto& name : names) {
      EXPECT_TRUE(std::filesystem::exists(dir.path() + "/" + name)) << name;
      if (keep)
        std::filesystem::copy_file(dir.path() + "/" + name, std::string(keep) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
  }
  std::string Shot(const std::string& name) const { return "shot " + dir.path() + "/" + name + "\n"; }

  testing_support::TempDir dir;
};

// From the main page's map to the planets, the run's character chosen, planet 1 started.
const std::string kEnter =
    "await MainPage\n"
    "wait 1\n"
    "tap MainPage/Content/MapScroll/Map/Anchor/HardMode\n"
    "expect GamePlusPage 3\n"
    "wait 1.5\n";
const std::string kChooseAndPlay =
    "tap GamePlusPage/Select\n"
    "wait 0.5\n"
    "tap GamePlusPage/Play\n"
    "expect GamePage 5\n"
    "wait 1\n"
    "tap GamePage/StartButton\n";

TEST_F(HardModeProgramTest, PlanetOneWonByItsTrackMovesTheRunToPlanetTwo) {
  Seed(30);
  // Planet 1 is level 1: its own input track wins it.
  const GameRun run = Play(kEnter + Shot("hard-mode-map.png") + kChooseAndPlay +
                           "track " RR_ASSETS_DIR
                           "/Levels/Hell/1.input\n"
                           "wait 50\n"
                           "await GamePlusLevelFinish\n"
                           "wait 2\n" +
                           Shot("hard-mode-finish.png") +
                           "tap GamePlusLevelFinish/Container/Next\n"
                           "expect GamePlusPage 3\n"
                           "wait 1.6\n" +
                           Shot("hard-mode-portal.png") +
                           "wait 2.5\n"
                           "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(Count(run.out, " open popup GamePlusLevelFinish\n"), 1u) << run.out;
  EXPECT_EQ(Count(run.out, " open popup EndGamePopup\n"), 0u) << run.out;
  EXPECT_EQ(Count(run.out, " open page GamePlusPage\n"), 2u) << run.out;
  const std::string a = Analytics();
  EXPECT_EQ(Count(a, "\"game_plus_start_level\""), Count(a, "\"game_plus_level_completed\"")) << a;
  EXPECT_NE(a.find("\"game_plus_level_completed\""), std::string::npos) << a;
  const GamePlusData saved = SavedRun();
  EXPECT_EQ(saved.CurrentLevel, 2) << run.out;
  EXPECT_EQ(saved.HighestCompletedLevel, 1);
  EXPECT_TRUE(saved.IsGameStarted);
  KeepShots({"hard-mode-map.png", "hard-mode-finish.png", "hard-mode-portal.png"});
}

// With one restart allowed, the first death on planet 3 offers the video restart (which
// the desktop grants at once) and keeps the planet; the second death ends the run through
// the finish popup, back to planet 1 and the character choice.
TEST_F(HardModeProgramTest, ADeathOffersTheVideoRestartOnceThenTheRunFallsBackToPlanetOne) {
  Seed(30, 3);
  std::ofstream(data() + "/remote_settings.json") << R"({"HardModeRestartCount": 1})";
  const std::string playAndDie =
      "tap GamePlusPage/Play\n"
      "expect GamePage 5\n"
      "wait 1\n"
      "tap GamePage/StartButton\n";
  const GameRun run = Play(kEnter + playAndDie +
                           "await HardModeGameOverPopup\n"
                           "wait 3\n" +
                           Shot("hard-mode-game-over.png") +
                           "tap HardModeGameOverPopup/Container/Video\n"
                           "expect GamePlusPage 3\n"
                           "wait 1.5\n" +
                           playAndDie +
                           "await GamePlusLevelFinish\n"
                           "wait 2\n" +
                           Shot("hard-mode-failed.png") +
                           "tap GamePlusLevelFinish/Container/Next\n"
                           "expect GamePlusPage 3\n"
                           "wait 4\n"
                           "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(Count(run.out, " open popup HardModeGameOverPopup\n"), 1u) << run.out;
  EXPECT_EQ(Count(run.out, " open popup GamePlusLevelFinish\n"), 1u) << run.out;
  const std::string a = Analytics();
  EXPECT_NE(a.find("\"game_plus_video_revival\""), std::string::npos) << a;
  const GamePlusData saved = SavedRun();
  EXPECT_EQ(saved.CurrentLevel, 1) << run.out;
  EXPECT_EQ(saved.RestartCount, 0);
  EXPECT_FALSE(saved.IsGameStarted);
  EXPECT_EQ(saved.HighestCompletedLevel, 2);
  KeepShots({"hard-mode-game-over.png", "hard-mode-failed.png"});
}

TEST_F(HardModeProgramTest, WithTwentyNineStarsTheEntryAsksForMoreAndStaysOnTheMainPage) {
  Seed(29);
  const GameRun run = Play(
      "await MainPage\n"
      "wait 1\n"
      "tap MainPage/Content/MapScroll/Map/Anchor/HardMode\n"
      "expect Monolog 2\n"
      "wait 2\n"
      "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(Count(run.out, " open page GamePlusPage\n"), 0u) << run.out;
  EXPECT_EQ(Count(Analytics(), "\"game_plus_enter\""), 0u);
}

}  // namespace
