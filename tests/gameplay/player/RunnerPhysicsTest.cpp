// The runner on fixture levels: speed, wall death, the jump, holding, the ground rays.
#include <cmath>
#include <cstdio>

#include "RunnerFixture.h"

namespace runner_test {
namespace {

struct Flight {
  float peak = 0;    // highest pivot height above the take-off height
  float length = 0;  // x run between take-off and touching down
  int frames = 0;
};

// One tap on flat ground, then no input until the runner is down again.
Flight MeasureJump(RunnerTest& t, testing_support::HeadlessApp& app, PlayerController* p) {
  (void)t;
  Flight f;
  float y0 = p->transform()->position().y, x0 = 0;
  engine::Input::InjectMouseButton(0, true, {-100, -100});
  bool up = false;
  for (int i = 0; i < 600; ++i) {
    app.Step();
    if (i == 0) engine::Input::InjectMouseButton(0, false, {-100, -100});
    engine::Vector3 pos = p->transform()->position();
    float vy = p->rigidbody2DComp->velocity().y;
    if (!up && vy > 1) {
      up = true;
      x0 = pos.x;
    }
    f.peak = std::max(f.peak, pos.y - y0);
    if (up && vy <= 0 && pos.y - y0 < 0.01f) {
      f.length = pos.x - x0;
      f.frames = i;
      break;
    }
  }
  return f;
}

TEST_F(RunnerTest, RunsAtTwelveUnitsPerSecondForAThousandUnitsWithoutDying) {
  PlayerController* p = RunnerOnFlatGround(1100);
  ASSERT_TRUE(p);
  app.Step(5);
  EXPECT_FALSE(PlayerController::IsGame);
  float idleX = Pos(p).x;
  app.Step(10);
  EXPECT_FLOAT_EQ(Pos(p).x, idleX) << "a runner that has not started stays put";

  p->StartGame();
  app.Step(2);
  float x0 = Pos(p).x;
  app.Step(60);
  EXPECT_NEAR(Pos(p).x - x0, 12.0f, 0.06f);
  int frames = 0;
  while (Pos(p).x < 1005 && frames < 6000) {
    app.Step();
    ++frames;
    ASSERT_TRUE(PlayerController::IsGame) << "died at x " << Pos(p).x;
  }
  EXPECT_GE(Pos(p).x, 1005);
  EXPECT_NEAR(Pos(p).y, 2.9f, 0.05f) << "the runner stays on the ground";
  EXPECT_EQ(p->deathFrame, 0);
}

TEST_F(RunnerTest, AWallKillsOnTheSecondBlockedStepNotTheFirst) {
  // Flat ground with a one-tile wall at x 20.
  std::vector<std::string> rows = {std::string(20, '.') + "#" + std::string(19, '.'), std::string(40, '#'),
                                   std::string(40, '#')};
  BuildGround(rows);
  PlayerController* p = SpawnRunner(5, 2);
  ASSERT_TRUE(p);
  p->StartGame();
  bool sawForgiven = false;
  int frames = 0;
  while (PlayerController::IsGame && frames++ < 600) {
    app.Step();
    if (PlayerController::IsGame && p->deathFrame == 1) sawForgiven = true;
  }
  EXPECT_FALSE(PlayerController::IsGame);
  EXPECT_TRUE(sawForgiven) << "the first blocked step is forgiven";
  EXPECT_EQ(p->deathFrame, 2);
  EXPECT_NEAR(Pos(p).x, 20 - 0.4f, 0.05f) << "stopped against the wall's face";
  EXPECT_EQ(p->rigidbody2DComp->bodyType(), engine::RigidbodyType2D::Static);
  EXPECT_FLOAT_EQ(p->Speed, 0);
}

TEST_F(RunnerTest, OneBlockedStepAloneDoesNotKill) {
  PlayerController* p = RunnerOnFlatGround(200);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(10);
  // As if a corner had stopped it for one step.
  p->rigidbody2DComp->SetVelocity({0, 0});
  app.Step();
  EXPECT_EQ(p->deathFrame, 1);
  app.Step(30);
  EXPECT_TRUE(PlayerController::IsGame);
  EXPECT_EQ(p->deathFrame, 0);
}

TEST_F(RunnerTest, AJumpHasTheChosenHeightAndLength) {
  PlayerController* p = RunnerOnFlatGround(200);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(10);
  Flight f = MeasureJump(*this, app, p);
  std::printf("jump: peak %.3f length %.3f frames %d\n", f.peak, f.length, f.frames);
  // Mass 1.5, world gravity -9.81, gravity scale 3.5, 1/60 s steps: impulse 26.5 gives
  // 17.7 u/s up, a 4.4-unit rise and 1 s in the air: two beats at 120 bpm, 12 units.
  EXPECT_NEAR(f.peak, 4.4f, 0.1f);
  EXPECT_NEAR(f.length, 12.0f, 0.3f);
  EXPECT_NEAR(f.frames, 60, 2);
  EXPECT_TRUE(PlayerController::IsGame);
}

TEST_F(RunnerTest, TheFirstStepOfAJumpLeavesTheGroundSnapWindow) {
  // The jump collider touches the ground as it is switched on, so its contact begins in the
  // take-off step; if that step rose less than 0.23 the snap would pull the runner back
  // down and the jump would die (a heavier runner or a shorter step does exactly that).
  PlayerController* p = RunnerOnFlatGround(100);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(10);
  float y0 = Pos(p).y;
  Hold(true);
  app.Step();
  Hold(false);
  EXPECT_GT(Pos(p).y - y0, 0.23f);
  app.Step();
  EXPECT_GT(Pos(p).y - y0, 0.46f);
}

TEST_F(RunnerTest, HoldingJumpsAgainAtEveryLanding) {
  PlayerController* p = RunnerOnFlatGround(300);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(5);
  Hold(true);
  int takeOffs = 0;
  bool rising = false;
  for (int i = 0; i < 180; ++i) {  // 3 s
    app.Step();
    bool nowRising = Vel(p).y > 3;
    if (nowRising && !rising) ++takeOffs;
    rising = nowRising;
  }
  Hold(false);
  EXPECT_GE(takeOffs, 3) << "about one jump per 0.77 s of holding";
  EXPECT_TRUE(PlayerController::IsGame);
}

TEST_F(RunnerTest, ATapInTheAirDoesNotJumpAgain) {
  PlayerController* p = RunnerOnFlatGround(200);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(5);
  Hold(true);
  app.Step();
  Hold(false);
  app.Step(12);  // well up, still rising
  ASSERT_GT(Pos(p).y, 3.5f);
  float vyBefore = Vel(p).y;
  Hold(true);
  app.Step();
  Hold(false);
  EXPECT_LT(Vel(p).y, vyBefore) << "no second impulse in the air";
}

// What lies under the runner decides whether a tap jumps.
struct SurfaceCase {
  const char* name;
  int layer;
  bool trigger;
  bool jumps;
};
void PrintTo(const SurfaceCase& c, std::ostream* os) {
  *os << c.name << " (layer " << c.layer << (c.trigger ? ", trigger" : "")
      << (c.jumps ? ", jumps)" : ", no jump)");
}

class SurfaceTest : public RunnerTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceTest, GroundRayDecidesTheJump) {
  const SurfaceCase& c = GetParam();
  engine::GameObject* g = BuildGround(Flat(100, 1), c.layer);
  if (c.trigger) {
    // A trigger outline on the ground layer over a surface the ray cannot see.
    g->GetComponent<engine::ChainCollider2D>()->SetIsTrigger(true);
    BuildGround(Flat(100, 1), LayerHelper::NoJump);
  }
  const float surface = 1.0f;
  PlayerController* p = SpawnRunner(5, surface);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(10);
  EXPECT_NEAR(Pos(p).y, surface + 0.9f, 0.05f) << c.name << ": stands on it";
  EXPECT_EQ(static_cast<bool>(p->_hit), c.layer == LayerHelper::Ground)
      << c.name << ": the ray sees only Ground";
  Hold(true);
  app.Step(2);
  Hold(false);
  app.Step(6);
  EXPECT_EQ(Pos(p).y > surface + 0.9f + 0.5f, c.jumps) << c.name;
  EXPECT_TRUE(PlayerController::IsGame) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceTest,
                         ::testing::Values(SurfaceCase{"ground", LayerHelper::Ground, false, true},
                                           SurfaceCase{"no-jump layer", LayerHelper::NoJump, false, false},
                                           SurfaceCase{"trigger on the ground layer", LayerHelper::Ground,
                                                       true, false}),
                         [](const auto& info) {
                           return std::string(info.param.layer == LayerHelper::NoJump ? "NoJump"
                                              : info.param.trigger                    ? "Trigger"
                                                                                      : "Ground");
                         });

TEST_F(RunnerTest, RaysFollowReversedGravity) {
  // A ceiling whose underside is at y 10; the runner hangs below it upside down.
  std::vector<std::string> rows = {std::string(100, '#'), std::string(100, '#')};
  engine::GameObject* ceiling = BuildGround(rows);
  ceiling->transform()->SetPosition({0, 10, 0});
  PlayerController* p = SpawnRunner(5, 10 - 1.8f);
  ASSERT_TRUE(p);
  p->jumpFactor = -1;
  p->Gravity = -3.5f;
  p->StartGame();
  app.Step(10);
  EXPECT_TRUE(p->_hit) << "the ground ray points up from y + 0.8";
  EXPECT_NEAR(Pos(p).y, 10 - 0.9f, 0.05f);
  Hold(true);
  app.Step();
  Hold(false);
  EXPECT_LT(Vel(p).y, -3) << "the jump impulse points down";
}

}  // namespace
}  // namespace runner_test
