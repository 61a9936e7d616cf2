// rhythm-runner: parses the command line and runs the game's loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SplashScene.h"
#include "core/CoreStartup.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/Scene.h"
#include "gameplay/harness/LevelHarness.h"

namespace {

// "--headless --level N --input FILE" plays one level from a scripted input track and
// prints how the run ended. Takes --level and its --input out of args; level stays 0
// when there is no --level.
bool TakeLevelArgs(std::vector<char*>& args, int& level, std::string& input, std::string& error) {
  std::vector<char*> rest;
  bool haveLevel = false;
  std::string inputArg;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--level" || a == "--input") {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      const std::string v = args[++i];
      if (a == "--input") {
        inputArg = v;
        continue;
      }
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 1 || n > 1000) {
        error = "--level needs a level number, not '" + v + "'";
        return false;
      }
      level = static_cast<int>(n);
      haveLevel = true;
      continue;
    }
    rest.push_back(args[i]);
  }
  if (haveLevel) {
    input = inputArg;
    args = rest;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppConfig config;
#ifdef RR_ASSETS_DIR
  config.assetsDir = RR_ASSETS_DIR;
#endif
  const char* usage =
      "usage: rhythm-runner [--headless] [--frames N] [--data-dir DIR] [--input FILE] [--assets DIR]\n"
      "       rhythm-runner --headless --level N [--input TRACK] [--data-dir DIR] [--assets DIR]\n"
      "       rhythm-runner --level N   (plays the level in a window)\n";
  std::vector<char*> args(argv, argv + argc);
  int level = 0;
  std::string track;
  std::string error;
  if (!TakeLevelArgs(args, level, track, error) ||
      !engine::Application::ParseArgs(static_cast<int>(args.size()), args.data(), config, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n%s", error.c_str(), usage);
    return 2;
  }
  engine::InstallEngineModules();
  Tarnwick::InstallCoreLoadHooks();
  if (level > 0) {
    if (!config.headless) return LevelHarness::PlayWindowed(config, level);
    return LevelHarness::RunFromCommandLine(config, level, track);
  }
  // The first scene: the splash screen, and the render system that shows it.
  RegisterSplashScene();
  return engine::Application::Run(config);
}
