// A level played and drawn on offscreen OpenGL, deaths and restarts included, leaves as
// many textures and meshes alive as its first run did: nothing the drawing makes per
// frame or per death (the death picture is replaced each time) piles up.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "harness/LevelHarness.h"
#include "support/TestSupport.h"

namespace {

struct Live {
  int64_t textures = 0;
  int64_t meshes = 0;
};

Live LiveNow() {
  return {engine::gfx::Texture::LiveCount(), engine::gfx::Mesh::LiveCount()};
}

class DrawnLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::RenderSystem::UseOffscreenGL(LevelHarness::kShotWidth, LevelHarness::kShotHeight))
      GTEST_SKIP() << "no OpenGL here (SDL_VIDEODRIVER=offscreen and Mesa are needed)";
    engine::RenderSystem::SetDrawing(true);
  }
  void TearDown() override { engine::RenderSystem::Shutdown(); }

  // With its stored track the run goes on for seconds of run time; without input the
  // runner dies early on.
  static RunOutcome Play(int level, bool withTrack, double seconds = 300) {
    LevelHarness::Options options;
    options.level = level;
    options.timeoutSeconds = seconds;
    if (withTrack) {
      std::string error;
      options.input.LoadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ".input",
                             error);
    }
    return LevelHarness::Play(options);
  }

  testing_support::HeadlessApp app_{""};
};

TEST_F(DrawnLevel, DeathsAndRestartsLeaveAsManyTexturesAndMeshesAsTheFirstRun) {
  // The first runs make what is made once: atlases, the level's meshes, a death picture.
  ASSERT_EQ(Play(1, false).end, RunOutcome::End::Died);
  ASSERT_EQ(Play(1, true, 12).end, RunOutcome::End::TimedOut);
  const Live start = LiveNow();
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Play(1, false).end, RunOutcome::End::Died);
  ASSERT_EQ(Play(1, true, 12).end, RunOutcome::End::TimedOut);
  const Live end = LiveNow();
  EXPECT_EQ(end.textures, start.textures);
  EXPECT_EQ(end.meshes, start.meshes);
}

}  // namespace
