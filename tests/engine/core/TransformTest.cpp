// World placement through a hierarchy: the kept world matrix must follow every change
// above a node, not only the node's own.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using testing_support::ExpectNear;

class TransformTest : public ::testing::Test {
 protected:
  // The parents are joined first and the offsets set afterwards, so leaf's world place is the
  // plain sum of (1, 0, 0) and middle's (0, 2, 0).
  void SetUp() override {
    root = GameObject::Create("Root");
    middle = GameObject::Create("Middle");
    leaf = GameObject::Create("Leaf");
    middle->transform()->SetParent(root->transform(), false);
    leaf->transform()->SetParent(middle->transform(), false);
    leaf->transform()->SetLocalPosition({1, 0, 0});
    middle->transform()->SetLocalPosition({0, 2, 0});
    // Ask once so every level holds a kept matrix before the changes below.
    ExpectNear(leaf->transform()->position(), {1, 2, 0});
  }
  testing_support::HeadlessApp app;
  GameObject* root = nullptr;
  GameObject* middle = nullptr;
  GameObject* leaf = nullptr;
};

TEST_F(TransformTest, AChangeAnywhereAboveANodeMovesIt) {
  root->transform()->SetPosition({10, 0, 0});
  ExpectNear(leaf->transform()->position(), {11, 2, 0});
  // Scaling root doubles the offset below it, from (1, 2) to (2, 4), but leaves root's own place
  // alone: x is 10 + 2 = 12.
  root->transform()->SetLocalScale({2, 2, 2});
  ExpectNear(leaf->transform()->position(), {12, 4, 0});
  // A quarter turn about z maps (x, y) to (-y, x), so the offset (2, 4) becomes (-4, 2) and x is
  // 10 - 4 = 6.
  root->transform()->SetLocalEulerAngles({0, 0, 90});
  ExpectNear(leaf->transform()->position(), {6, 2, 0});
  // Only leaf's own offset is left: (1, 0) doubled is (2, 0), and turned it is (0, 2).
  middle->transform()->SetLocalPosition({0, 0, 0});
  ExpectNear(leaf->transform()->position(), {10, 2, 0});
  ExpectNear(leaf->transform()->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPlacementAsAsked) {
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetPosition({0, -5, 0});
  // With true the world place stays and the local one is recomputed: y is 2 - (-5) = 7.
  leaf->transform()->SetParent(other->transform(), true);
  ExpectNear(leaf->transform()->position(), {1, 2, 0});
  ExpectNear(leaf->transform()->localPosition(), {1, 7, 0});
  // With false the local (1, 7, 0) stays and is read under middle at (0, 2, 0), giving y = 9.
  leaf->transform()->SetParent(middle->transform(), false);
  ExpectNear(leaf->transform()->position(), {1, 9, 0});
  leaf->transform()->SetParent(nullptr, false);
  ExpectNear(leaf->transform()->position(), {1, 7, 0});
}

}  // namespace
