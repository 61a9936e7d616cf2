/*
 * Logs the run's figures, counts the request and creates an RGB24 texture of the screen's size.
 */
#include "services/ScreenshotManager.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"

namespace {
int made = 0;
}

std::shared_ptr<engine::gfx::Texture> ScreenshotManager::MakeScreenshot(int percent, int attempts, int stars,
                                                                        int levelNumber) {
  ++made;
  engine::Log::Info(engine::Str("[ScreenshotManager] level ", levelNumber, ", ", percent, "%, attempt ",
                                attempts, ", stars ", stars));
  // At least one pixel each way: a screen reported as 0 by 0 gives a 1 by 1 texture.
  const int w = std::max(1, engine::Screen::width());
  const int h = std::max(1, engine::Screen::height());
  return engine::gfx::Texture::Create(w, h, engine::gfx::TextureFormat::RGB24);
}

int ScreenshotManager::MadeCount() {
  return made;
}
