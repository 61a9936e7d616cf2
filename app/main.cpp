// rhythm-runner: parses the command line and runs the game's loop.
#include <cstdio>
#include <string>

#include "SplashScene.h"
#include "engine/Application.h"
#include "engine/Scene.h"

int main(int argc, char** argv) {
  engine::AppConfig config;
#ifdef RR_ASSETS_DIR
  config.assetsDir = RR_ASSETS_DIR;
#endif
  std::string error;
  if (!engine::Application::ParseArgs(argc, argv, config, error)) {
    std::fprintf(stderr, "rhythm-runner: %s\n", error.c_str());
    std::fprintf(stderr, "usage: rhythm-runner [--headless] [--frames N] [--data-dir DIR] [--input FILE] [--assets DIR]\n");
    return 2;
  }
  // The first scene: the splash screen, and the render system that shows it.
  RegisterSplashScene();
  return engine::Application::Run(config);
}
