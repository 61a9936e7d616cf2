// The sliding block: its travel from the ground below, its phase on the runner's
// approach, the swing, and the restart.
#include "HazardsFixture.h"
#include "gameplay/objects/DangerousObject.h"

namespace hazards_test {
namespace {

constexpr float kRunStep = 12.0f / 60;  // the runner's default speed, per frame

class DangerousObjectTest : public HazardsTest {
 protected:
  void SetUp() override {
    HazardsTest::SetUp();
    BuildGround(GroundWithPits(120));  // top at y = 2
    runner = engine::GameObject::Create("Runner");
    player = runner->AddComponent<PlayerController>();
    LevelManager::Player = player;
    LevelManager::PlayerTransform = runner->transform();
    LevelManager::IsInitialized = true;
  }

  // Ground top 2 + clearance 1.6 + travel 2.
  DangerousObject* PlaceBlock(float x, engine::Transform* parent = nullptr) {
    engine::GameObject* g = Place("Prefabs/DangerousObject", {x, 5.6f, 0}, parent);
    return g ? g->GetComponent<DangerousObject>() : nullptr;
  }

  float BlockY(DangerousObject* d) const { return d->transform()->position().y; }

  // Moves the runner one frame's run, then runs the frame.
  void RunFrame() {
    engine::Vector3 p = runner->transform()->position();
    runner->transform()->SetPosition({p.x + kRunStep, p.y, 0});
    app.Step();
  }

  engine::GameObject* runner = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(DangerousObjectTest, ItIsAtTheBottomOfItsTravelJustAsTheRunnerReachesIt) {
  // Frames of approach: each start distance folds onto the swing differently (from
  // 17 units the block turns seven times on the way).
  for (int frames : {85, 150, 93, 61, 37}) {
    SCOPED_TRACE(frames);
    DangerousObject* block = PlaceBlock(60);
    ASSERT_TRUE(block);
    runner->transform()->SetPosition({60 - frames * kRunStep, 2.9f, 0});
    PlayerController::IsGame = true;
    app.Step();
    ASSERT_NEAR(block->slideEndPoint, 2, 1e-3f) << "1.6 above the ground found below";
    const float top = block->startY;
    EXPECT_FLOAT_EQ(top, 5.6f);

    for (int i = 1; i < frames; ++i) {
      RunFrame();
      const float y = BlockY(block);
      ASSERT_GE(y, top - 2 - 1e-4f);
      ASSERT_LE(y, top + 1e-4f);
      if (frames * kRunStep - i * kRunStep > DangerousObject::ActiveDistance + 0.01f) {
        ASSERT_FLOAT_EQ(y, top) << "idle while the runner is far";
      }
    }
    RunFrame();
    EXPECT_NEAR(runner->transform()->position().x, 60, 1e-3f);
    EXPECT_NEAR(BlockY(block), top - 2, 0.02f);

    PlayerController::IsGame = false;
    engine::DestroyImmediate(block->gameObject());
  }
}

TEST_F(DangerousObjectTest, ItStaysStillWhileTheRunIsNotOn) {
  DangerousObject* block = PlaceBlock(20);
  ASSERT_TRUE(block);
  runner->transform()->SetPosition({15, 2.9f, 0});
  app.Step(5);
  EXPECT_FALSE(block->isRewind);
  EXPECT_FLOAT_EQ(BlockY(block), 5.6f);
}

TEST_F(DangerousObjectTest, ARestartPutsItBackAtTheTopInWorldSpaceAndPhasesItAgain) {
  // Level templates sit at (-19, -8): the top is a world height, not a local one.
  engine::GameObject* root = engine::GameObject::Create("Level");
  root->transform()->SetPosition({-19, -8, 0});
  DangerousObject* block = PlaceBlock(40, root->transform());
  ASSERT_TRUE(block);
  ASSERT_FLOAT_EQ(BlockY(block), 5.6f);
  runner->transform()->SetPosition({30, 2.9f, 0});
  PlayerController::IsGame = true;
  for (int i = 0; i < 7; ++i) RunFrame();
  ASSERT_TRUE(block->isRewind);
  ASSERT_NE(BlockY(block), 5.6f);

  PlayerController::IsGame = false;
  runner->transform()->SetPosition({10, 2.9f, 0});
  LevelManager::Restart.Raise(true);
  EXPECT_FLOAT_EQ(BlockY(block), 5.6f);
  EXPECT_FALSE(block->isRewind);
  EXPECT_FALSE(block->forwardMotion);

  PlayerController::IsGame = true;
  RunFrame();
  EXPECT_FLOAT_EQ(BlockY(block), 5.6f) << "out of range: it waits";
  runner->transform()->SetPosition({30, 2.9f, 0});
  RunFrame();
  EXPECT_TRUE(block->isRewind);
}

TEST_F(DangerousObjectTest, WithNothingBelowItSwingsOverItsDefaultTravel) {
  engine::GameObject* g = Place("Prefabs/DangerousObject", {200, 5.6f, 0});  // past the ground's end
  ASSERT_TRUE(g);
  app.Step();
  EXPECT_FLOAT_EQ(g->GetComponent<DangerousObject>()->slideEndPoint, DangerousObject::DefaultTravel);
}

}  // namespace
}  // namespace hazards_test
