// Falling tiles: the wait for the runner, the drop, the stop far below and the restart.
#include "HazardsFixture.h"
#include "engine/Input.h"
#include "gameplay/objects/FallingTile.h"

namespace hazards_test {
namespace {

using engine::RigidbodyType2D;

// Expects x at a column centre: column 20 spans x 20 to 21, so 20.5 fills that pit, and y 1.5 is
// the middle of the top ground row. Returns null when the template does not load or has no
// FallingTile, so callers assert on the result.
FallingTile* PlaceTile(float x) {
  engine::GameObject* g = Place("Prefabs/FallingTile", {x, 1.5f, 0});
  return g ? g->GetComponent<FallingTile>() : nullptr;
}

// Both halves are needed. A tile that has finished its fall is Static too, so only the position
// tells it from one that never dropped. The position is compared exactly, with z 0.1 as the rest
// offset.
bool Resting(FallingTile* t) {
  return t->_rigidbody->bodyType() == RigidbodyType2D::Static &&
         t->_tile->transform()->localPosition() == engine::Vector3(0, 0, 0.1f);
}

TEST_F(HazardsTest, ATileDropsOnlyOnceTheRunnerIsMoreThanItsFallDistancePast) {
  BuildGround(GroundWithPits(40, {20}));
  FallingTile* tile = PlaceTile(20.5f);
  ASSERT_TRUE(tile);
  engine::GameObject* runner = MakeProbe({20.5f, 2.5f, 0});
  app.Step(3);
  EXPECT_FALSE(tile->IsWaiting()) << "inside the trigger nothing happens yet";

  // Leaving the trigger is what starts the wait. At 21.2 the runner is 0.7 past 20.5, which is
  // short of 0.9, so the tile waits without dropping.
  MoveTo(runner, 21.2f);  // out of the trigger, 0.7 past the tile
  app.Step(3);
  EXPECT_TRUE(tile->IsWaiting());
  // 21.35 is 0.85 past the tile, still just inside the distance.
  MoveTo(runner, 21.35f);
  app.Step(5);
  EXPECT_TRUE(Resting(tile)) << "still within 0.9 of its x";

  MoveTo(runner, 21.4f);
  app.Step(2);
  EXPECT_EQ(tile->_rigidbody->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(tile->_rigidbody->gravityScale(), 2);
  EXPECT_FALSE(tile->IsWaiting());

  // It falls through the ground below it and stops once 50 units down.
  app.Step(30);
  EXPECT_LT(tile->_tile->transform()->localPosition().y, -1);
  app.Step(200);
  EXPECT_EQ(tile->_rigidbody->bodyType(), RigidbodyType2D::Static);
  // The depth is checked once a frame at best, so the tile may overshoot StopDepth a little. The
  // two checks allow up to one unit of that.
  EXPECT_LE(tile->_tile->transform()->localPosition().y, FallingTile::StopDepth);
  EXPECT_GT(tile->_tile->transform()->localPosition().y, FallingTile::StopDepth - 1);
}

TEST_F(HazardsTest, ARestartRestoresTilesAtOrAheadOfTheRunnerAndLeavesThoseBehindFallen) {
  BuildGround(GroundWithPits(40, {10, 20, 30}));
  FallingTile* behind = PlaceTile(10.5f);
  FallingTile* atRunner = PlaceTile(20.5f);
  FallingTile* ahead = PlaceTile(30.5f);
  ASSERT_TRUE(behind && atRunner && ahead);
  engine::GameObject* runner = MakeProbe({35, 10, 0});
  app.Step();
  // Making the bodies Dynamic by hand skips the trigger and the wait, so all three fall at once
  // wherever the runner is.
  for (FallingTile* t : {behind, atRunner, ahead}) t->_rigidbody->SetBodyType(RigidbodyType2D::Dynamic);
  app.Step(20);
  ASSERT_FALSE(Resting(behind) || Resting(atRunner) || Resting(ahead));

  // A checkpoint restart puts the runner at the checkpoint, then raises the event.
  MoveTo(runner, 20.5f);
  // The tiles react inside Raise, so the checks follow without a step. With the runner at 20.5,
  // the tile at 10.5 stays down and those at 20.5 and 30.5 return.
  LevelManager::Restart.Raise(true);
  EXPECT_FALSE(Resting(behind));
  EXPECT_LT(behind->_tile->transform()->localPosition().y, -0.5f);
  EXPECT_TRUE(Resting(atRunner)) << "a tile exactly at the runner's x counts as ahead";
  EXPECT_TRUE(Resting(ahead));
  app.Step(20);
  EXPECT_TRUE(Resting(atRunner)) << "restored tiles stay up";

  // From x 0 every tile lies ahead, so the one left fallen is now restored, its rotation included.
  MoveTo(runner, 0);
  LevelManager::Restart.Raise(false);
  EXPECT_TRUE(Resting(behind));
  EXPECT_EQ(behind->_tile->transform()->eulerAngles(), engine::Vector3(0, 0, 0));
}

TEST_F(HazardsTest, ARestoreWhileWaitingCancelsTheDrop) {
  BuildGround(GroundWithPits(40, {20}));
  FallingTile* tile = PlaceTile(20.5f);
  ASSERT_TRUE(tile);
  engine::GameObject* runner = MakeProbe({20.5f, 2.5f, 0});
  app.Step(3);
  MoveTo(runner, 21.2f);
  app.Step(3);
  ASSERT_TRUE(tile->IsWaiting());

  MoveTo(runner, 5);  // back to a checkpoint behind the tile
  LevelManager::Restart.Raise(true);
  EXPECT_FALSE(tile->IsWaiting());
  // 25 is 4.5 past the tile, far beyond 0.9, so a wait that had survived the restart would drop it
  // here.
  MoveTo(runner, 25);  // a teleport, not a pass through the trigger
  app.Step(10);
  EXPECT_TRUE(Resting(tile));
}

TEST_F(HazardsTest, TheRunnerCrossesARowOfFallingTilesThatDropBehindIt) {
  engine::Input::InjectMouseMove({-100, -100});  // off any UI
  BuildGround(GroundWithPits(60, {20, 21, 22}));
  engine::GameObject* floor = Place("Prefabs/Killer", {21.5f, -1, 0});
  ASSERT_TRUE(floor);
  // Three units wide around 21.5, it covers the pits from 20 to 23, so a runner that falls through
  // ends the run.
  floor->GetComponent<engine::BoxCollider2D>()->SetSize({3, 1});
  std::vector<FallingTile*> tiles = {PlaceTile(20.5f), PlaceTile(21.5f), PlaceTile(22.5f)};
  for (FallingTile* t : tiles) ASSERT_TRUE(t);

  engine::GameObject* g = Place("General/Character", {10, 2.9f, 0});
  ASSERT_TRUE(g);
  PlayerController* p = g->GetComponent<PlayerController>();
  ASSERT_TRUE(p);
  LevelManager::Player = p;
  LevelManager::PlayerTransform = g->transform();
  p->Init();
  p->StartGame();
  // The loop also ends on death or after 180 steps, so a stuck runner fails the checks below
  // instead of hanging the test.
  for (int i = 0; i < 180 && PlayerController::IsGame && g->transform()->position().x < 30; ++i) app.Step();
  EXPECT_TRUE(PlayerController::IsGame) << "the tiles held the runner up";
  EXPECT_GE(g->transform()->position().x, 30);
  EXPECT_NEAR(g->transform()->position().y, 2.9f, 0.2f);
  app.Step(30);
  for (FallingTile* t : tiles) EXPECT_LT(t->_tile->transform()->localPosition().y, -1) << "dropped behind it";
}

}  // namespace
}  // namespace hazards_test
