#pragma once
// The game's command line: what main() is asked to do, checked before anything starts.
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Application.h"

namespace cli {

struct Options {
  engine::AppConfig config;
  bool help = false;
  int level = 0;                           // 0: no --level, the game opens on its splash
  int debugLevel = 0;                      // --debug-level: the level test scene on this level
  std::string input;                       // --input with --level: the level's input track
  std::vector<double> shots;               // with --level, run times; without, seconds of the splash
  std::optional<CharacterType> character;  // --character with --level: who runs it
  std::string shotsDir = ".";
  std::string uiScript;    // --ui-script: a headless UI driver's script
  std::string adVideo;     // --ad-video: how the stand-in rewarded videos end; "": no videos
  bool sizeGiven = false;  // --size set config.width x config.height
};

extern const char* const kUsage;

// Fills options from argv; false with a one-line message on a bad argument. "--help"
// or "-h" anywhere sets help and skips every other check.
bool Parse(int argc, char** argv, Options& options, std::string& error);

// An input file must be a regular file (a link to one is fine): a folder reads as an
// empty script, and opening a FIFO with no writer blocks the start for ever, so both are
// refused by type before anything opens them.
// flag names the option in the message.
bool CheckInputFile(const std::string& path, std::string& error, const char* flag = "--input");

// The resource folder the game will read: --assets, else $RR_ASSETS_DIR, else ./assets.
std::string AssetsDir(const engine::AppConfig& config);

// Whether level has a map in the assets folder.
bool LevelExists(const std::string& assetsDir, int level);

// Everything Parse cannot see alone: the input file's type and the level's map. False
// with a message; main exits 2 then.
bool Validate(const Options& options, std::string& error);

}  // namespace cli
