// The transform-to-physics sync takes up only what moved since the last one: a query or
// a step must still see every way a collider can move, change shape or change layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsTestKit.h"
#include "engine/physics/Physics2D.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Physics2D;
using physics_test::MakeBox;

class SyncTest : public ::testing::Test {
 protected:
  // What a ray along y = 0 from x = -50 to the right hits first, by name ("" for nothing).
  static std::string FirstHit(int mask = Physics2D::AllLayers) {
    auto hit = Physics2D::Raycast({-50, 0}, {1, 0}, Physics2D::Infinity, mask);
    return hit ? hit.collider->gameObject()->name() : "";
  }
  static float FirstHitX() { return Physics2D::Raycast({-50, 0}, {1, 0}).point.x; }

  testing_support::HeadlessApp app;
};

TEST_F(SyncTest, QueriesSeeEveryKindOfMoveSinceTheLastSync) {
  // Each case starts from a box "Box" of 1x1 at x = 10, under a parent "Holder" at the
  // origin, with a ray already cast (so the first sync is behind it), then changes the
  // scene and casts again.
  struct Case {
    const char* what;
    std::function<void(GameObject* holder, GameObject* box)> change;
    float expectedX;  // of the hit point
  };
  const Case cases[] = {
      {"the box moves",
       [](GameObject*, GameObject* b) {
         b->transform()->SetPosition({4, 0, 0});
       },
       3.5f},
      {"its parent moves",
       [](GameObject* h, GameObject*) {
         h->transform()->SetPosition({-6, 0, 0});
       },
       3.5f},
      {"its parent is scaled",
       [](GameObject* h, GameObject*) {
         h->transform()->SetLocalScale({0.5f, 0.5f, 1});
       },
       4.75f},
      {"it moves to a new parent that then moves",
       [](GameObject*, GameObject* b) {
         GameObject* other = GameObject::Create("Other");
         b->transform()->SetParent(other->transform());
         Physics2D::Raycast({-50, 0}, {1, 0});  // a sync between the two changes
         other->transform()->SetPosition({-6, 0, 0});
       },
       3.5f},
      {"its local offset changes after a moved parent was synced",
       [](GameObject* h, GameObject* b) {
         h->transform()->SetPosition({-1, 0, 0});
         Physics2D::Raycast({-50, 0}, {1, 0});
         b->transform()->SetLocalPosition({5, 0, 0});
       },
       3.5f},
      {"its size changes",
       [](GameObject*, GameObject* b) {
         b->GetComponent<engine::BoxCollider2D>()->SetSize({3, 3});
       },
       8.5f},
  };
  for (const Case& c : cases) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* box = MakeBox("Box", {10, 0, 0}, {1, 1});
    box->transform()->SetParent(holder->transform());
    ASSERT_FLOAT_EQ(FirstHitX(), 9.5f) << c.what;
    c.change(holder, box);
    EXPECT_NEAR(FirstHitX(), c.expectedX, 1e-4f) << c.what;
    engine::DestroyImmediate(holder);
    if (GameObject* other = GameObject::Find("Other")) engine::DestroyImmediate(other);
    EXPECT_EQ(FirstHit(), "") << c.what << ": the destroyed box is still hit";
  }
}

TEST_F(SyncTest, ALayerChangeIsSeenByTheNextQueryAndTheNextStep) {
  GameObject* box = MakeBox("Box", {0, 0, 0}, {1, 1}, 8);
  ASSERT_EQ(FirstHit(1 << 8), "Box");
  box->SetLayer(9);
  EXPECT_EQ(FirstHit(1 << 8), "");
  EXPECT_EQ(FirstHit(1 << 9), "Box");

  // The layer matrix applies to the new layer at the next step: a falling box passes
  // through a floor its new layer ignores.
  Physics2D::IgnoreLayerCollision(9, 10);
  GameObject* floor = MakeBox("Floor", {0, -3, 0}, {10, 1}, 10);
  (void)floor;
  physics_test::MakeDynamic(box);
  app.Step(90);
  EXPECT_LT(box->transform()->position().y, -3.5f);
}

TEST_F(SyncTest, AStaticColliderThatNeverMovesIsStillHitAfterManySteps) {
  MakeBox("Wall", {3, 0, 0}, {1, 1});
  GameObject* mover = MakeBox("Mover", {-20, 5, 0}, {1, 1});
  for (int i = 0; i < 30; ++i) {
    mover->transform()->SetPosition({-20.0f + static_cast<float>(i), 5, 0});
    app.Step();
    ASSERT_EQ(FirstHit(), "Wall") << "step " << i;
  }
}

}  // namespace

namespace {

// A collider moved under a sleeping body wakes it; one moved far away leaves it asleep.
// With many rigid bodies the wake goes through the broad phase, with few by testing
// them one by one; a moving trigger among many far-off ones must not be skipped.
struct WakeCase {
  int otherRigidbodies;
  float moveTo;  // x the platform goes to (the sleeper rests at x 0)
  bool trigger;
  bool wakes;
};

void PrintTo(const WakeCase& c, std::ostream* os) {
  *os << c.otherRigidbodies << " other bodies, " << (c.trigger ? "trigger" : "platform") << " to x "
      << c.moveTo;
}

class SyncWake : public ::testing::TestWithParam<WakeCase> {
 protected:
  testing_support::HeadlessApp app;
};

TEST_P(SyncWake, AMovedColliderWakesWhatItTouchesOnly) {
  const WakeCase& c = GetParam();
  for (int i = 0; i < c.otherRigidbodies; ++i)
    physics_test::MakeDynamic(MakeBox("Far" + std::to_string(i), {1000.0f + 10 * i, 0, 0}, {1, 1}))
        ->SetIsKinematic(true);
  // Many bobbing pick-ups far from the sleeper move each step too.
  std::vector<GameObject*> bobbing;
  for (int i = 0; i < 30; ++i) {
    GameObject* g = MakeBox("Bob" + std::to_string(i), {-500.0f - 5 * i, 0, 0}, {1, 1});
    g->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    bobbing.push_back(g);
  }
  GameObject* ground = MakeBox("Ground", {0, -1, 0}, {4, 1});
  GameObject* platform = MakeBox("Platform", {100, -0.4f, 0}, {0.5f, 0.2f});
  platform->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(c.trigger);
  GameObject* sleeper = MakeBox("Sleeper", {0, 0.01f, 0}, {1, 1});
  auto* rb = physics_test::MakeDynamic(sleeper);
  app.Step(10);
  rb->Sleep();
  ASSERT_TRUE(rb->IsSleeping());
  for (int step = 0; step < 3; ++step) {
    for (GameObject* g : bobbing) g->transform()->Translate({0, 0.01f, 0});
    app.Step();
  }
  ASSERT_TRUE(rb->IsSleeping()) << "nothing near it moved yet";
  (void)ground;
  platform->transform()->SetPosition({c.moveTo, 0.0f, 0});
  for (GameObject* g : bobbing) g->transform()->Translate({0, 0.01f, 0});
  app.Step();
  EXPECT_EQ(rb->IsAwake(), c.wakes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SyncWake,
                         ::testing::Values(WakeCase{0, 0.2f, false, true}, WakeCase{0, 40, false, false},
                                           WakeCase{20, 0.2f, false, true}, WakeCase{20, 40, false, false},
                                           WakeCase{20, 0.2f, true, true}, WakeCase{20, 40, true, false}));

}  // namespace
