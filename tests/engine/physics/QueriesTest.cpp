// Ray casts, point overlaps, exact bounds and colliders that follow their transform.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"
#include "engine/Layers.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using physics_test::MakeBox;

class QueriesTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app;
};

TEST_F(QueriesTest, RaycastsFindTheNearestHitThroughMasksAndTriggers) {
  // Boxes are placed by their centre, so the ray from the origin meets the left faces: Near at 2 -
  // 0.5 = 1.5, Trigger at 3.5 and Far at 5.5.
  MakeBox("Near", {2, 0, 0}, {1, 1}, 8);
  GameObject* trigger = MakeBox("Trigger", {4, 0, 0}, {1, 1}, 10);
  trigger->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  MakeBox("Far", {6, 0, 0}, {1, 1}, 8);
  // Its left face at 0.75 is the closest of all, so it would win any cast whose mask let layer 2
  // through.
  MakeBox("Ignored", {1, 0, 0}, {0.5f, 0.5f}, 2);  // "Ignore Raycast" layer

  struct Case {
    const char* what;
    float distance;
    // Bit n stands for layer n, so 1 << 10 selects the trigger's layer alone.
    int mask;
    bool hitTriggers;
    const char* expected;  // null: no hit
    float hitX;
  };
  const Case cases[] = {
      {"default mask skips layer 2", Physics2D::Infinity, Physics2D::DefaultRaycastLayers, true, "Near",
       1.5f},
      {"every layer", Physics2D::Infinity, Physics2D::AllLayers, true, "Ignored", 0.75f},
      {"triggers are hit", Physics2D::Infinity, 1 << 10, true, "Trigger", 3.5f},
      {"unless queries skip them", Physics2D::Infinity, 1 << 10, false, nullptr, 0},
      {"the near box is masked out", Physics2D::Infinity, (1 << 8) | (1 << 10), true, "Near", 1.5f},
      {"too short", 1.0f, Physics2D::DefaultRaycastLayers, true, nullptr, 0},
      {"just long enough", 1.6f, Physics2D::DefaultRaycastLayers, true, "Near", 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting is static and outlasts the loop pass, so every case sets it, and it is turned
    // back on before the RaycastAll below, which expects the trigger among its hits.
    Physics2D::SetQueriesHitTriggers(c.hitTriggers);
    engine::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      // A miss has no collider to read, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-4);
    // Distance equals the x of the hit point only because the ray starts at the origin and runs
    // along x.
    EXPECT_NEAR(hit.distance, c.hitX, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    // The fraction is the part of the ray used up, for example 1.5 / 1.6 = 0.9375, and is compared
    // only for rays of finite length.
    if (std::isfinite(c.distance)) {
      EXPECT_NEAR(hit.fraction, c.hitX / c.distance, 1e-4);
    }
  }
  Physics2D::SetQueriesHitTriggers(true);

  auto all = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);  // the direction need not be unit length
  // Hits come back nearest first: 1.5, 3.5, 5.5. The box on layer 2 is left out by the default
  // mask.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "Near");
  EXPECT_EQ(all[1].collider->gameObject()->name(), "Trigger");
  EXPECT_EQ(all[2].collider->gameObject()->name(), "Far");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10)) << "no direction, no ray";
}

TEST_F(QueriesTest, GroundRaysHitTheSurfaceTheRunnerStandsOn) {
  // The runner's ground ray: from just above the floor, down, against "Ground" only.
  engine::LayerMask::SetLayerName(8, "Ground");
  // The name has to be registered first, since the mask is looked up by it.
  int ground = engine::LayerMask::GetMask({"Ground"});
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1}, 8);  // top at 0
  // The runner covers x -0.4 to 0.4 and y 0 to 1.8, so the first ray starts inside it. Being on
  // layer 9, outside the mask, keeps it from being hit.
  GameObject* runner = MakeBox("Runner", {0, 0.9f, 0}, {0.8f, 1.8f}, 9);
  (void)runner;
  // The ray runs from y 0.1 to -0.2 and crosses the floor's top at 0. The second one, from 0.5,
  // ends at 0.2 and stays above it.
  engine::RaycastHit2D hit = Physics2D::Raycast({-0.23f, 0.1f}, {0, -1}, 0.3f, ground);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
  EXPECT_NEAR(hit.point.y, 0, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);
  EXPECT_FALSE(Physics2D::Raycast({-0.23f, 0.5f}, {0, -1}, 0.3f, ground)) << "in the air";
}

TEST_F(QueriesTest, OverlapPointReturnsTheColliderNearestTheCamera) {
  // A smaller z is nearer the camera, and the boxes are created out of depth order so that
  // creation order cannot give the right answer.
  MakeBox("Back", {0, 0, 5}, {4, 4}, 0);
  GameObject* front = MakeBox("Front", {0, 0, -2}, {2, 2}, 5);
  MakeBox("Middle", {0, 0, 0}, {3, 3}, 0);
  auto name = [](engine::Collider2D* c) { return c ? c->gameObject()->name() : std::string("none"); };

  EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0})), "Front");
  EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0}, 1 << 0)), "Middle");
  // Front reaches x 1 and Middle 1.5, so at 1.8 only Back, which reaches 2, is left.
  EXPECT_EQ(name(Physics2D::OverlapPoint({1.8f, 0})), "Back");
  EXPECT_EQ(name(Physics2D::OverlapPoint({9, 9})), "none");
  auto all = Physics2D::OverlapPointAll({0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(name(all[0]), "Front");
  EXPECT_EQ(name(all[1]), "Middle");
  EXPECT_EQ(name(all[2]), "Back");

  front->SetActive(false);
  EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0})), "Middle") << "inactive objects take no touches";
  front->SetActive(true);
  // No step runs in this test, so the query itself has to pick up the new z. At 7, Front is now
  // behind Back as well, and Middle at 0 is the nearest.
  front->transform()->SetPosition({0, 0, 7});  // moved behind: the query sees it at once
  EXPECT_EQ(name(Physics2D::OverlapPoint({0, 0})), "Middle");
}

TEST_F(QueriesTest, ConcavePolygonsAreSolidOnlyInsideTheirOutline) {
  GameObject* g = GameObject::Create("L");
  auto* poly = g->AddComponent<engine::PolygonCollider2D>();
  // An L (clockwise on purpose): the notch at the top right is empty.
  poly->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
  struct Probe {
    Vector2 p;
    bool inside;
  };
  // The points (2, 2) and (1.5, 1.5) lie in the notch but within the bounds, and the second is
  // also inside the convex hull, so testing either of those shapes instead of the outline would
  // fail here.
  const Probe probes[] = {{{0.5f, 2.5f}, true}, {{2.5f, 0.5f}, true},  {{0.5f, 0.5f}, true},
                          {{2, 2}, false},      {{1.5f, 1.5f}, false}, {{-0.1f, 1}, false}};
  for (const Probe& pr : probes) {
    SCOPED_TRACE(testing::Message() << pr.p);
    EXPECT_EQ(Physics2D::OverlapPoint(pr.p) != nullptr, pr.inside);
  }
  engine::Bounds b = poly->bounds();
  EXPECT_NEAR(b.min().x, 0, 1e-5);
  EXPECT_NEAR(b.max().y, 3, 1e-5);

  testing_support::LogCapture log;
  GameObject* bow = GameObject::Create("Bow");
  bow->transform()->SetPosition({10, 0, 0});
  // The edge from (4, 0) to (0, 2) meets the closing edge from (1, 2) to (0, 0) at (0.8, 1.6).
  bow->AddComponent<engine::PolygonCollider2D>()->SetPoints(
      {{0, 0}, {4, 0}, {0, 2}, {1, 2}});  // crosses itself
  // In local terms this is (1, 0.2), well inside the larger loop, so a miss shows that the crossed
  // outline gives no solid area at all.
  EXPECT_EQ(Physics2D::OverlapPoint({11, 0.2f}), nullptr);
  EXPECT_TRUE(log.Has("crosses itself"));
}

TEST_F(QueriesTest, BoundsAreExactForEveryShapeAndTransform) {
  GameObject* a = MakeBox("Box", {1, 2, 3}, {2, 4});
  // The offset is scaled with the object: the centre lands at 1 + 1 * 2 = 3 and the half width is
  // 2, giving x 1 to 5.
  a->GetComponent<engine::BoxCollider2D>()->SetOffset({1, 0});
  a->transform()->SetLocalScale({2, 0.5f, 1});
  GameObject* b = GameObject::Create("Circle");
  b->transform()->SetPosition({-1, 0, 0});
  b->transform()->SetLocalScale({1, 3, 1});
  // The shape stays a circle under uneven scale: 0.5 * 3 = 1.5 in both directions around x -1.
  b->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  GameObject* c = MakeBox("Turned", {0, 0, 0}, {2, 2});
  // Turned by 45 degrees, the corners point along the axes, so the extent is half the diagonal,
  // the square root of 2.
  c->transform()->SetLocalEulerAngles({0, 0, 45});
  GameObject* d = GameObject::Create("Edge");
  d->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, 0}, {4, 1}});

  struct Case {
    GameObject* g;
    Vector2 min, max;
  };
  const float r2 = 1.41421356f;
  const Case cases[] = {
      {a, {1 + 2 * 0, 2 - 1}, {1 + 2 * 2, 2 + 1}},  // x: (1 +- 1) * 2 around 1; y: +-2 * 0.5
      {b, {-2.5f, -1.5f}, {0.5f, 1.5f}},            // radius scaled by the larger axis
      {c, {-r2, -r2}, {r2, r2}},
      {d, {0, 0}, {4, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.g->name());
    engine::Bounds bounds = k.g->GetComponent<engine::Collider2D>()->bounds();
    EXPECT_NEAR(bounds.min().x, k.min.x, 1e-4);
    EXPECT_NEAR(bounds.min().y, k.min.y, 1e-4);
    EXPECT_NEAR(bounds.max().x, k.max.x, 1e-4);
    EXPECT_NEAR(bounds.max().y, k.max.y, 1e-4);
  }
  // The depth of the bounds comes from the transform's z, although the shape is flat.
  EXPECT_EQ(a->GetComponent<engine::Collider2D>()->bounds().center.z, 3);
}

TEST_F(QueriesTest, AColliderWithoutABodyFollowsItsTransform) {
  GameObject* platform = MakeBox("Platform", {0, 0, 0}, {2, 1});
  GameObject* parent = GameObject::Create("Root");
  parent->transform()->SetPosition({-19, -8, 0});
  // Passing false keeps the local position, so the platform jumps with its new parent instead of
  // staying at the world origin.
  platform->transform()->SetParent(parent->transform(), false);  // now at (-19, -8)

  // This ray passes through the platform's old place and would hit if the collider had stayed
  // behind.
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 20));
  engine::RaycastHit2D hit = Physics2D::Raycast({-19, 5}, {0, -1}, 20);
  ASSERT_TRUE(hit);
  // The centre is at -8 and half the height is 0.5.
  EXPECT_NEAR(hit.point.y, -7.5f, 1e-4);

  // A box resting on it falls once the platform moves away under it.
  platform->transform()->SetPosition({0, 0, 0});
  GameObject* box = MakeBox("Box", {0, 1.0f, 0}, {1, 1});
  physics_test::MakeDynamic(box);
  app.Step(30);
  EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.03f);
  // The platform now covers x 9 to 11, well away from the box. The box, at rest until now, has to
  // notice that its support is gone.
  platform->transform()->SetPosition({10, 0, 0});
  app.Step(30);
  EXPECT_LT(box->transform()->position().y, 0);
}

}  // namespace
