#pragma once
// A level played through the harness and drawn offscreen at a screen size, as the
// screenshots are: the tutorial over, tweens installed, GL shut down after each test.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/Tutorial.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"

namespace testing_support {

class DrawnLevelFixture {
 protected:
  HeadlessApp app{""};
  TempDir dir;
  // Call from SetUp (it asserts).
  void OpenScreen(int width, int height) {
    engine::Tweens::Install();
    Tutorial::SetIsOver(true);
    ASSERT_TRUE(UseOffscreenGL(width, height));
  }
  ~DrawnLevelFixture() { engine::RenderSystem::Shutdown(); }
};

}  // namespace testing_support
