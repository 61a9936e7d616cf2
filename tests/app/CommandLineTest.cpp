/*
 * Checks the command line at three depths: the parser on words in memory, the file and level
 * checks, and the built game run as a separate program. ParseLine feeds the first group; RunGame
 * starts the binary for the last and returns its exit code and both output streams, which the
 * tests search as text. The exit code carries the verdict: 0 for a run that ended well, 1 for a
 * failed script expectation, 2 for a refused line or file. Longer runs are driven by a UI script
 * in a temporary folder, and some then read what the game left in its data folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "engine/gfx/Texture.h"
#include "screens/debug/DebugManager.h"
#include "support/GameProcess.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;

// Builds an argv as main would get it and parses it. words is taken by value because argv needs
// writable characters. These strings die on return, so whatever options keeps must be its own
// copy.
bool ParseLine(std::vector<std::string> words, cli::Options& options, std::string& error) {
  // The program name goes in before any pointer is taken: inserting later could move the strings
  // and leave argv pointing at freed memory.
  words.insert(words.begin(), "rhythm-runner");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  // The closing null is in argv but not in the count: for "--level 3" the count is 3 and argv
  // holds 4 pointers.
  argv.push_back(nullptr);
  return cli::Parse(static_cast<int>(words.size()), argv.data(), options, error);
}

// The last two lines put an unknown flag and a frame count that is no number ahead of the help
// flag. Parse must still return true with help set, so it can't give up at the first bad word.
TEST(CommandLineParse, HelpWinsOverEverythingElse) {
  const std::vector<std::vector<std::string>> lines = {
      {"--help"}, {"-h"}, {"--level", "3", "--help"}, {"--bogus", "-h"}, {"--frames", "x", "--help"}};
  for (const auto& line : lines) {
    cli::Options o;
    std::string error;
    EXPECT_TRUE(ParseLine(line, o, error)) << line.front() << ": " << error;
    EXPECT_TRUE(o.help) << line.front();
  }
}

// The one --input flag has two destinations: Options::input when a level is given,
// config.inputScript when not. The first half also checks that the engine's script stays empty, so
// a track is never handed to both. Level 0 stands for no level.
TEST(CommandLineParse, InputGoesToTheLevelTrackOrTheEngineScript) {
  cli::Options level;
  std::string error;
  ASSERT_TRUE(ParseLine({"--headless", "--level", "2", "--input", "t.input"}, level, error)) << error;
  EXPECT_EQ(level.level, 2);
  EXPECT_EQ(level.input, "t.input");
  EXPECT_TRUE(level.config.inputScript.empty());

  cli::Options script;
  ASSERT_TRUE(ParseLine({"--headless", "--input", "s.txt"}, script, error)) << error;
  EXPECT_EQ(script.level, 0);
  EXPECT_EQ(script.config.inputScript, "s.txt");
}

TEST(CommandLineParse, RefusesBadLines) {
  struct Case {
    std::vector<std::string> line;
    const char* message;
  };
  // Each message is a fragment looked for inside the full error. 15 and 8193 lie one step outside
  // the sizes 16 and 8192 that a later test accepts, and 99999999999 doesn't fit a 32-bit int.
  // "toad" and "Watched" are refused for their letter case alone, since "Toad" and "watched" are
  // valid spellings.
  const Case cases[] = {
      {{"--level", "0"}, "--level needs a level number"},
      {{"--level", "2x"}, "--level needs a level number"},
      {{"--level"}, "--level needs a value"},
      {{"--shots", "1"}, "need --headless --level N"},
      {{"--level", "1", "--shots", "1"}, "--shots needs --headless"},
      {{"--what"}, "unknown argument '--what'"},
      {{"--headless", "--size", "1280"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "1280x"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "x720"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "15x720"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "8193x720"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "-5x720"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "1280x720x3"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size", "99999999999x1"}, "--size needs WIDTHxHEIGHT"},
      {{"--headless", "--size"}, "--size needs a value"},
      {{"--size", "1280x720"}, "--size needs --headless"},
      {{"--level", "1", "--size", "1280x720"}, "--size needs --headless"},
      {{"--headless", "--shots-dir", "d"}, "--shots-dir needs --shots"},
      {{"--ui-script", "s.txt"}, "--ui-script needs --headless"},
      {{"--headless", "--ui-script"}, "--ui-script needs a value"},
      {{"--headless", "--ui-script", "s.txt", "--shots", "1"}, "not with --shots"},
      {{"--headless", "--ui-script", "s.txt", "--level", "1", "--input", "t.txt"},
       "no --input or --character"},
      {{"--headless", "--ui-script", "s.txt", "--level", "1", "--character", "Ninja"},
       "no --input or --character"},
      {{"--headless", "--character", "Toad"}, "--character needs --level"},
      {{"--headless", "--level", "1", "--character", "toad"}, "one of the 26 character names"},
      {{"--headless", "--level", "1", "--character", "../Toad"}, "one of the 26 character names"},
      {{"--headless", "--level", "1", "--character"}, "--character needs a value"},
      {{"--ad-video", "Watched"}, "--ad-video needs watched, skipped, failed or unavailable"},
      {{"--ad-video"}, "--ad-video needs a value"},
      {{"--debug-level", "0"}, "--debug-level needs a level number"},
      {{"--debug-level", "1", "--level", "1"}, "not with --level or --shots"},
      {{"--headless", "--debug-level", "1", "--shots", "1"}, "not with --level or --shots"},
  };
  // Options and error are new for each row, so a value or message from one line can't make the
  // next one pass.
  for (const auto& c : cases) {
    cli::Options o;
    std::string error;
    EXPECT_FALSE(ParseLine(c.line, o, error)) << c.line.front();
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A level may go with a UI script, although --input and --character may not join the two; the
// refusal table above holds those cases.
TEST(CommandLineParse, AUiScriptWithALevelKeepsBoth) {
  cli::Options o;
  std::string error;
  ASSERT_TRUE(ParseLine({"--headless", "--ui-script", "s.txt", "--level", "3"}, o, error)) << error;
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.uiScript, "s.txt");
}

// character is optional: it is set only when the flag was given, so the absence of a choice can be
// told from a chosen character. The second parse uses its own Options, or Cyborg would still be
// there.
TEST(CommandLineParse, CharacterPicksWhoRunsTheLevel) {
  cli::Options o;
  std::string error;
  ASSERT_TRUE(ParseLine({"--headless", "--level", "1", "--character", "Cyborg"}, o, error)) << error;
  ASSERT_TRUE(o.character);
  EXPECT_EQ(*o.character, CharacterType::Cyborg);
  cli::Options none;
  ASSERT_TRUE(ParseLine({"--headless", "--level", "1"}, none, error)) << error;
  EXPECT_FALSE(none.character);
}

TEST(CommandLineParse, AdVideoNamesHowTheStandInVideosEnd) {
  cli::Options o;
  std::string error;
  EXPECT_TRUE(ParseLine({"--headless", "--ad-video", "skipped"}, o, error)) << error;
  EXPECT_EQ(o.adVideo, "skipped");
  cli::Options none;
  EXPECT_TRUE(ParseLine({"--headless"}, none, error)) << error;
  EXPECT_EQ(none.adVideo, "");
}

TEST(CommandLineParse, SizeSetsTheHeadlessScreenAndShotsDefaultToLandscape) {
  struct Case {
    std::vector<std::string> line;
    int width, height;
  };
  // The last row compares with AppConfig's own size, so changing that default needs no change
  // here.
  const engine::AppConfig defaults;
  // An explicit --size wins over the 960x540 that --shots and --ui-script bring, also when it
  // comes after them. Only a headless run with none of these three flags keeps the engine's
  // default. 16x8192 tries the smallest width and the largest height at once.
  const Case cases[] = {
      {{"--headless", "--size", "1024x768"}, 1024, 768},
      {{"--headless", "--level", "1", "--shots", "5", "--size", "300x1000"}, 300, 1000},
      {{"--headless", "--shots", "1", "--size", "16x8192"}, 16, 8192},
      {{"--headless", "--level", "1", "--shots", "5"}, 960, 540},
      {{"--headless", "--shots", "1"}, 960, 540},
      {{"--headless", "--ui-script", "s.txt"}, 960, 540},
      {{"--headless", "--ui-script", "s.txt", "--size", "540x960"}, 540, 960},
      {{"--headless", "--frames", "3"}, defaults.width, defaults.height},
  };
  for (const auto& c : cases) {
    cli::Options o;
    std::string error;
    ASSERT_TRUE(ParseLine(c.line, o, error)) << c.line.back() << ": " << error;
    EXPECT_EQ(o.config.width, c.width) << c.line.back();
    EXPECT_EQ(o.config.height, c.height) << c.line.back();
  }
}

TEST(CommandLineParse, ShotsWithoutALevelPhotographTheSplash) {
  cli::Options o;
  std::string error;
  ASSERT_TRUE(
      ParseLine({"--headless", "--shots", "2,0.5", "--shots-dir", "out", "--input", "s.txt"}, o, error))
      << error;
  EXPECT_EQ(o.level, 0);
  // The times come back in ascending order whatever the order on the line: "2,0.5" gives 0.5, then
  // 2. Both are exact in binary, so comparing doubles for equality is sound here.
  EXPECT_EQ(o.shots, (std::vector<double>{0.5, 2}));
  EXPECT_EQ(o.shotsDir, "out");
  EXPECT_EQ(o.config.inputScript, "s.txt") << "still the engine's input script";
}

// GoogleTest builds a new fixture object for each test, so each gets its own TempDir and the names
// made in one can't clash with another's.
class InputFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string Regular() {
    const std::string p = dir / "track.input";
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the path is returned.
    std::ofstream(p) << "# nothing\n";
    return p;
  }
};

TEST_F(InputFileTest, TakesRegularFilesAndLinksToThem) {
  std::string error;
  const std::string file = Regular();
  EXPECT_TRUE(cli::CheckInputFile(file, error)) << error;
  const std::string link = dir / "link";
  // The link must be judged by what it points to; a check of the link itself would refuse it as
  // not being a regular file.
  ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  EXPECT_TRUE(cli::CheckInputFile(link, error)) << error;
}

TEST_F(InputFileTest, RefusesEverythingElseByName) {
  // Nobody writes to this pipe, so a check that simply opened it for reading would block. The kind
  // of file has to be found out without such an open.
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string dangling = dir / "dangling";
  // The target is never created. Following the link finds nothing, which is why this row expects
  // the same message as a missing file.
  ASSERT_EQ(::symlink((dir / "gone").c_str(), dangling.c_str()), 0);
  struct Case {
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {dir.path(), "is a folder"},       {fifo, "is a pipe"},        {"/dev/null", "is a device"},
      {dir / "missing", "No such file"}, {dangling, "No such file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(cli::CheckInputFile(c.path, error)) << c.path;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(LevelExists, OnlyLevelsWithAMapInTheAssets) {
  // 10 and 11 mark the end of the levels in the assets. Adding a map for level 11 means changing
  // this test and the "there is no level 11" rows of the program test below.
  EXPECT_TRUE(cli::LevelExists(RR_ASSETS_DIR, 1));
  EXPECT_TRUE(cli::LevelExists(RR_ASSETS_DIR, 10));
  EXPECT_FALSE(cli::LevelExists(RR_ASSETS_DIR, 11));
  EXPECT_FALSE(cli::LevelExists("/nonexistent", 1));
}

// The real program, started as a player would; killed if it has not ended in time.
using testing_support::GameRun;

// Puts the binary's path in front of args and captures the output in two files inside dir. Runs
// that share a dir use the same two file names, so they must follow one another, not overlap.
// seconds is the time limit before the program is killed.
GameRun RunGame(std::vector<std::string> args, const TempDir& dir, double seconds = 30) {
  args.insert(args.begin(), RR_GAME_BINARY);
  return testing_support::RunProgram(std::move(args), dir / "stdout", dir / "stderr", seconds);
}

TEST(GameProgram, HelpPrintsTheUsageAndSucceeds) {
  for (const char* flag : {"--help", "-h"}) {
    TempDir dir;
    const GameRun run = RunGame({flag}, dir);
    EXPECT_EQ(run.exitCode, 0) << flag << run.err;
    EXPECT_NE(run.out.find("usage: rhythm-runner"), std::string::npos) << flag;
    // Help belongs on standard output alone; a warning or log line on standard error fails the
    // test too.
    EXPECT_EQ(run.err, "") << flag;
  }
}

TEST(GameProgram, RefusesWhatItCannotPlayBeforeStarting) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // A FIFO with no writer used to block the start for ever; a folder played with no input.
  const Case cases[] = {
      {{"--headless", "--level", "1", "--input", fifo}, "is a pipe"},
      {{"--headless", "--level", "1", "--input", dir.path()}, "is a folder"},
      {{"--headless", "--frames", "1", "--input", fifo}, "is a pipe"},
      {{"--headless", "--ui-script", fifo}, "is a pipe; --ui-script needs a regular file"},
      {{"--headless", "--ui-script", dir.path()}, "is a folder"},
      {{"--headless", "--ui-script", dir / "none.txt"}, "can't read"},
      {{"--headless", "--level", "11"}, "there is no level 11"},
      {{"--level", "11"}, "there is no level 11"},
  };
  for (const auto& c : cases) {
    const GameRun run = RunGame(c.args, dir, 20);
    // A start that hangs is reported as a timeout of its own, apart from a wrong exit code. Code 2
    // is the refusal; a script that ran and failed gives 1.
    EXPECT_FALSE(run.timedOut) << c.message;
    EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The splash's art fits every screen shape: its edges show only its backdrop colour.
TEST(GameProgram, PhotographsTheSplashAtTheAskedSizeWithItsArtInside) {
  struct Shape {
    const char* size;
    int width, height;
  };
  // The shapes run from 4:1 (1600x400) to 3:10 (300x1000), so the art is tried against both a very
  // low and a very narrow screen.
  const Shape shapes[] = {
      {"1024x768", 1024, 768}, {"1680x720", 1680, 720}, {"1600x400", 1600, 400}, {"300x1000", 300, 1000}};
  for (const Shape& s : shapes) {
    TempDir dir;
    const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--shots", "0.5", "--shots-dir",
                                 dir / "shots", "--size", s.size},
                                dir, 60);
    ASSERT_EQ(run.exitCode, 0) << s.size << "\n" << run.err;
    // The file is named after the time as it was asked for: 0.5 gives splash-0.5.png.
    const std::string path = dir / "shots/splash-0.5.png";
    EXPECT_NE(run.out.find("shot: " + path), std::string::npos) << run.out;
    auto shot = engine::gfx::Texture::LoadPNG(path);
    ASSERT_TRUE(shot) << path;
    // These must be ASSERTs: the loops below index the pixels by the expected size and would read
    // past the end of a smaller picture.
    ASSERT_EQ(shot->width(), s.width);
    ASSERT_EQ(shot->height(), s.height);
    const auto& px = shot->GetPixels32();
    // The corner pixel stands for the backdrop, and every other edge pixel has to equal it
    // exactly.
    const engine::Color32 back = px[0];
    int off = 0;
    // Pixels lie row by row, so y * width + x finds one; at 1024x768 the last is 767 * 1024 + 1023
    // = 786431. The two loops both visit the corners, which doesn't matter because the count must
    // be 0.
    for (int x = 0; x < s.width; ++x)
      for (int y : {0, s.height - 1}) off += !(px[y * s.width + x] == back);
    for (int y = 0; y < s.height; ++y)
      for (int x : {0, s.width - 1}) off += !(px[y * s.width + x] == back);
    EXPECT_EQ(off, 0) << s.size << ": art reaches the edge of " << path;
  }
}

// The UI driver from the command line: a passing script with a shot, a failed expectation
// with the view stacks, and a bad line refused before the game starts.
TEST(GameProgram, RunsAUiScriptAndExitsByHowItEnded) {
  TempDir dir;
  // Writes a script into the test's folder and returns its path. The file is closed before the
  // return, so the game started with that path finds the whole text.
  auto script = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  };
  const std::string shot = dir / "shots/splash.png";
  const GameRun passed = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script",
                                  script("ok.txt", "wait 0.5\nshot " + shot + "\n")},
                                 dir, 60);
  ASSERT_EQ(passed.exitCode, 0) << passed.out << passed.err;
  EXPECT_NE(passed.out.find("0.500 shot " + shot + "\n"), std::string::npos) << passed.out;
  auto picture = engine::gfx::Texture::LoadPNG(shot);
  ASSERT_TRUE(picture) << shot;
  // No --size was given, so the picture has the 960x540 that a UI script brings by default.
  EXPECT_EQ(picture->width(), 960);
  EXPECT_EQ(picture->height(), 540);

  const GameRun failed =
      RunGame({"--headless", "--data-dir", dir / "data", "--ui-script",
               script("fail.txt", "# the splash opens no popup\nexpect LanguagePopup 0.25\n")},
              dir, 60);
  EXPECT_EQ(failed.exitCode, 1) << failed.out << failed.err;
  EXPECT_NE(failed.out.find("FAILED line 2 (expect LanguagePopup 0.25): LanguagePopup is not open"),
            std::string::npos)
      << failed.out;
  EXPECT_NE(failed.out.find("  pages: (none)\n  popups: (none)\n  message boxes: (none)\n"),
            std::string::npos)
      << failed.out;

  const GameRun bad = RunGame(
      {"--headless", "--data-dir", dir / "data", "--ui-script", script("bad.txt", "wait 1\n\nwait for it\n")},
      dir, 60);
  EXPECT_EQ(bad.exitCode, 2) << bad.err;
  EXPECT_NE(bad.err.find("line 3: wait needs seconds: wait for it"), std::string::npos) << bad.err;
  // The first line is a good command, yet nothing may be printed: the whole script is checked
  // before any of it runs.
  EXPECT_EQ(bad.out, "");
}

// The whole start-up from a fresh data folder, as a player meets it: the splash, the
// loading page, then the game page on level 1 while the tutorial is not over; the start
// leaves the saved game behind, and a second start takes the same road.
TEST(GameProgram, StartsFromTheSplashThroughTheLoadingPageToTheFirstLevel) {
  TempDir dir;
  const std::string script = dir / "road.txt";
  std::ofstream(script) << "expect LoadingPage 5\nexpect GamePage 10\nquit\n";
  // Both starts share one data folder, so the first begins with nothing saved and the second with
  // what the first left.
  for (int start = 1; start <= 2; ++start) {
    const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script", script}, dir, 90);
    ASSERT_EQ(run.exitCode, 0) << "start " << start << "\n" << run.out << run.err;
    // The output is searched by position, and the order of the positions stands for the order of
    // the events.
    const size_t opened = run.out.find(" open page LoadingPage\n");
    const size_t closed = run.out.find(" close page LoadingPage\n");
    const size_t game = run.out.find(" open page GamePage\n");
    ASSERT_NE(opened, std::string::npos) << run.out;
    ASSERT_NE(game, std::string::npos) << run.out;
    EXPECT_LT(opened, closed) << run.out;
    // This also catches a missing close line: find then gives npos, the largest size_t, which
    // can't be less than game.
    EXPECT_LT(closed, game) << run.out;
    // The splash holds the loading page back for its 2 s floor.
    EXPECT_GE(std::stod(run.out.substr(0, run.out.find(' '))), 2.0) << run.out;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "data/Data/Common.bin"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data/Data/MusicBoy.bin"));
}

// Level 1 won on the game's own road, with the input a player would give it: the level
// ends in the end-of-level popup, which unlocks the level's reward character once.
TEST(GameProgram, WinningTheFirstLevelUnlocksItsRewardCharacter) {
  TempDir dir;
  const std::string script = dir / "win.txt";
  std::ofstream(script) << "await GamePage\nwait 1\ntap GamePage/StartButton\ntrack " << RR_ASSETS_DIR
                        << "/Levels/Hell/1.input\nwait 50\nawait EndGamePopup\nwait 3\nquit\n";
  const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script", script}, dir, 600);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(" open popup EndGamePopup\n"), std::string::npos) << run.out;
  std::ifstream analytics(dir / "data/analytics.jsonl");
  std::stringstream lines;
  lines << analytics.rdbuf();
  // The text starts at "event" because the time stamp before it differs from run to run. The
  // parameters must match in order, and the closing brace rules out an extra one, so reordering
  // them in the event breaks this test.
  const std::string unlocked =
      R"("event":"character_unlocked","params":{"charactertype":"FoxyHair","reason":"ByLevelComplete"})";
  size_t count = 0;
  for (size_t at = lines.str().find(unlocked); at != std::string::npos;
       at = lines.str().find(unlocked, at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << "one primary report of the unlock\n" << lines.str();
}

// The developers' level test scene: only a build with the debug menu opens it. There the
// level loads alone, the start button runs it, the runner (given no input) dies, and the
// first checkpoint's button in the list restarts the run from that checkpoint, so the
// second death comes further into the level than the checkpoint.
TEST(GameProgram, TheDebugLevelSceneRunsALevelAndRestartsItFromACheckpoint) {
  TempDir dir;
  const std::string script = dir / "debug.txt";
  std::ofstream(script) << "wait 4\ntap DebugStart\nwait 10\ntap CheckpointRestartButton\nwait 1\n"
                           "tap DebugStart\nwait 6\nquit\n";
  const GameRun run = RunGame(
      {"--headless", "--data-dir", dir / "data", "--debug-level", "1", "--ui-script", script}, dir, 300);
  // A build without the debug menu must refuse the flag with code 2, and the test then ends there.
  // Enabled() is asked in the test program, so it and the game have to be built with the same
  // setting.
  if (!DebugManager::Enabled()) {
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("--debug-level needs a build with the debug menu"), std::string::npos) << run.err;
    return;
  }
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // The game's log goes to standard error.
  const std::string& log = run.err;
  EXPECT_NE(log.find("[DebugManager] Level 1 of Hell loaded, 3 checkpoints"), std::string::npos) << log;
  std::vector<int> deaths;
  const std::string report = "level 1, ";
  // Reads the number that follows each "level 1, " in the log: "level 1, 17" would add 17. The
  // capital in "Level 1 of Hell" keeps the loading message from matching.
  for (size_t at = log.find(report); at != std::string::npos; at = log.find(report, at + 1))
    deaths.push_back(std::stoi(log.substr(at + report.size())));
  ASSERT_EQ(deaths.size(), 2u) << log;
  // The value belongs to the map of level 1 and must follow if its first checkpoint moves. The
  // first death has to come before 22; only then does a second death at 22 or later show that the
  // run began at the checkpoint and not at the start.
  const int firstCheckpoint = 22;  // the list's top entry, nearest the start
  EXPECT_LT(deaths[0], firstCheckpoint) << log;
  EXPECT_GE(deaths[1], firstCheckpoint) << "the second run starts at the checkpoint\n" << log;
}

// The main page's free chest on the game's own road: with the tutorial over it can be
// claimed at once, its button opens the chest, the reel pays one reward and the reward
// is in the saved game when the game has gone.
TEST(GameProgram, TheMainPagesFreeChestOpensTheChestAndBanksItsReward) {
  TempDir dir;
  // The folder must exist before the preferences are written, because an ofstream creates a file
  // but not its parent folder.
  std::filesystem::create_directories(dir / "data");
  // The typed "Tutorial" preference, true.
  std::ofstream(dir / "data/prefs.json")
      << R"({"Tutorial": {"string": "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="}})";
  const std::string script = dir / "chest.txt";
  std::ofstream(script) << "await MainPage\nwait 1\ntap MainPage/Content/Chest\nexpect ChestPopup 2\nwait 9\n"
                           "tap ChestPopup/Container/Right/Close\nwait 2\nquit\n";
  const GameRun run = RunGame({"--headless", "--data-dir", dir / "data", "--ui-script", script}, dir, 120);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(" open popup ChestPopup\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" close popup ChestPopup\n"), std::string::npos) << run.out;
  std::ifstream analyticsFile(dir / "data/analytics.jsonl");
  std::stringstream analytics;
  analytics << analyticsFile.rdbuf();
  const std::string events = analytics.str();
  // Counts how often a text occurs in the events, moving on one character after each hit. Exact
  // counts matter here: a reward reported twice must fail as surely as one not reported.
  auto count = [&events](const std::string& needle) {
    size_t n = 0;
    for (size_t at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(R"("sdk":"primary","event":"chest_opened","params":{"type":"Free"})"), 1u) << events;
  // The needle stops after the event name because the test doesn't fix which reward comes. It is
  // an ASSERT since the branches below choose their checks by that one reward.
  ASSERT_EQ(count(R"("sdk":"primary","event":"chest_reward_claimed")"), 1u) << events;
  std::ifstream prefsFile(dir / "data/prefs.json");
  std::stringstream prefs;
  prefs << prefsFile.rdbuf();
  // What the reel paid is saved: the balance moved off the first start's 1500, a booster
  // was written, or the character's file says it is held.
  const std::string startCoins = "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACNwFAAAL";
  if (events.find(R"("reward":"Coins")") != std::string::npos) {
    EXPECT_EQ(count(R"("sdk":"primary","event":"coins_received","params":{"count")"), 1u) << events;
    // The key is checked as well as the value: if no balance had been saved at all, the starting
    // text would be missing too and the next check would pass.
    EXPECT_NE(prefs.str().find("\"Coins\""), std::string::npos);
    EXPECT_EQ(prefs.str().find(startCoins), std::string::npos) << prefs.str();
  } else if (events.find(R"("reward":"Booster")") != std::string::npos) {
    EXPECT_TRUE(std::filesystem::exists(dir / "data/BoostersData.bin"));
    EXPECT_GT(std::filesystem::file_size(dir / "data/BoostersData.bin"), 100u);
  } else {
    // Whatever is neither Coins nor Booster has to be Character, so a new kind of reward fails
    // here until it gets a branch of its own.
    EXPECT_NE(events.find(R"("reward":"Character")"), std::string::npos) << events;
    // A character reward may show itself in either of two ways: exactly one unlock event, or a
    // saved balance that is no longer the starting one.
    EXPECT_TRUE(count(R"("sdk":"primary","event":"character_unlocked")") == 1u ||
                prefs.str().find(startCoins) == std::string::npos)
        << events;
  }
}

}  // namespace
