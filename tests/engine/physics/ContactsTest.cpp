// Trigger and collision hooks: who receives them, how often, and what happens when a
// hook destroys or disables things while the queue is being dispatched.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using physics_test::MakeBox;
using physics_test::MakeDynamic;
using physics_test::Recorder;

class ContactsTest : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture anew for each test, so no scene shares this object with
  // another; the hooks checked after Step have been delivered while it ran.
  testing_support::HeadlessApp app;
};

// A body flying right at 6 u/s without gravity.
engine::Rigidbody2D* Flyer(GameObject* g) {
  auto* rb = MakeDynamic(g);
  rb->SetGravityScale(0);
  rb->SetVelocity({6, 0});
  return rb;
}

TEST_F(ContactsTest, ATriggerReportsEnterAndExitOnceEachToBothSides) {
  // An L-shaped trigger: split into several convex pieces, still one collider pair.
  GameObject* zone = GameObject::Create("Zone");
  auto* poly = zone->AddComponent<engine::PolygonCollider2D>();
  poly->SetPoints({{0, -1}, {3, -1}, {3, 1}, {2, 1}, {2, 0}, {0, 0}});
  poly->SetIsTrigger(true);
  auto* zoneRec = zone->AddComponent<Recorder>();

  // The mover spans y -0.75 to -0.25, so it flies through the lower bar of the L. Its right edge
  // starts at -1.75 and meets the zone after 1.75 units; its left edge clears x 3 once the centre
  // is at 3.25, which is 5.25 units or 0.875 s at 6 u/s. The steps below must cover that time or
  // no exit is seen.
  GameObject* mover = MakeBox("Mover", {-2, -0.5f, 0}, {0.5f, 0.5f});
  Flyer(mover);
  auto* rec = mover->AddComponent<Recorder>();
  app.Step(90);

  for (Recorder* r : {rec, zoneRec}) {
    EXPECT_EQ(r->Count("TriggerEnter"), 1);
    EXPECT_EQ(r->Count("TriggerExit"), 1);
    EXPECT_GT(r->Count("TriggerStay"), 10);
    EXPECT_EQ(r->Count("CollisionEnter"), 0);
    // Stays come from the step after the enter, and stop with the exit.
    EXPECT_GT(r->FirstFrame("TriggerStay"), r->FirstFrame("TriggerEnter"));
    EXPECT_EQ(r->hits.back().hook, "TriggerExit");
  }
  EXPECT_EQ(rec->hits.front().other, "Zone");
  EXPECT_EQ(zoneRec->hits.front().other, "Mover");
  EXPECT_GT(mover->transform()->position().x, 3) << "a trigger does not stop anything";
}

TEST_F(ContactsTest, HooksReachTheBodyObjectAndSkipDisabledBehaviours) {
  GameObject* runner = GameObject::Create("Runner");
  runner->transform()->SetPosition({0, 2, 0});
  MakeDynamic(runner);
  GameObject* feet = GameObject::Create("Feet", runner->transform());
  feet->transform()->SetLocalPosition({0, -0.5f, 0});
  feet->AddComponent<engine::BoxCollider2D>();
  auto* onBody = runner->AddComponent<Recorder>();
  auto* onCollider = feet->AddComponent<Recorder>();
  // This one sits on the same object as an enabled recorder, so its empty list can only come from
  // the enabled flag.
  auto* disabled = feet->AddComponent<Recorder>();
  disabled->SetEnabled(false);
  MakeBox("Ground", {0, 0, 0}, {10, 1});

  app.Step(60);
  EXPECT_EQ(onBody->Count("CollisionEnter"), 1);
  EXPECT_EQ(onCollider->Count("CollisionEnter"), 1);
  EXPECT_TRUE(disabled->hits.empty());
  // The fields with "other" in their name describe the receiver's own side, here the child's
  // collider and the runner's body. The plain rigidbody is the side that was hit, and it is null
  // because the ground has no body.
  EXPECT_EQ(onBody->lastEnter.otherCollider, feet->GetComponent<engine::Collider2D>());
  EXPECT_EQ(onBody->lastEnter.otherRigidbody, runner->GetComponent<engine::Rigidbody2D>());
  EXPECT_EQ(onBody->lastEnter.rigidbody, nullptr);
  // The ground's top is at 0.5 and the feet box reaches 1 below the runner's origin (0.5 offset
  // plus half its height), so the runner rests at 1.5.
  EXPECT_NEAR(runner->transform()->position().y, 1.5f, 0.03f) << "the child collider carries the body";
}

TEST_F(ContactsTest, DisablingTheOtherColliderInsideItsEnterEndsThePairAtOnce) {
  GameObject* coin = MakeBox("Coin", {0, 0, 0}, {1, 1});
  auto* coinCollider = coin->GetComponent<engine::BoxCollider2D>();
  coinCollider->SetIsTrigger(true);
  GameObject* mover = MakeBox("Mover", {-2, 0, 0}, {0.5f, 0.5f});
  Flyer(mover);
  auto* rec = mover->AddComponent<Recorder>();
  // The recorder notes the enter before it calls this, so the enter is counted even though the
  // pair ends inside the callback.
  rec->onTriggerEnter = [](engine::Collider2D* other) { other->SetEnabled(false); };

  app.Step(60);
  EXPECT_EQ(rec->Count("TriggerEnter"), 1);
  EXPECT_EQ(rec->Count("TriggerExit"), 1);
  EXPECT_EQ(rec->Count("TriggerStay"), 0);
  // Equal frame numbers show that the exit goes out in the same frame as the enter and does not
  // wait for the next step.
  EXPECT_EQ(rec->FirstFrame("TriggerExit"), rec->FirstFrame("TriggerEnter"));

  // Enabled again while the mover is far away: nothing more.
  coinCollider->SetEnabled(true);
  app.Step(5);
  EXPECT_EQ(rec->Count("TriggerEnter"), 1);
}

TEST_F(ContactsTest, DestroyingTheGroundInsideOneEnterDropsTheOtherQueuedEnter) {
  GameObject* ground = MakeBox("Ground", {0, 0, 0}, {10, 1});
  // Both boxes start with their bottoms at 0.7, 0.2 above the ground, so they land in the same
  // step and both enters are queued before either is dispatched. Keep the heights equal, or the
  // second enter would never be queued. At x -2 and 2 they cannot touch each other, so the ground
  // is the only thing either one hits.
  GameObject* a = MakeBox("A", {-2, 1.2f, 0}, {1, 1});
  GameObject* b = MakeBox("B", {2, 1.2f, 0}, {1, 1});
  MakeDynamic(a);
  MakeDynamic(b);
  auto* recA = a->AddComponent<Recorder>();
  auto* recB = b->AddComponent<Recorder>();
  auto* groundRec = ground->AddComponent<Recorder>();
  // Whichever box hears of the landing first destroys the ground.
  bool destroyed = false;
  auto destroyGround = [&](const engine::Collision2D& c) {
    // Both recorders share this callback, and only the first call may destroy the ground.
    if (destroyed) return;
    destroyed = true;
    engine::DestroyImmediate(c.gameObject());
  };
  recA->onCollisionEnter = destroyGround;
  recB->onCollisionEnter = destroyGround;

  app.Step(60);
  ASSERT_TRUE(destroyed);
  // The dispatch order of the two enters is left open, so the roles are read from the counts.
  Recorder* first = recA->Count("CollisionEnter") ? recA : recB;
  Recorder* second = first == recA ? recB : recA;
  EXPECT_EQ(first->Count("CollisionEnter"), 1);
  EXPECT_EQ(first->Count("CollisionExit"), 1) << "the survivor hears the end of what it entered";
  EXPECT_TRUE(second->hits.empty()) << "nothing about a collider that is gone";
  (void)groundRec;
  EXPECT_LT(a->transform()->position().y, 0) << "with the ground gone both fall";
  EXPECT_LT(b->transform()->position().y, 0);
}

TEST_F(ContactsTest, DestroyingAnObjectMidContactEndsItCleanly) {
  GameObject* ground = MakeBox("Ground", {0, 0, 0}, {10, 1});
  auto* groundRec = ground->AddComponent<Recorder>();
  GameObject* box = MakeBox("Box", {0, 1.0f, 0}, {1, 1});
  MakeDynamic(box);
  // The zone also overlaps the ground, but neither has a rigid body and that pair reports nothing.
  // The single enter expected below is the box's.
  GameObject* zone = MakeBox("Zone", {0, 1.0f, 0}, {3, 3});
  zone->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* zoneRec = zone->AddComponent<Recorder>();
  app.Step(5);
  ASSERT_EQ(groundRec->Count("CollisionEnter"), 1);
  ASSERT_EQ(zoneRec->Count("TriggerEnter"), 1);

  // Destruction is deferred here, so the exits are checked only after the next step.
  engine::Destroy(box);  // at the end of the frame
  app.Step(1);
  EXPECT_EQ(groundRec->Count("CollisionExit"), 1);
  EXPECT_EQ(zoneRec->Count("TriggerExit"), 1);
  EXPECT_EQ(groundRec->hits.back().other, "Box") << "the pointer was still good in the hook";
  size_t before = groundRec->hits.size() + zoneRec->hits.size();
  app.Step(5);
  EXPECT_EQ(groundRec->hits.size() + zoneRec->hits.size(), before);

  // Disabled first, destroyed later: the pending exit still goes out before the memory does.
  GameObject* crate = MakeBox("Crate", {3, 1.0f, 0}, {1, 1});
  MakeDynamic(crate);
  app.Step(5);
  ASSERT_EQ(groundRec->Count("CollisionEnter"), 2);
  crate->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  engine::DestroyImmediate(crate);
  // No step runs between disabling the collider and this check, so the exit has to be delivered
  // within those two calls. The check after the further steps shows it is not sent again.
  EXPECT_EQ(groundRec->Count("CollisionExit"), 2);
  app.Step(2);
  EXPECT_EQ(groundRec->Count("CollisionExit"), 2);
}

TEST_F(ContactsTest, ACollisionSwapOnTheSameBodyGivesAnExitThenAnEnter) {
  MakeBox("Ground", {0, 0, 0}, {10, 1});
  GameObject* runner = MakeBox("Runner", {0, 1.0f, 0}, {1, 1});
  // Fetched before the second box is added, while the lookup can find only one.
  auto* run = runner->GetComponent<engine::BoxCollider2D>();
  auto* jump = runner->AddComponent<engine::BoxCollider2D>();
  // Same height as the first box, so the runner touches the ground at the same level after the
  // swap and one step is enough for the new enter.
  jump->SetSize({0.6f, 1});
  jump->SetEnabled(false);
  MakeDynamic(runner);
  auto* rec = runner->AddComponent<Recorder>();
  app.Step(5);
  ASSERT_EQ(rec->Count("CollisionEnter"), 1);

  run->SetEnabled(false);
  jump->SetEnabled(true);
  app.Step(1);
  // The object and the body stay the same, so this holds only if contacts are tracked per
  // collider.
  EXPECT_EQ(rec->Count("CollisionExit"), 1);
  EXPECT_EQ(rec->Count("CollisionEnter"), 2);
  EXPECT_EQ(rec->lastEnter.otherCollider, jump);
}

}  // namespace
