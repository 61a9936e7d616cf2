#pragma once
// The death screenshot for sharing: the level, percent, attempts and stars over an image
// of the screen. The caller owns the image.
#include <memory>

#include "engine/gfx/Texture.h"

class ScreenshotManager {
 public:
  // A screen-sized 24-bit RGB image. With no screen camera to render (headless, or before
  // the overlay view exists) the image is blank; it is never null for a positive size.
  static std::shared_ptr<engine::gfx::Texture> MakeScreenshot(int percent, int attempts, int stars,
                                                              int levelNumber);
  // How many were made this process (diagnostics and tests).
  static int MadeCount();
};
