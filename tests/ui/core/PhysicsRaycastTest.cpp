#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/physics3d/Physics.h"
#include "support/TestSupport.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::RaycastHit;
using ui_test::MakeBox;

const engine::Ray kAlongZ{{0, 0, -10}, {0, 0, 1}};

TEST(PhysicsRaycast, NearestEnabledBoxOnActiveObjectWins) {
  testing_support::HeadlessApp app;
  auto* far = MakeBox<BoxCollider>("Far", {0, 0, 5});
  auto* near = MakeBox<BoxCollider>("Near", {0, 0, 2});
  auto* disabled = MakeBox<BoxCollider>("Disabled", {0, 0, 0});
  disabled->SetEnabled(false);
  auto* inactive = MakeBox<BoxCollider>("Inactive", {0, 0, 1});
  inactive->gameObject()->SetActive(false);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, 100, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_FLOAT_EQ(hit.distance, 12);
  EXPECT_FLOAT_EQ(hit.point.z, 2);

  near->gameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(kAlongZ, 100, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider, far);
}

TEST(PhysicsRaycast, MaskAndLengthLimitTheHits) {
  testing_support::HeadlessApp app;
  auto* onLayer5 = MakeBox<BoxCollider>("Five", {0, 0, 0}, {1, 1}, nullptr, 5);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(kAlongZ, 100, 1 << 0, hit));
  EXPECT_TRUE(Physics::Raycast(kAlongZ, 100, 1 << 5, hit));
  EXPECT_EQ(hit.collider, onLayer5);
  EXPECT_FALSE(Physics::Raycast(kAlongZ, 9.5f, 1 << 5, hit)) << "the box lies 10 units away";
  EXPECT_TRUE(Physics::Raycast(kAlongZ, 10, 1 << 5, hit));
}

TEST(PhysicsRaycast, BoxFollowsItsTransformAndCenter) {
  testing_support::HeadlessApp app;
  auto* box = MakeBox<BoxCollider>("Box", {3, 0, 0});
  box->center = {0, 1, 0};
  box->transform()->SetLocalScale({2, 2, 1});  // world footprint x 2..4, y 1..3
  RaycastHit hit;
  struct Case {
    float x, y;
    bool hits;
  } cases[] = {{3, 2, true}, {2.1f, 1.1f, true}, {3, 0.5f, false}, {4.5f, 2, false}, {0, 0, false}};
  for (auto c : cases)
    EXPECT_EQ(Physics::Raycast({{c.x, c.y, -10}, {0, 0, 1}}, 100, -1, hit), c.hits) << c.x << ", " << c.y;
}

TEST(PhysicsRaycast, RayStartingInsideOrPastTheBox) {
  testing_support::HeadlessApp app;
  auto* box = MakeBox<BoxCollider>("Box", {0, 0, 0});
  box->size = {1, 1, 4};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, 1}, {0, 0, 1}}, 100, -1, hit));
  EXPECT_FLOAT_EQ(hit.distance, 0);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 3}, {0, 0, 1}}, 100, -1, hit)) << "box behind the ray";
  EXPECT_FALSE(Physics::Raycast({{0, 0, -3}, {0, 0, 0}}, 100, -1, hit)) << "no direction";
}

}  // namespace
