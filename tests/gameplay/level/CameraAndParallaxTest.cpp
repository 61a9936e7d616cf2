// The follow camera's height rules, and the parallax drift and wrap.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/camera/CameraMovement.h"
#include "gameplay/camera/Grid.h"
#include "gameplay/camera/Parallax.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "support/TestSupport.h"

namespace {

// Checks the camera and parallax code by calling its pure calculations with tables of numbers, and
// by stepping a headless app and reading positions back. The stepped tests are steered by two
// static flags, LevelManager::IsInitialized and PlayerController::IsGame, together with statics
// such as LevelManager::PlayerTransform and LevelManager::Camera. These have to be set before the
// step or event that reads them. The flags outlive a single test, so each test that raises one
// leaves it lowered again.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner = engine::GameObject::Create("Runner");
    LevelManager::PlayerTransform = runner->transform();
    camera = engine::GameObject::Create("Camera")->AddComponent<CameraMovement>();
  }
  void TearDown() override {
    LevelManager::IsInitialized = false;
    PlayerController::IsGame = false;
  }
  testing_support::HeadlessApp app{""};
  engine::GameObject* runner = nullptr;
  CameraMovement* camera = nullptr;
};

// Heights of 1 and below give 0, while 1.01 passes through unchanged, so the low end is a jump and
// not a clamp. The idle cap does not act on everything above it either: 6 stays 6, but 7 drops to
// 5.5.
TEST(CameraTargetTest, HeightTargetTable) {
  struct Case {
    float py;
    bool running;
    float target;
  } cases[] = {
      {7, true, 6.5f}, {7, false, 5.5f}, {6, true, 6},  {6, false, 6},        {6.5f, true, 6.5f},
      {1, true, 0},    {0.5f, false, 0}, {-3, true, 0}, {1.01f, true, 1.01f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraMovement::TargetHeight(c.py, c.running), c.target)
        << c.py << (c.running ? " running" : " idle");
}

TEST_F(CameraTest, FollowsXExactlyAndEasesTheHeight) {
  LevelManager::IsInitialized = true;
  PlayerController::IsGame = true;
  runner->transform()->SetPosition({40, 4, 0});
  app.Step();
  engine::Vector3 p = camera->transform()->position();
  EXPECT_FLOAT_EQ(p.x, 40);
  EXPECT_FLOAT_EQ(p.z, -10);
  // One frame moves a share 3 x dt of the way from 0 to 4.
  EXPECT_NEAR(p.y, 4 * 3 * engine::Time::deltaTime(), 1e-4f);
  // At 60 steps a second each step closes 5% of the gap, so after 300 steps the rest of the 4
  // units is far below the tolerance.
  app.Step(300);
  EXPECT_NEAR(camera->transform()->position().y, 4, 1e-3f);
  runner->transform()->SetPosition({50, 9, 0});
  app.Step(600);
  EXPECT_NEAR(camera->transform()->position().y, 6.5f, 1e-3f) << "capped while running";
  // The runner stays at height 9, so only the flag changes the target. The camera still has to
  // follow, because the level remains initialised.
  PlayerController::IsGame = false;
  app.Step(600);
  EXPECT_NEAR(camera->transform()->position().y, 5.5f, 1e-3f)
      << "capped lower before a start or after a death";
}

TEST_F(CameraTest, StaysStillWhileNoLevelIsInitialised) {
  camera->transform()->SetPosition({1, 2, -10});
  runner->transform()->SetPosition({40, 4, 0});
  app.Step(10);
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 1);
  EXPECT_FLOAT_EQ(camera->transform()->position().y, 2);
  camera->SetEnabled(true);
  LevelManager::IsInitialized = true;
  // No step runs between raising the flag and switching the component off. The runner is at x 40,
  // so a single update would show at once.
  camera->SetEnabled(false);
  app.Step(10);
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 1) << "switched off, it leaves the camera alone";
}

// The period is 37.808. From -60 one move gives -22.192, which is still too far behind, and the
// second gives 15.616.
TEST(ParallaxWrapTest, ChildrenWrapByWholePeriods) {
  testing_support::HeadlessApp app{""};
  engine::GameObject* layer = engine::GameObject::Create("Layer");
  struct Case {
    float x;
    float expected;
  } cases[] = {
      {-60, 15.616f},   // 60 behind: moved forward twice
      {-50, -12.192f},  // 50 behind: once
      {25, 25 - 37.808f},
      {10, 10},
  };
  // Children are created in table order, because the check below pairs GetChild(i) with cases[i].
  for (const Case& c : cases)
    engine::GameObject::Create("Child", layer->transform())->transform()->SetPosition({c.x, 0, 0});
  Parallax* parallax = layer->AddComponent<Parallax>();
  parallax->WrapChildren(0);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NEAR(layer->transform()->GetChild(static_cast<int>(i))->position().x, cases[i].expected, 1e-3f)
        << cases[i].x;
}

TEST(ParallaxDriftTest, DriftsAtItsOwnSpeedDuringARun) {
  testing_support::HeadlessApp app{""};
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  LevelManager::Camera = cam->AddComponent<engine::Camera>();
  engine::GameObject* layer = engine::GameObject::Create("Layer");
  layer->transform()->SetPosition({3, 1, 0});
  Parallax* parallax = layer->AddComponent<Parallax>();
  parallax->Speed = 2;
  cam->transform()->SetPosition({100, 0, -10});
  // Raised by hand in place of a real load. The camera must already be registered and stand at x
  // 100, as the layer's own x of 3 is added to it.
  LevelManager::OnLoaded.Raise();
  EXPECT_FLOAT_EQ(layer->transform()->position().x, 103) << "placed relative to the camera once loaded";
  LevelManager::IsInitialized = true;
  // No runner: vx reads 0, so the layer moves at Speed - 12 per second.
  PlayerController::IsGame = true;
  // Sixty steps are one second, so the layer goes from 103 to 93. One step is about 0.17 units, so
  // a drift one frame off would miss the tolerance.
  app.Step(60);
  EXPECT_NEAR(layer->transform()->position().x, 103 + (2 - 12) * 1.0f, 0.05f);
  PlayerController::IsGame = false;
  cam->transform()->SetPosition({100, 3, -10});
  app.Step();
  EXPECT_NEAR(layer->transform()->position().y, 1 + 3, 1e-4f) << "rises with the camera";
  cam->transform()->SetPosition({100, -3, -10});
  app.Step();
  EXPECT_NEAR(layer->transform()->position().y, 1, 1e-4f) << "never sinks below its own height";
  LevelManager::IsInitialized = false;
}

TEST(GridTest, BeatLinesEveryBeatWithEveryFourthGreen) {
  Grid grid;
  // The lines fall at -20, -14, -8, -2 and 4, and the green one is the second.
  grid.X = 13;  // lines up to x -20 + 24
  auto lines = grid.BeatLines();
  ASSERT_EQ(lines.size(), 5u);  // speed 14 at 140 bpm: 6 units a beat
  EXPECT_FLOAT_EQ(lines[1].x, -14);
  EXPECT_TRUE(lines[1].green);
  EXPECT_FALSE(lines[0].green);
  EXPECT_FALSE(lines[2].green);
  // Zero speed makes the spacing zero, which could never reach the limit, so the result must be an
  // empty list.
  grid.speed = 0;
  EXPECT_TRUE(grid.BeatLines().empty());
}

}  // namespace
