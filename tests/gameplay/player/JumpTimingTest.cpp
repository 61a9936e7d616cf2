// Jump timing against the music: a held run takes off again exactly one beat pair after
// each take-off, a tap always jumps however short, and resting jitter never refuses it.
#include <cstdio>
#include <vector>

#include "RunnerFixture.h"

namespace runner_test {
namespace {

// The frames (counted from the first step after the call) on which the runner took off:
// its vertical speed went from at most a walk to a jump's.
struct TakeOffs {
  std::vector<int> frames;
  float lastVy = 0;
  void Watch(PlayerController* p, int frame) {
    float vy = p->rigidbody2DComp->velocity().y * p->jumpFactor;
    if (vy > 10 && lastVy < 10) frames.push_back(frame);
    lastVy = vy;
  }
};

struct HoldCase {
  const char* name;
  bool reversed;
};

class HeldRunTest : public RunnerTest, public ::testing::WithParamInterface<HoldCase> {};

// One jump is 60 steps in the air, so a held run must take off every 60 frames; a late
// read of the ground ray made it 61, and the run fell a frame further behind each jump.
TEST_P(HeldRunTest, TakesOffEverySixtyFramesForTwentyJumps) {
  const HoldCase& c = GetParam();
  PlayerController* p = nullptr;
  if (c.reversed) {
    engine::GameObject* ceiling = BuildGround(Flat(320));
    ceiling->transform()->SetPosition({0, 10, 0});
    p = SpawnRunner(5, 10 - 1.8f);
    ASSERT_TRUE(p);
    p->jumpFactor = -1;
    p->Gravity = -3.5f;
  } else {
    p = RunnerOnFlatGround(320);
    ASSERT_TRUE(p);
  }
  p->StartGame();
  app.Step(10);
  TakeOffs t;
  Hold(true);
  for (int i = 0; i < 20 * 60 + 30; ++i) {
    app.Step();
    t.Watch(p, i);
  }
  Hold(false);
  ASSERT_TRUE(PlayerController::IsGame) << c.name;
  ASSERT_GE(t.frames.size(), 20u) << c.name;
  EXPECT_EQ(t.frames[0], 0) << c.name << ": the press jumps on its own frame";
  for (size_t k = 1; k < t.frames.size(); ++k)
    EXPECT_EQ(t.frames[k] - t.frames[k - 1], 60) << c.name << ": jump " << k;
}

INSTANTIATE_TEST_SUITE_P(Gravity, HeldRunTest,
                         ::testing::Values(HoldCase{"upright", false}, HoldCase{"reversed", true}),
                         [](const auto& info) {
                           return std::string(info.param.reversed ? "Reversed" : "Upright");
                         });

// How a tap reaches the runner: both edges before one step, or down for one step only.
struct TapCase {
  const char* name;
  bool sameFrame;
};

class TapTest : public RunnerTest, public ::testing::WithParamInterface<TapCase> {
 protected:
  void Tap() {
    Hold(true);
    if (GetParam().sameFrame) Hold(false);
    app.Step();
    if (!GetParam().sameFrame) Hold(false);
  }
};

// Every tap on the ground jumps on its own step, after any time standing: the standing
// runner's small upward jitter from the contact solver must not refuse it.
TEST_P(TapTest, EveryTapOnTheGroundJumpsOnItsStep) {
  PlayerController* p = RunnerOnFlatGround(2000);
  ASSERT_TRUE(p);
  p->StartGame();
  app.Step(10);
  int jumped = 0, refused = 0, jitterFrames = 0, standingFrames = 0;
  for (int wait = 1; wait <= 90; ++wait) {
    // Down again, then stand `wait` steps (each a different phase of the jitter).
    int guard = 0;
    while (!p->_hit && guard++ < 200) app.Step();
    for (int i = 0; i < wait; ++i) {
      app.Step();
      ++standingFrames;
      if (Vel(p).y > 0) ++jitterFrames;
    }
    Tap();
    if (Vel(p).y > 10)
      ++jumped;
    else
      ++refused;
    app.Step(5);
  }
  std::printf("%s: %d standing steps, %d with an upward speed\n", GetParam().name, standingFrames,
              jitterFrames);
  EXPECT_EQ(refused, 0) << GetParam().name;
  EXPECT_EQ(jumped, 90) << GetParam().name;
  EXPECT_TRUE(PlayerController::IsGame);
}

// A tap just before a landing waits for the ground; one too early does not jump at all,
// and a tap in the air never jumps in the air.
TEST_P(TapTest, ATapShortlyBeforeALandingJumpsOnIt) {
  struct Case {
    int before;  // steps before the landing step
    bool jumps;
  };
  PlayerController* p = RunnerOnFlatGround(1000);
  ASSERT_TRUE(p);
  p->StartGame();
  for (Case c : {Case{1, true}, Case{3, true}, Case{5, true}, Case{12, false}, Case{30, false}}) {
    for (int guard = 0; !p->_hit && guard < 200; ++guard) app.Step();
    app.Step(10);
    ASSERT_TRUE(p->_hit);
    Tap();  // the first jump: 60 steps in the air, landing on the 60th
    ASSERT_GT(Vel(p).y, 10);
    app.Step(59 - c.before);
    Tap();
    EXPECT_LT(Vel(p).y, 0) << GetParam().name << " " << c.before << ": no jump in the air";
    TakeOffs t;
    for (int i = 0; i < 10; ++i) {
      app.Step();
      t.Watch(p, i);
    }
    EXPECT_EQ(!t.frames.empty(), c.jumps) << GetParam().name << " " << c.before << " steps early";
  }
}

// The start button's tap starts the run during a frame's updates: that press is not also a
// jump, even though it is still this frame's press when the runner looks.
class StartsTheRun : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "StartsTheRun"; }
  PlayerController* runner = nullptr;
  void Update() override {
    if (runner && engine::Input::GetMouseButtonDown(0) && !PlayerController::IsGame) runner->StartGame();
  }
};

TEST_F(RunnerTest, TheTapThatStartsTheRunIsNotAJump) {
  // Created before the runner, so it updates first: the runner then sees a run under way
  // and a press of this very frame.
  auto* button = engine::GameObject::Create("StartButton")->AddComponent<StartsTheRun>();
  PlayerController* p = RunnerOnFlatGround(200);
  ASSERT_TRUE(p);
  button->runner = p;
  app.Step(5);
  Hold(true);
  Hold(false);
  app.Step();
  ASSERT_TRUE(PlayerController::IsGame);
  TakeOffs t;
  for (int i = 0; i < 30; ++i) {
    app.Step();
    t.Watch(p, i);
  }
  EXPECT_TRUE(t.frames.empty()) << "jumped on frame " << t.frames[0];
}

INSTANTIATE_TEST_SUITE_P(Taps, TapTest,
                         ::testing::Values(TapCase{"released in the same frame", true},
                                           TapCase{"down for one step", false}),
                         [](const auto& info) {
                           return std::string(info.param.sameFrame ? "SameFrame" : "OneStep");
                         });

}  // namespace
}  // namespace runner_test
