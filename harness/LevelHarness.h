#pragma once
// Plays one level headless from a scripted input track: opens the level through the
// scene loader, starts the run, feeds the presses frame by frame, records the run's
// events and reports how the run ended.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Application.h"
#include "engine/Math.h"
#include "harness/InputTrack.h"

struct RunOutcome {
  enum class End { Finished, Died, TimedOut, NotLoaded };
  struct Entry {
    double time;       // seconds since the start tap (negative while loading)
    std::string what;  // "loaded", "started", "paused:1", "death", "restart:0", "finished",
                       // "close", "tutorial:3", "coins:5"
  };

  End end = End::NotLoaded;
  int level = 0;
  double seconds = 0;  // of run time, from the start tap
  float x = 0;         // the runner's x at the end
  float progress = 0;  // percent of the level passed
  int stars = 0;
  int coins = 0;
  std::vector<Entry> events;
  std::vector<engine::Vector3> deaths;
  std::vector<int> tutorialSteps;
  std::vector<std::string> shots;  // the screenshot files written, in time order

  // One line: "finished level 1 in 71.2 s, 3 stars, 40 coins", "died at x=123.4 (15%)",
  // "timed out at x=50.0 (40%) after 300.0 s" or "level 12 could not be loaded".
  std::string Summary() const;
};

class LevelHarness {
 public:
  struct Options {
    int level = 1;
    InputTrack input;
    double timeoutSeconds = 300;     // of run time
    double loadTimeoutSeconds = 10;  // to load the level
    // Screenshots at these run times (seconds since the start tap), taken at the end of
    // the first frame that reaches each; they need a device that draws (UseOffscreenGL).
    std::vector<double> shotTimes;
    std::string shotsDir = ".";
    // Ends the run (as timed out) once the last shot is taken.
    bool stopAfterLastShot = false;
    // Shows the HUD progress bar ("LevelProgressHud", kept across loads) following the level.
    bool progressBar = false;
    // Called after each frame of the run with the run time (tests watch the runner here).
    std::function<void(double)> onFrame;
  };

  // The command line's screenshot size unless --size asks for another: a landscape phone
  // screen small enough for docs.
  static constexpr int kShotWidth = 960;
  static constexpr int kShotHeight = 540;

  // "0.5,41.2" into times; false with a message for anything but non-negative numbers.
  static bool ParseShotTimes(const std::string& text, std::vector<double>& times, std::string& error);
  // "<dir>/level<N>-<time>.png", the time as short as it reads: "level1-0.5.png".
  static std::string ShotPath(const std::string& dir, int level, double time);

  // Needs a running headless application (the caller owns it).
  static RunOutcome Play(const Options& options);

  // Starts its own headless application with config, plays, prints the summary line to
  // stdout and shuts down. Exit code: 0 finished, 1 died or timed out, 2 not loaded or a
  // bad input file. With shot times the level is drawn offscreen at config's screen size
  // (with its progress bar), the run stops after the last shot, each shot's path follows
  // the summary on its own line ("shot: PATH") and the exit code is 0 when every shot was
  // written; a shot the run ended before, or one that could not be written, is reported on
  // stderr and gives 2.
  static int RunFromCommandLine(engine::AppConfig config, int level, const std::string& inputPath,
                                const std::vector<double>& shotTimes = {}, const std::string& shotsDir = ".");

  // Plays level in a window: a tap, a click or Space starts the run; after a death the
  // runner waits at its last checkpoint (or the start) for the next tap, and after the
  // finish the level starts over. Runs until the window closes.
  static int PlayWindowed(engine::AppConfig config, int level);

  // The character the next runs wear, chosen once the characters are loaded (their saved
  // choice would otherwise win); none keeps the saved one.
  static void WearCharacter(std::optional<CharacterType> type);
};
