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
#include "meta/Registration.h"
#include "screens/Registration.h"
#include "services/Registration.h"

namespace {

struct LevelArgs {
  int level = 0;
  std::string input;
  std::vector<double> shots;
  std::string shotsDir = ".";
};

// "--headless --level N --input FILE [--shots T1,T2 --shots-dir DIR]" plays one level
// from a scripted input track, prints how the run ended and saves screenshots at the
// given run times. Takes those options out of args; level stays 0 when there is no --level.
bool TakeLevelArgs(std::vector<char*>& args, LevelArgs& out, std::string& error) {
  std::vector<char*> rest;
  bool haveLevel = false;
  std::string inputArg, shotsArg, shotsDirArg;
  bool haveShots = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--level" || a == "--input" || a == "--shots" || a == "--shots-dir") {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      const std::string v = args[++i];
      if (a == "--input") {
        inputArg = v;
        continue;
      }
      if (a == "--shots") {
        shotsArg = v;
        haveShots = true;
        continue;
      }
      if (a == "--shots-dir") {
        shotsDirArg = v;
        continue;
      }
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 1 || n > 1000) {
        error = "--level needs a level number, not '" + v + "'";
        return false;
      }
      out.level = static_cast<int>(n);
      haveLevel = true;
      continue;
    }
    rest.push_back(args[i]);
  }
  if (!haveLevel && (haveShots || !shotsDirArg.empty())) {
    error = "--shots and --shots-dir need --headless --level N";
    return false;
  }
  if (haveLevel) {
    out.input = inputArg;
    if (haveShots && !LevelHarness::ParseShotTimes(shotsArg, out.shots, error)) return false;
    if (!shotsDirArg.empty()) out.shotsDir = shotsDirArg;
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
      "                     [--shots T1,T2,... [--shots-dir DIR]]   (PNGs level<N>-<T>.png at run times T)\n"
      "       rhythm-runner --level N   (plays the level in a window)\n";
  std::vector<char*> args(argv, argv + argc);
  LevelArgs levelArgs;
  std::string error;
  if (!TakeLevelArgs(args, levelArgs, error) ||
      !engine::Application::ParseArgs(static_cast<int>(args.size()), args.data(), config, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n%s", error.c_str(), usage);
    return 2;
  }
  engine::InstallEngineModules();
  Tarnwick::RegisterScreens();
  Tarnwick::RegisterMeta();
  Tarnwick::RegisterServices();
  Tarnwick::InstallCoreLoadHooks();
  if (levelArgs.level > 0) {
    if (!config.headless) {
      if (!levelArgs.shots.empty()) {
        std::fprintf(stderr, "rhythm-runner: --shots needs --headless\n%s", usage);
        return 2;
      }
      return LevelHarness::PlayWindowed(config, levelArgs.level);
    }
    return LevelHarness::RunFromCommandLine(config, levelArgs.level, levelArgs.input, levelArgs.shots,
                                            levelArgs.shotsDir);
  }
  // The first scene: the splash screen, and the render system that shows it.
  RegisterSplashScene();
  return engine::Application::Run(config);
}
