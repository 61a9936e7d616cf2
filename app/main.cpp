// rhythm-runner: parses the command line and runs the game's loop.
#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "SplashScene.h"
#include "core/CoreStartup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Modules.h"
#include "engine/Scene.h"
#include "harness/LayerWiring.h"
#include "harness/LevelHarness.h"
#include "harness/UiScript.h"
#include "platform/ads/StandInAdSdk.h"
#include "screens/Registration.h"
#include "screens/debug/DebugManager.h"
#include "screens/startup/LoadingPage.h"

int main(int argc, char** argv) {
  cli::Options options;
#ifdef RR_ASSETS_DIR
  options.config.assetsDir = RR_ASSETS_DIR;
#endif
  std::string error;
  if (!cli::Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n%s", error.c_str(), cli::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(cli::kUsage, stdout);
    return 0;
  }
  if (!cli::Validate(options, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n", error.c_str());
    return 2;
  }
  if (!options.adVideo.empty()) {
    StandInAdSdk::Settings().playOnDesktop = true;
    ParseStandInVideoOutcome(options.adVideo, StandInAdSdk::Settings().outcome);
  }
  InstallGame();
  int code = 0;
  if (options.debugLevel > 0) {
    // The developers' level test scene, first and alone; a script may drive its buttons.
    InstallStartupScenes();
    DebugManager::StartLevel = options.debugLevel;
    options.config.firstScene = DebugManager::SceneName;
    code = options.uiScript.empty() ? engine::Application::Run(options.config)
                                    : UiScript::RunFromCommandLine(options.config, options.uiScript);
  } else if (!options.uiScript.empty()) {
    // The game as it starts, driven by the script; with --level, loading ends on that level.
    if (options.level > 0) LoadingPage::StartLevel = options.level;
    InstallStartupScenes();
    code = UiScript::RunFromCommandLine(options.config, options.uiScript);
  } else if (options.level > 0) {
    LevelHarness::WearCharacter(options.character);
    if (!options.config.headless) {
      code = LevelHarness::PlayWindowed(options.config, options.level);
    } else {
      code = LevelHarness::RunFromCommandLine(options.config, options.level, options.input, options.shots,
                                              options.shotsDir);
    }
  } else if (!options.shots.empty()) {
    InstallStartupScenes();
    code = RunSplashShots(options.config, options.shots, options.shotsDir);
  } else {
    // The first scene: the splash screen, and the render system that shows it.
    InstallStartupScenes();
    code = engine::Application::Run(options.config);
    if (code != 0 && !options.config.headless)
      std::fprintf(stderr, "rhythm-runner: the window did not open (see the error above)\n");
  }
  // The loop has ended: stop a network-time request still under way and join its worker
  // now, before the exit tears down libcurl and the statics it reads.
  TimeManager::Shutdown();
  return code;
}
