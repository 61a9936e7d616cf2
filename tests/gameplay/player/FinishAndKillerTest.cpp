// The runner meeting the level's finish line and killers.
#include "RunnerFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/objects/Finish.h"
#include "gameplay/objects/Killer.h"

namespace runner_test {
namespace {

engine::GameObject* Place(const char* templatePath, engine::Vector3 at) {
  auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
  EXPECT_TRUE(prefab) << templatePath;
  return prefab ? engine::Instantiate(*prefab, at) : nullptr;
}

TEST_F(RunnerTest, AKillerStopsTheRunOnlyWhileItIsOn) {
  BuildGround(Flat(100));
  ASSERT_TRUE(Place("Prefabs/Killer", {20, 3, 0}));
  PlayerController* p = SpawnRunner(19.5f, 2);  // already inside the trigger, not running
  ASSERT_TRUE(p);
  app.Step(10);
  EXPECT_TRUE(p->Character && p->Character->gameObject()->activeSelf()) << "before the start nothing happens";
  p->StartGame();
  app.Step(10);
  EXPECT_FALSE(PlayerController::IsGame) << "entering it once running kills";
  EXPECT_FALSE(p->Character->gameObject()->activeSelf());
  EXPECT_LT(Pos(p).x, 21.5f);
}

TEST_F(RunnerTest, AKillFloorCatchesAFallIntoAPit) {
  // Ground, a 6-tile pit at 20..26, ground again; the kill floor sits below the pit.
  std::vector<std::string> rows = {std::string(20, '#') + std::string(6, '.') + std::string(20, '#'),
                                   std::string(20, '#') + std::string(6, '.') + std::string(20, '#')};
  BuildGround(rows);
  engine::GameObject* floor = Place("Prefabs/Killer", {23, -3, 0});
  ASSERT_TRUE(floor);
  floor->GetComponent<engine::BoxCollider2D>()->SetSize({6, 1});
  PlayerController* p = SpawnRunner(5, 2);
  ASSERT_TRUE(p);
  p->StartGame();
  for (int i = 0; i < 300 && PlayerController::IsGame; ++i) app.Step();
  EXPECT_FALSE(PlayerController::IsGame);
  EXPECT_GT(Pos(p).x, 20);
  EXPECT_LT(Pos(p).y, 0) << "it died down in the pit, not against the far wall";
}

TEST_F(RunnerTest, TheFinishAppearsForTheRunnerAndNothingElse) {
  BuildGround(Flat(100));
  ASSERT_TRUE(Place("Prefabs/Finish", {30, 0, 0}));
  int appeared = 0;
  engine::Subscription s = Finish::Appear.Add([&] { ++appeared; });
  // A level object crossing the line is not the runner.
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->SetLayer(LayerHelper::LevelObjects);
  crate->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  crate->AddComponent<engine::BoxCollider2D>();
  crate->transform()->SetPosition({30, 5, 0});
  app.Step(5);
  EXPECT_EQ(appeared, 0);
  PlayerController* p = SpawnRunner(20, 2);
  ASSERT_TRUE(p);
  p->StartGame();
  for (int i = 0; i < 120 && appeared == 0; ++i) app.Step();
  EXPECT_GE(appeared, 1);
  // As the runner's box reaches the line; contacts begin a step or two after the overlap.
  EXPECT_GE(Pos(p).x, 30 - 0.5f - 0.4f);
  EXPECT_LE(Pos(p).x, 30 - 0.5f - 0.4f + 2 * 12.0f / 60);
  Finish::Appear.Remove(s);
}

TEST(KillerBeatTest, BeatShadeIsGreyWhenQuietAndWhiteWhenLoud) {
  EXPECT_FLOAT_EQ(Killer::BeatShade(0), 0.6f);
  EXPECT_FLOAT_EQ(Killer::BeatShade(0.8f), 0.8f);
  EXPECT_FLOAT_EQ(Killer::BeatShade(3), 1);
}

}  // namespace
}  // namespace runner_test
