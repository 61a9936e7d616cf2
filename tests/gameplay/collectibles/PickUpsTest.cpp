// Power-up pick-ups, trampolines and gravity reversers met by the running runner.
#include <cmath>

#include "CollectiblesFixture.h"
#include "engine/Renderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SimpleSprite.h"
#include "gameplay/effects/BeatLinesAnimation.h"
#include "gameplay/objects/AdditionalElements.h"
#include "gameplay/objects/PowerUp.h"

namespace collectibles_test {
namespace {

using PickUpTest = CollectiblesTest;

// Runs the runner into power-ups, gravity reversers and a trampoline, and checks what each does to
// the player, to the daily quest counters and to its own collider, and that a restart makes it
// usable again. The power-up test is driven by a table of PowerCase rows, each giving the player's
// state before and after one pick-up. Two tests at the end need no level: one calls the
// trampoline's code on a bare player, the other steps a single reverser to watch its arrow.
struct PowerCase {
  const char* templatePath;
  bool flyBefore, slowBefore;
  bool flyAfter, slowAfter;
  int jetPackQuests;
};

TEST_F(PickUpTest, PowerUpsSwitchTheirPowerAndHideUntilARestart) {
  // The two End rows begin with the power on, since switching it off would otherwise leave nothing
  // to see.
  const PowerCase cases[] = {
      {"Prefabs/JetPack", false, false, true, false, 1},
      {"Prefabs/JetPackEnd", true, false, false, false, 0},
      {"Prefabs/SkateBoard", false, false, false, true, 0},
      {"Prefabs/SkateBoardEnd", false, true, false, false, 0},
  };
  float x = 20;
  std::vector<engine::GameObject*> pickUps;
  for (const PowerCase& c : cases) {
    pickUps.push_back(Place(c.templatePath, {x, kGroundTop + 1.5f, 0}));
    ASSERT_TRUE(pickUps.back());
    x += 10;
  }
  Load();
  // Back to the first pick-up: the loop below walks the same positions, 20, 30, 40 and 50, in the
  // same order.
  x = 20;
  for (size_t i = 0; i < std::size(cases); ++i, x += 10) {
    const PowerCase& c = cases[i];
    SCOPED_TRACE(c.templatePath);
    // Stops three units short, so that the forced state lasts just over this pick-up.
    RunTo(x - 3);
    PlayerController::IsFlyCharacter = c.flyBefore;
    PlayerController::IsSlowMotion = c.slowBefore;
    // Speed and pitch are moved off their normal values so that the skateboard's reset of both can
    // be seen.
    player->Speed = 5;
    player->currentPitch = 0.5f;
    // All rows share one run and one quest counter, so each row checks the difference and not the
    // total.
    const int questsBefore = QuestSteps(QuestType::DailyJetPackFly);
    RunTo(x + 1);
    EXPECT_EQ(PlayerController::IsFlyCharacter, c.flyAfter);
    EXPECT_EQ(PlayerController::IsSlowMotion, c.slowAfter);
    EXPECT_EQ(QuestSteps(QuestType::DailyJetPackFly) - questsBefore, c.jetPackQuests);
    if (pickUps[i]->GetComponent<PowerUp>()->Type == PowerUpType::SkateBoard) {
      EXPECT_EQ(player->currentPitch, 1);
      EXPECT_EQ(player->Speed, player->OriginalSpeed);
    }
    EXPECT_FALSE(pickUps[i]->GetComponent<engine::Renderer>()->enabled());
    EXPECT_FALSE(pickUps[i]->GetComponent<engine::BoxCollider2D>()->enabled());
    // These flags are static and would carry over into the approach to the next pick-up; a runner
    // still flying could miss it.
    PlayerController::IsFlyCharacter = PlayerController::IsSlowMotion = false;
  }
  FullRestart();
  for (engine::GameObject* g : pickUps) {
    EXPECT_TRUE(g->GetComponent<engine::Renderer>()->enabled());
    EXPECT_TRUE(g->GetComponent<engine::BoxCollider2D>()->enabled());
  }
}

// A stand-in for the level's beat lines: each group has one coloured line.
BeatLinesAnimation* MakeBeatLines() {
  auto* root = engine::GameObject::Create("BeatLines");
  auto* lines = root->AddComponent<BeatLinesAnimation>();
  for (const char* name : {"Up", "Down"}) {
    auto* group = engine::GameObject::Create(name, root->transform());
    auto* line = engine::GameObject::Create("Line", group->transform());
    line->AddComponent<engine::SimpleSprite>();
    (std::string(name) == "Up" ? lines->up : lines->down) = group;
  }
  BeatLinesAnimation::instance = lines;
  return lines;
}

// Reads the group's first child, so it needs a group built as in MakeBeatLines, with a sprite on
// that child.
engine::Color LineColor(const engine::Handle<engine::GameObject>& group) {
  return group->transform()->GetChild(0)->GetComponent<engine::SimpleSprite>()->color();
}

TEST_F(PickUpTest, TwoGravityReversersTurnTheRunnerOverAndBack) {
  BeatLinesAnimation* lines = MakeBeatLines();
  engine::GameObject* first = Place("Prefabs/GravityReverser", {20, kRunnerY, 0});
  // Three units after the first, which leaves room to stop at 20.5 and look at the runner while it
  // is upside down.
  engine::GameObject* second = Place("Prefabs/GravityReverser", {23, kRunnerY, 0});
  ASSERT_TRUE(first && second);
  Load();
  const float gravity = player->Gravity;
  // Both groups are built alike, so the colour read from one also serves as the untouched value of
  // the other.
  const engine::Color white = LineColor(lines->down);

  RunTo(20.5f);
  EXPECT_EQ(player->jumpFactor, -1);
  EXPECT_EQ(player->Gravity, -gravity);
  EXPECT_LT(player->transform()->localScale().y, 0);
  EXPECT_EQ(player->transform()->localScale().z, 1);
  // The groups are crossed: turning over colours the down group, and turning back colours the up
  // group.
  engine::Color up = LineColor(lines->down);
  EXPECT_NEAR(up.r, 113 / 255.0f, 1e-4) << "\"up\" colours the down group";
  EXPECT_NEAR(up.a, 140 / 255.0f, 1e-4);
  EXPECT_EQ(LineColor(lines->up), white);
  EXPECT_FALSE(first->GetComponent<engine::BoxCollider2D>()->enabled()) << "once per pass";

  RunTo(23.5f);
  EXPECT_EQ(player->jumpFactor, 1);
  // Exact equality holds because changing a float's sign twice loses nothing.
  EXPECT_EQ(player->Gravity, gravity);
  EXPECT_GT(player->transform()->localScale().y, 0);
  engine::Color down = LineColor(lines->up);
  EXPECT_NEAR(down.g, 1.0f, 1e-4);
  EXPECT_NEAR(down.b, 23 / 255.0f, 1e-4);
  EXPECT_EQ(QuestSteps(QuestType::DailyGravityReverse), 2);

  RestartFromCheckpointAt(10);
  EXPECT_TRUE(first->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(second->GetComponent<engine::BoxCollider2D>()->enabled());
}

// The largest upward speed over the next frames: the take-off speed of a jump.
float TakeOffSpeed(testing_support::HeadlessApp& app, PlayerController* p, int frames) {
  // Starts from the present speed, so a jump that was set before the first step is counted too.
  // The maximum is kept because gravity slows the runner from the moment it leaves the ground.
  float best = p->rigidbody2DComp->velocity().y;
  for (int i = 0; i < frames; ++i) {
    app.Step();
    best = std::max(best, p->rigidbody2DComp->velocity().y);
  }
  return best;
}

TEST_F(PickUpTest, ATrampolineGivesOneJumpOfOnePointThreeTimesTheHeight) {
  engine::GameObject* pad = Place("Prefabs/Trampoline", {30, kGroundTop, 0});
  ASSERT_TRUE(pad);
  Load();
  const float height = player->JumpHeight;

  RunTo(10);
  player->Jumping(false);
  const float normal = TakeOffSpeed(app, player, 3);
  ASSERT_GT(normal, 1);
  // Waits for the runner to land and come close to the pad. A vertical speed of exactly 0 is read
  // as standing, and the cap of 120 frames keeps a runner that never lands from hanging the test.
  for (int i = 0; i < 120 && (player->rigidbody2DComp->velocity().y != 0 || RunnerX() < 27); ++i) app.Step();

  RunTo(29);
  // Ten frames instead of three, as the pad is still a unit ahead and the moment of contact is not
  // fixed.
  const float boosted = TakeOffSpeed(app, player, 10);
  // The ratio compares take-off speeds: a normal speed of 10 would need 13, give or take 0.2.
  EXPECT_NEAR(boosted / normal, 1.3f, 0.02f);
  EXPECT_EQ(player->JumpHeight, height) << "bit for bit";
  EXPECT_EQ(QuestSteps(QuestType::DailyLongJumps), 1);
  EXPECT_FALSE(pad->GetComponent<engine::BoxCollider2D>()->enabled());
  auto* animator = pad->GetComponent<engine::SpriteAnimator>();
  EXPECT_TRUE(animator->CurrentClip() && animator->CurrentClip()->name == "Bounce");

  // Land, then jump again: an ordinary jump.
  for (int i = 0; i < 240 && !(player->rigidbody2DComp->velocity().y == 0 && RunnerX() > 40); ++i) app.Step();
  player->Jumping(false);
  // Within one percent of the first jump, so nothing of the boost is left over.
  EXPECT_NEAR(TakeOffSpeed(app, player, 3), normal, 0.01f * normal);

  RestartFromCheckpointAt(20);
  EXPECT_TRUE(pad->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(animator->currentFrame(), 0);
}

TEST(TrampolineMathTest, TheJumpHeightIsRestoredExactly) {
  // 26.5 * 1.3 / 1.3 is not 26.5 in float; the trampoline must not drift the runner's jump.
  PlayerController p;
  p.JumpHeight = 26.5f;
  // The player has no game object or level here, so the test covers the arithmetic alone. The
  // comparison is exact because a tolerance would hide a tiny drift that adds up over many jumps.
  AdditionalElements::Trampoline(&p);
  EXPECT_EQ(p.JumpHeight, 26.5f);
}

TEST(GravityArrowTest, TheArrowBreathesBetweenItsBounds) {
  testing_support::HeadlessApp app{""};
  engine::RenderSystem::Install();
  auto prefab = engine::Resources::Load<engine::Prefab>("Prefabs/GravityReverser");
  ASSERT_TRUE(prefab);
  engine::GameObject* g = engine::Instantiate(*prefab, {0, 0, 0});
  auto* element = g->GetComponent<AdditionalElements>();
  // Called directly, as this test sets up no camera that could make the arrow visible.
  element->OnBecameVisible();
  // Both start outside the possible range, so the first counted frame replaces them.
  float lo = 10, hi = 0;
  bool shrank = false, grew = false;
  for (int i = 0; i < 600; ++i) {
    // Read before the step, so that comparing it with the value afterwards catches the frame in
    // which the direction flips.
    const bool was = element->_scale;
    app.Step();
    const float s = element->_arrowSprite->scale().x;
    // The first two seconds or so are left out, so that the bounds are measured once the arrow has
    // settled into its rhythm.
    if (i > 120) lo = std::min(lo, s), hi = std::max(hi, s);
    shrank |= !was && element->_scale;
    grew |= was && !element->_scale;
  }
  EXPECT_TRUE(shrank && grew);
  EXPECT_NEAR(lo, 0.85f, 0.02f);
  EXPECT_NEAR(hi, 1.15f, 0.02f);
}

}  // namespace
}  // namespace collectibles_test
