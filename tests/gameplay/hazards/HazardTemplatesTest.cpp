// The shipped hazard templates: they load, their deadly triggers are where the level
// author expects them and never on the Ground layer, and the runner dies on them.
#include <algorithm>

#include "HazardsFixture.h"
#include "engine/Input.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteBase.h"
#include "gameplay/objects/DangerousObject.h"
#include "gameplay/objects/FallingTile.h"
#include "gameplay/objects/Killer.h"
#include "gameplay/objects/LavaBurst.h"
#include "gameplay/objects/Spikes.h"

namespace hazards_test {
namespace {

// Gathers colliders from the children as well as the object itself, so a trigger nested deep in a
// template is checked too.
std::vector<engine::Collider2D*> Colliders(engine::GameObject* g) {
  return g->GetComponentsInChildren<engine::Collider2D>(true);
}

// Each template goes through the same trigger checks, and the deadly flag adds those on its
// Killer. The falling tile is listed as not deadly, so nothing is asked about a Killer there.
TEST_F(HazardsTest, EveryHazardTemplateLoadsWithItsTriggersOffTheGroundLayer) {
  struct Case {
    const char* path;
    bool deadly;
  };
  for (Case c : {Case{"Prefabs/Spikes", true}, Case{"Prefabs/DangerousObject", true},
                 Case{"Prefabs/FallingTile", false}, Case{"Prefabs/Killer", true}}) {
    SCOPED_TRACE(c.path);
    engine::GameObject* g = Place(c.path, {0, 0, 0});
    ASSERT_TRUE(g);
    int triggers = 0;
    for (engine::Collider2D* col : Colliders(g)) {
      // Solid colliders are skipped because they may belong on the Ground layer, as the falling
      // tile's own body does.
      if (!col->isTrigger()) continue;
      ++triggers;
      EXPECT_NE(col->gameObject()->layer(), LayerHelper::Ground) << col->gameObject()->name();
    }
    // Without this count, a template that had lost its triggers would pass the loop above with
    // nothing checked.
    EXPECT_GE(triggers, 1);
    if (c.deadly) {
      Killer* killer = g->GetComponentInChildren<Killer>();
      ASSERT_TRUE(killer);
      // Looks on the Killer's own object, not below it, so the trigger has to sit beside the
      // component that does the killing.
      auto* own = killer->GetComponent<engine::Collider2D>();
      ASSERT_TRUE(own);
      EXPECT_TRUE(own->isTrigger());
      EXPECT_EQ(killer->gameObject()->layer(), LayerHelper::LevelObjects);
    }
    // Removed at once, because the next template is placed at the same origin.
    engine::DestroyImmediate(g);
  }
}

TEST_F(HazardsTest, TheFallingTileStandsOnTheGroundLayerAndStartsAtRest) {
  engine::GameObject* g = Place("Prefabs/FallingTile", {5.5f, 1.5f, 0});
  ASSERT_TRUE(g);
  auto* tile = g->GetComponent<FallingTile>();
  // These references are filled in from the template. All four are checked here before the lines
  // below follow them.
  ASSERT_TRUE(tile && tile->_rigidbody && tile->_tile && tile->_surfaceSprite);
  EXPECT_EQ(tile->_tile->layer(), LayerHelper::Ground);
  EXPECT_EQ(tile->_rigidbody->bodyType(), engine::RigidbodyType2D::Static);
  int solid = 0;
  // Each match adds one. Only a collider that is solid and sits on the tile object itself counts,
  // so a solid one elsewhere in the template does not help reach the expected 1.
  for (engine::Collider2D* col : Colliders(g))
    solid += !col->isTrigger() && col->gameObject() == tile->_tile.Get();
  EXPECT_EQ(solid, 1);
  // Its surface light is shared by every tile and belongs to no other sprite.
  engine::GameObject* other = Place("Prefabs/FallingTile", {6.5f, 1.5f, 0});
  ASSERT_TRUE(other);
  auto* second = other->GetComponent<FallingTile>();
  // Checked first because two missing materials would compare equal and pass the sharing check
  // below.
  ASSERT_TRUE(tile->_surfaceBeatMaterial);
  EXPECT_EQ(tile->_surfaceBeatMaterial, second->_surfaceBeatMaterial);
  auto* body = tile->_tile->GetComponent<engine::SpriteBase>();
  ASSERT_TRUE(body);
  // If the body used the same material, a change made to the surface light would show on the body
  // as well.
  EXPECT_NE(body->collection()->material(), tile->_surfaceBeatMaterial);
}

TEST_F(HazardsTest, TheLavaStripRidesTheBackgroundAndEveryBurstEndsHidden) {
  engine::GameObject* background = Place("Background/PlanetBackground", {0, 0, 0});
  ASSERT_TRUE(background);
  LavaBurst* lava = background->GetComponentInChildren<LavaBurst>();
  ASSERT_TRUE(lava);
  // Makes sure the loop below has vents to look at.
  ASSERT_GT(lava->transform()->childCount(), 1u);
  for (engine::Transform* vent : lava->transform()->children()) {
    SCOPED_TRACE(vent->gameObject()->name());
    auto* animator = vent->gameObject()->GetComponent<engine::SpriteAnimator>();
    ASSERT_TRUE(animator);
    ASSERT_EQ(animator->clips.size(), 1u);
    // A clip that plays once and ends on the empty frame leaves nothing visible after a burst. A
    // looping clip would keep erupting.
    EXPECT_EQ(animator->clips[0].wrapMode, engine::SpriteClipWrap::Once);
    EXPECT_EQ(animator->clips[0].frames.back(), "LavaBurstNone");
    auto* sprite = vent->gameObject()->GetComponent<engine::SpriteBase>();
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->enabled()) << "hidden until it bursts";
    EXPECT_TRUE(Colliders(vent->gameObject()).empty()) << "decoration only";
  }
}

// The vents cannot hurt, so they must not look like the hazards on the track: small, dim and
// behind the near rocks, above the level's ground line (4 tiles up from the map's foot at -8).
TEST_F(HazardsTest, TheBackgroundVentsLookFarAwayFromThePlay) {
  engine::GameObject* background = Place("Background/PlanetBackground", {0, 0, 0});
  ASSERT_TRUE(background);
  LavaBurst* lava = background->GetComponentInChildren<LavaBurst>();
  // The near rocks serve as the depth reference for the vents.
  engine::Transform* rocks = background->transform()->Find("RocksLayer/Rocks0");
  ASSERT_TRUE(lava && rocks);
  for (engine::Transform* vent : lava->transform()->children()) {
    SCOPED_TRACE(vent->gameObject()->name());
    EXPECT_LT(vent->localScale().y, 0.7f) << "smaller than a hazard";
    // A larger z is farther away, since the cameras in these tests stand at z -10 and look towards
    // the level.
    EXPECT_GT(vent->position().z, rocks->position().z) << "behind the near rocks";
    // The map's foot at -8 plus 4 tiles puts the ground line at -4. One unit of margin means each
    // vent must be above -3.
    EXPECT_GT(vent->position().y, -4.0f + 1.0f) << "well above the ground line";
    auto* sprite = vent->gameObject()->GetComponent<engine::SpriteBase>();
    ASSERT_TRUE(sprite);
    EXPECT_LT(sprite->color().a, 0.9f) << "hazy";
    // The largest of the three channels is compared, so one bright channel is enough to fail.
    EXPECT_LT(std::max({sprite->color().r, sprite->color().g, sprite->color().b}), 0.9f) << "dim";
  }
}

TEST_F(HazardsTest, TheRunnerDiesOnSpikesAndOnASlidingBlock) {
  engine::Input::InjectMouseMove({-100, -100});  // off any UI
  struct Case {
    const char* path;
    engine::Vector3 at;  // ground top at y = 2, placed as the level author would
  };
  for (Case c : {Case{"Prefabs/Spikes", {30, 2, 0}}, Case{"Prefabs/DangerousObject", {30, 8, 0}}}) {
    SCOPED_TRACE(c.path);
    // Built anew for each case, since the end of the loop destroys it along with the runner and
    // the hazard.
    engine::GameObject* ground = BuildGround(GroundWithPits(80));
    engine::GameObject* hazard = Place(c.path, c.at);
    ASSERT_TRUE(hazard);
    engine::GameObject* g = Place("General/Character", {12, 2.9f, 0});
    ASSERT_TRUE(g);
    auto* p = g->GetComponent<PlayerController>();
    // The run's state is set by hand here instead of through LevelManager::Init. It has to be in
    // place before the runner is initialised and started.
    LevelManager::Player = p;
    LevelManager::PlayerTransform = g->transform();
    LevelManager::IsInitialized = true;
    p->Init();
    app.Step();
    p->StartGame();
    // Stops at the runner's death or after 150 steps. A runner that survives leaves IsGame true
    // and fails the next check.
    for (int i = 0; i < 150 && PlayerController::IsGame; ++i) app.Step();
    EXPECT_FALSE(PlayerController::IsGame) << "it killed the runner";
    // The hazard stands at x 30, so a death between 28 and 30.5 is tied to it, and one anywhere
    // else on the track fails.
    EXPECT_GT(g->transform()->position().x, 28);
    EXPECT_LT(g->transform()->position().x, 30.5f);
    // Everything from this case goes, and one step passes, so the second runner meets only its own
    // hazard.
    for (engine::GameObject* o : {g, hazard, ground}) engine::DestroyImmediate(o);
    app.Step();
  }
}

}  // namespace
}  // namespace hazards_test
