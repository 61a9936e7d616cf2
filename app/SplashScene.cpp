/*
 * Runs the game headless from its first scene and saves a picture as each requested time comes up.
 * The folder is made first, so a bad path fails before the engine starts. After that, times is
 * walked once in step with the frames, which is why it must be sorted.
 */
#include "SplashScene.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/render/RenderSystem.h"

int RunSplashShots(engine::AppConfig config, const std::vector<double>& times, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir.empty() ? "." : dir, ec);
  if (ec) {
    std::fprintf(stderr, "rhythm-runner: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
    return 2;
  }
  config.headless = true;
  config.frames = -1;
  // The offscreen device must exist before the splash's first frame draws.
  engine::RenderSystem::SetDrawing(true);
  if (!engine::Application::Init(config)) {
    std::fprintf(stderr, "rhythm-runner: the application did not start\n");
    return 2;
  }
  if (!engine::RenderSystem::UseOffscreenGL(config.width, config.height)) {
    std::fprintf(stderr, "rhythm-runner: screenshots need OpenGL, and there is none\n");
    engine::Application::Shutdown();
    return 2;
  }
  size_t taken = 0, next = 0;
  int64_t frames = 0;
  while (next < times.size() && engine::Application::Step()) {
    // Headless frames are a fixed 1/60 s; counting them keeps the times exact.
    const double clock = static_cast<double>(++frames) / 60.0;
    // Several times can fall on one frame: 0.51 and 0.515 are both taken at frame 31 (0.5167 s).
    // The small slack absorbs rounding in the division.
    for (; next < times.size() && clock + 1e-9 >= times[next]; ++next) {
      char name[64];
      std::snprintf(name, sizeof name, "splash-%g.png", times[next]);
      const std::string path = (std::filesystem::path(dir.empty() ? "." : dir) / name).string();
      if (engine::RenderSystem::Screenshot(path)) {
        std::printf("shot: %s\n", path.c_str());
        ++taken;
      } else {
        std::fprintf(stderr, "rhythm-runner: could not write the screenshot %s\n", path.c_str());
      }
    }
  }
  std::fflush(stdout);
  engine::RenderSystem::Shutdown();
  engine::Application::Shutdown();
  // A failed write still moves next on but not taken, so one lost picture, or a loop that ended
  // early, gives 2.
  return taken == times.size() ? 0 : 2;
}
