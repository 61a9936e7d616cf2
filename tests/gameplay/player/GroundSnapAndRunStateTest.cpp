// The ground snap rule, and the run operations' effect on the runner's body and flags.
#include "RunnerFixture.h"
#include "engine/physics/Collision2D.h"

namespace runner_test {
namespace {

// Feeds the runner's collision callback hand-made contacts to see which height errors it corrects,
// then drives pause, restart and god mode through a started run. Each snap case pairs a height
// offset, gravity direction and layer with the expected outcome. The run tests read both the
// runner's own fields and the static flags on PlayerController.
struct SnapCase {
  const char* name;
  float offset;   // runner height relative to where it would stand
  bool reversed;  // hanging under the surface with reversed gravity
  int layer;
  bool snaps;
};
// GoogleTest finds this by its name and signature and uses it to describe the case in failure
// messages.
void PrintTo(const SnapCase& c, std::ostream* os) {
  *os << c.name << " (offset " << c.offset << (c.reversed ? ", reversed" : "") << ", layer " << c.layer
      << (c.snaps ? ", snaps)" : ", stays)");
}

class GroundSnapTest : public RunnerTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(GroundSnapTest, SmallSinksAndHoversAreCorrected) {
  const SnapCase& c = GetParam();
  // A block from y 0 to 2: its top at 2, its bottom at 0.
  engine::GameObject* ground = BuildGround(Flat(10), c.layer);
  // The pivot rests 0.9 from the surface: 2.9 on top, -0.9 underneath. "Sunk 0.1" therefore starts
  // at 2.8 and must end at 2.9, while the reversed case starts at -0.8 and must end at -0.9.
  float rest = c.reversed ? 0 - 0.9f : 2 + 0.9f;
  PlayerController* p = SpawnRunner(5, 0);
  ASSERT_TRUE(p);
  if (c.reversed) p->Gravity = -3.5f;
  p->transform()->SetPosition({5, rest + c.offset, 0});
  engine::Collision2D hit;
  hit.collider = ground->GetComponent<engine::ChainCollider2D>();
  // Called directly with no app step, so gravity and the contact solver can't move the runner and
  // any change in height is the callback's own.
  p->OnCollisionEnter2D(hit);
  float y = Pos(p).y;
  if (c.snaps)
    EXPECT_NEAR(y, rest, 1e-4f) << c.name;
  else
    EXPECT_NEAR(y, rest + c.offset, 1e-4f) << c.name;
}

// The cases bracket the correction from both sides: errors of 0.1 and 0.2 are corrected, 0.03 and
// 0.3 are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundSnapTest,
    ::testing::Values(SnapCase{"sunk 0.1", -0.1f, false, LayerHelper::Ground, true},
                      SnapCase{"hovering 0.2", 0.2f, false, LayerHelper::Ground, true},
                      SnapCase{"sunk 0.03: left alone", -0.03f, false, LayerHelper::Ground, false},
                      SnapCase{"sunk 0.3: left to the physics", -0.3f, false, LayerHelper::Ground, false},
                      SnapCase{"reversed, 0.1 into the underside", 0.1f, true, LayerHelper::Ground, true},
                      SnapCase{"not the ground layer", -0.1f, false, LayerHelper::NoJump, false}));

TEST_F(RunnerTest, PauseKeepsTheMotionAndResumeGivesItBack) {
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(5);
  Hold(true);
  app.Step();
  Hold(false);
  app.Step(3);
  engine::Vector2 v = Vel(p);
  // Guards the test itself: the pause has to land mid-rise, or keeping the motion would prove
  // little.
  ASSERT_GT(v.y, 3);
  p->SetPause(true);
  EXPECT_FALSE(PlayerController::IsGame);
  engine::Vector3 frozen = Pos(p);
  app.Step(30);
  EXPECT_FLOAT_EQ(Pos(p).x, frozen.x);
  EXPECT_FLOAT_EQ(Pos(p).y, frozen.y);
  p->SetPause(false);
  EXPECT_TRUE(PlayerController::IsGame);
  // Read before another step, since gravity would already have changed the speed.
  EXPECT_NEAR(Vel(p).y, v.y, 1e-3f) << "the jump goes on where it stopped";
  EXPECT_FLOAT_EQ(p->rigidbody2DComp->gravityScale(), 3.5f);
}

TEST_F(RunnerTest, RestartPutsGravityUprightAndClearsTheFlags) {
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  // Everything a run can alter is set away from its default first, so each check below can fail.
  p->StartGame();
  PlayerController::IsFlyCharacter = true;
  PlayerController::IsSlowMotion = true;
  p->jumpFactor = -1;
  p->Gravity = -3.5f;
  p->transform()->SetLocalScale({1, -1, 1});
  p->deathFrame = 1;
  p->OnRestart();
  EXPECT_FALSE(PlayerController::IsGame);
  EXPECT_FALSE(PlayerController::IsFlyCharacter);
  EXPECT_FALSE(PlayerController::IsSlowMotion);
  EXPECT_EQ(p->jumpFactor, 1);
  EXPECT_EQ(p->Gravity, 3.5f);
  EXPECT_EQ(p->transform()->localScale().y, 1);
  EXPECT_EQ(p->Speed, 0);
  EXPECT_EQ(p->deathFrame, 0);
  p->StartGame();
  EXPECT_EQ(p->Speed, p->OriginalSpeed) << "the next start runs at the base speed again";
}

TEST_F(RunnerTest, GodModeSurvivesAWall) {
  std::vector<std::string> rows = {std::string(20, '.') + "#" + std::string(19, '.'), std::string(40, '#'),
                                   std::string(40, '#')};
  BuildGround(rows);
  PlayerController* p = SpawnRunner(5, 2);
  ASSERT_TRUE(p);
  PlayerController::GodMode = true;
  p->StartGame();
  // The wall's face is about 73 steps away at 12 units per second, so the runner spends the
  // remaining steps pushing against it.
  app.Step(180);
  EXPECT_TRUE(PlayerController::IsGame);
  // Two blocked steps is the count that kills a runner without god mode.
  EXPECT_GE(p->deathFrame, 2);
  // The flag is static and outlives this runner.
  PlayerController::GodMode = false;
}

}  // namespace
}  // namespace runner_test
