// The runner's own effects as the shipped template draws them: the take-off and landing
// dust stay where they were kicked up and end hidden, the death burst shows where the
// runner died (again after a restart), and the jet pack is worn with flames that roar
// while held and idle when let go.
#include "RunnerFixture.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/effects/Effect.h"

namespace runner_test {
namespace {

struct Shown {
  bool visible = false;
  engine::Vector3 at;
};

Shown Look(const engine::Handle<engine::GameObject>& fx) {
  Shown s;
  engine::GameObject* g = fx.Get();
  if (!g) return s;
  auto* sprite = g->GetComponent<engine::SpriteBase>();
  s.visible = g->activeInHierarchy() && sprite && sprite->enabled() && sprite->spriteName() != "Empty";
  s.at = g->transform()->position();
  return s;
}

TEST_F(RunnerTest, TakeOffAndLandingDustStayWhereTheyWereKickedUpAndEndHidden) {
  PlayerController* p = RunnerOnFlatGround(300);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->JumpFX && p->JumpFX->GetComponent<Effect>());
  ASSERT_TRUE(p->LandFX && p->LandFX->GetComponent<Effect>());
  p->StartGame();
  app.Step(30);
  EXPECT_FALSE(Look(p->JumpFX).visible) << "nothing shows before a jump";
  const float takeOffX = Pos(p).x;
  Hold(true);
  app.Step();
  Hold(false);
  Shown puff = Look(p->JumpFX);
  EXPECT_TRUE(puff.visible);
  EXPECT_NEAR(puff.at.x, takeOffX - 0.23f, 0.3f) << "at the foot of the take-off";
  EXPECT_NEAR(puff.at.y, 2.05f, 0.1f) << "on the ground";
  app.Step(5);
  EXPECT_NEAR(Look(p->JumpFX).at.x, puff.at.x, 1e-3f) << "stays put while the runner flies on";
  app.Step(20);
  EXPECT_FALSE(Look(p->JumpFX).visible) << "hidden once its clip is over";

  // Down again: the landing dust where the runner came down.
  bool landed = false;
  for (int i = 0; i < 60 && !landed; ++i) {
    app.Step();
    landed = Look(p->LandFX).visible;
  }
  ASSERT_TRUE(landed);
  EXPECT_NEAR(Look(p->LandFX).at.x, Pos(p).x - 0.23f, 0.5f);
  EXPECT_NEAR(Look(p->LandFX).at.y, 2.05f, 0.1f);
  app.Step(30);
  EXPECT_FALSE(Look(p->LandFX).visible);
  EXPECT_TRUE(PlayerController::IsGame);
}

TEST_F(RunnerTest, TheDeathBurstShowsWhereTheRunnerDiedEachTime) {
  // A wall at x 20 stops the runner.
  std::vector<std::string> rows = {std::string(20, '.') + "##" + std::string(18, '.'), std::string(40, '#'),
                                   std::string(40, '#')};
  BuildGround(rows);
  PlayerController* p = SpawnRunner(5, 2);
  ASSERT_TRUE(p);
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life == 0 ? "first death" : "after a restart");
    p->StartGame();
    for (int i = 0; i < 300 && PlayerController::IsGame; ++i) app.Step();
    ASSERT_FALSE(PlayerController::IsGame);
    const engine::Vector3 died = Pos(p);
    app.Step();
    Shown burst = Look(p->DeathFX);
    EXPECT_TRUE(burst.visible);
    EXPECT_NEAR(burst.at.x, died.x, 0.05f);
    EXPECT_NEAR(burst.at.y, died.y, 0.05f);
    app.Step(60);
    EXPECT_FALSE(Look(p->DeathFX).visible) << "the burst ends";
    // What a restart does to the runner's effects.
    p->DeathFX->SetActive(false);
    p->transform()->SetPosition({5, 2.9f, 0});
    p->rigidbody2DComp->SetPosition({5, 2.9f});
    p->OnRestart();
    app.Step(5);
  }
}

TEST_F(RunnerTest, TheJetPackIsWornWithFlamesHighWhileHeldAndLowWhenLetGo) {
  PlayerController* p = RunnerOnFlatGround(400);
  ASSERT_TRUE(p);
  engine::GameObject* pack = p->_jectPack.Get();
  ASSERT_TRUE(pack);
  ASSERT_EQ(p->_fires.size(), 2u);
  p->StartGame();
  app.Step(5);
  EXPECT_FALSE(pack->activeInHierarchy()) << "no pack before the pick-up";
  PlayerController::IsFlyCharacter = true;
  app.Step(2);
  ASSERT_TRUE(pack->activeInHierarchy());
  auto* body = pack->GetComponent<engine::SpriteBase>();
  ASSERT_TRUE(body && body->enabled() && body->spriteName() == "JetPack");
  auto clips = [&] {
    std::string names;
    for (auto& f : p->_fires) {
      EXPECT_TRUE(f && f->gameObject()->activeInHierarchy() && f->sprite() && f->sprite()->enabled());
      names += f && f->CurrentClip() ? f->CurrentClip()->name + " " : std::string("none ");
    }
    return names;
  };
  Hold(true);
  app.Step(10);
  EXPECT_EQ(clips(), "JetPackFireHigh JetPackFireHigh ");
  EXPECT_GT(Vel(p).y, 0) << "it lifts";
  Hold(false);
  app.Step(3);
  EXPECT_EQ(clips(), "JetPackFireLow JetPackFireLow ");
  // The flames flicker rather than hold one frame.
  std::string first = p->_fires[0]->sprite()->spriteName();
  bool changed = false;
  for (int i = 0; i < 20 && !changed; ++i) {
    app.Step();
    changed = p->_fires[0]->sprite()->spriteName() != first;
  }
  EXPECT_TRUE(changed);
  PlayerController::IsFlyCharacter = false;
  app.Step(2);
  EXPECT_FALSE(pack->activeInHierarchy()) << "taken off with the pack's end";
}

}  // namespace
}  // namespace runner_test
