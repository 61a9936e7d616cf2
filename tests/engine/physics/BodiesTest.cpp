// Bodies under gravity, type changes, the layer matrix, chains and templates.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"
#include "engine/Template.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tiled/CollisionOutlines.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using physics_test::MakeBox;
using physics_test::MakeDynamic;
using physics_test::Recorder;

class BodiesTest : public ::testing::Test {
 protected:
  testing_support::HeadlessApp app;
};

TEST_F(BodiesTest, AFallingBoxLandsOnAStaticBoxWhenFreeFallSaysAndRests) {
  GameObject* ground = MakeBox("Ground", {0, 0, 0}, {10, 1});  // top at 0.5
  GameObject* box = MakeBox("Box", {0, 5.5f, 0}, {1, 1});      // its bottom 4.5 units above
  MakeDynamic(box);
  auto* rec = box->AddComponent<Recorder>();
  auto* groundRec = ground->AddComponent<Recorder>();
  EXPECT_EQ(engine::Physics2D::gravity(), Vector2(0, -9.81f));

  app.Step(120);
  // Free fall over 4.5 units takes sqrt(2 * 4.5 / 9.81) = 0.96 s. Stepped at 1/60 s the
  // box has fallen g dt^2 n (n + 1) / 2 after n steps: 4.50 after 57, 4.35 after 56.
  int64_t landed = rec->FirstFrame("CollisionEnter");
  ASSERT_GT(landed, 0);
  EXPECT_NEAR(static_cast<double>(landed), 57, 1);
  EXPECT_EQ(rec->Count("CollisionEnter"), 1);
  EXPECT_EQ(rec->Count("CollisionExit"), 0);
  EXPECT_EQ(groundRec->Count("CollisionEnter"), 1);
  EXPECT_EQ(rec->hits.front().other, "Ground");

  // The normal points from the ground to the box that receives it; the ground sees it reversed.
  ASSERT_GT(rec->lastEnter.contactCount(), 0);
  EXPECT_NEAR(rec->lastEnter.contacts[0].normal.y, 1, 1e-4);
  EXPECT_NEAR(groundRec->lastEnter.contacts[0].normal.y, -1, 1e-4);
  EXPECT_EQ(rec->lastEnter.otherCollider, box->GetComponent<engine::Collider2D>());
  EXPECT_GT(rec->lastEnter.relativeVelocity.y, 5);  // the ground comes up at the box

  // Resting: on the ground top (within Box2D's skin), not moving, the transform follows.
  EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.03f);
  EXPECT_NEAR(box->GetComponent<engine::Rigidbody2D>()->velocity().y, 0, 1e-3);
  EXPECT_EQ(box->transform()->position().x, 0);
}

TEST_F(BodiesTest, ABodyTypeChangeMidContactRaisesTheExitAfterTheNextStep) {
  MakeBox("Ground", {0, 0, 0}, {10, 1});
  GameObject* box = MakeBox("Box", {0, 1.0f, 0}, {1, 1});
  auto* rb = MakeDynamic(box);
  auto* rec = box->AddComponent<Recorder>();
  app.Step(10);
  ASSERT_EQ(rec->Count("CollisionEnter"), 1);

  rb->SetBodyType(engine::RigidbodyType2D::Static);
  EXPECT_EQ(rec->Count("CollisionExit"), 0) << "no hook may run from inside the setter";
  app.Step(1);
  EXPECT_EQ(rec->Count("CollisionExit"), 1);
  int stays = rec->Count("CollisionStay");
  app.Step(5);
  EXPECT_EQ(rec->Count("CollisionStay"), stays) << "static against static touches nothing";

  // The falling tile's turn: dynamic again with gravity 2 makes a new contact.
  rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
  rb->SetGravityScale(2);
  app.Step(2);
  EXPECT_EQ(rec->Count("CollisionEnter"), 2);
  EXPECT_EQ(rb->gravityScale(), 2);
}

TEST_F(BodiesTest, KinematicBodiesIgnoreGravityAndMovePositionReachesItsTargetInOneStep) {
  GameObject* tile = MakeBox("Tile", {0, 0, 0}, {1, 1});
  auto* rb = tile->AddComponent<engine::Rigidbody2D>();
  rb->SetIsKinematic(true);
  app.Step(10);
  EXPECT_EQ(tile->transform()->position(), Vector3(0, 0, 0));

  rb->SetVelocity({1, 0});
  rb->MovePosition({3, 2});
  app.Step(1);
  EXPECT_NEAR(rb->position().x, 3, 1e-4);
  EXPECT_NEAR(rb->position().y, 2, 1e-4);
  EXPECT_NEAR(tile->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-6) << "the velocity is back to what it was";
  EXPECT_NEAR(rb->velocity().y, 0, 1e-6);
}

TEST_F(BodiesTest, TheLayerMatrixDecidesWhetherBodiesMeet) {
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(8, 9));
  engine::Physics2D::IgnoreLayerCollision(9, 8);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(8, 9));
  EXPECT_EQ(engine::Physics2D::GetLayerCollisionMask(9) & (1 << 8), 0);
  EXPECT_NE(engine::Physics2D::GetLayerCollisionMask(9) & (1 << 10), 0);

  MakeBox("Ground", {0, 0, 0}, {10, 1}, 8);
  GameObject* through = MakeBox("Through", {-3, 2, 0}, {1, 1}, 9);
  GameObject* lands = MakeBox("Lands", {3, 2, 0}, {1, 1}, 10);
  MakeDynamic(through);
  MakeDynamic(lands);
  auto* recThrough = through->AddComponent<Recorder>();
  app.Step(60);
  EXPECT_EQ(recThrough->Count("CollisionEnter"), 0);
  EXPECT_LT(through->transform()->position().y, -1);
  EXPECT_NEAR(lands->transform()->position().y, 1.0f, 0.03f);

  // A layer change at run time refilters the body: moved to 10, it lands on the next ground.
  GameObject* low = MakeBox("LowGround", {-3, -20, 0}, {4, 1}, 8);
  (void)low;
  through->SetLayer(10);
  app.Step(120);
  EXPECT_EQ(recThrough->Count("CollisionEnter"), 1);
  EXPECT_NEAR(through->transform()->position().y, -19.0f, 0.03f);
}

// A box slid along a tile floor with the runner's imposed speed.
class Slider : public engine::Behaviour {
 public:
  engine::Rigidbody2D* rb = nullptr;
  float minVx = 1e9f, maxAbsVyOnFlat = 0;
  int blocked = 0;
  void FixedUpdate() override {
    Vector2 v = rb->velocity();
    float x = rb->position().x;
    if (engine::Time::frameCount() > 20) {  // settled on the floor
      minVx = std::min(minVx, v.x);
      if (v.x < 1) ++blocked;
      bool nearStep = x > 13.5f && x < 20;  // falling down the step
      if (!nearStep && x < 27) maxAbsVyOnFlat = std::max(maxAbsVyOnFlat, std::fabs(v.y));
    }
    if (engine::Time::frameCount() > 10) rb->SetVelocity({12, v.y});
  }
};

TEST_F(BodiesTest, ABoxSlidesAlongMergedTileOutlinesWithoutCatchingOnSeams) {
  // 40 x 6 cells (row 0 on top): a floor 3 cells high, then from column 15 on 2 cells high.
  auto solid = [](int column, int row) { return column < 15 ? row >= 3 : row >= 4; };
  auto loops = engine::CollisionOutlines::Build(40, 6, solid);
  ASSERT_EQ(loops.size(), 1u);
  GameObject* map = GameObject::Create("TileMap");
  map->AddComponent<engine::ChainCollider2D>()->SetOutlines(loops);

  GameObject* runner = MakeBox("Runner", {2, 3.9f, 0}, {0.8f, 1.8f});
  runner->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial({0, 0});
  auto* rb = MakeDynamic(runner, 2);
  rb->SetGravityScale(3.5f);
  auto* slider = runner->AddComponent<Slider>();
  slider->rb = rb;
  auto* rec = runner->AddComponent<Recorder>();

  app.Step(170);  // 32 units at 12 u/s once pushed
  ASSERT_GT(runner->transform()->position().x, 30);
  EXPECT_EQ(slider->blocked, 0);
  EXPECT_GT(slider->minVx, 11.9f);
  EXPECT_LT(slider->maxAbsVyOnFlat, 0.05f);
  // Down the step it lands on the lower floor (top at y 2).
  EXPECT_NEAR(runner->transform()->position().y, 2.9f, 0.05f);
  // One pair however many chain segments it crossed: off the upper floor, onto the lower.
  EXPECT_EQ(rec->Count("CollisionEnter"), 2);
  EXPECT_EQ(rec->Count("CollisionExit"), 1);
}

TEST_F(BodiesTest, TemplatesPlaceBodiesAndCollidersWithTheirFields) {
  const char* json = R"({
    "name": "Crate", "position": [0, 3, 0],
    "components": [
      { "type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 2, "gravityScale": 0.5,
        "constraints": "FreezeRotation" },
      { "type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "friction": 0.1 },
      { "type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "enabled": false }
    ]
  })";
  auto prefab = engine::Prefab::FromText(json, "Crate.json");
  ASSERT_TRUE(prefab);
  GameObject* crate = engine::Instantiate(*prefab);
  ASSERT_TRUE(crate);
  auto* rb = crate->GetComponent<engine::Rigidbody2D>();
  auto* box = crate->GetComponent<engine::BoxCollider2D>();
  auto* circle = crate->GetComponent<engine::CircleCollider2D>();
  ASSERT_TRUE(rb && box && circle);
  EXPECT_EQ(rb->mass(), 2);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(box->size(), Vector2(2, 1));
  EXPECT_EQ(box->offset(), Vector2(0, 0.5f));
  EXPECT_FLOAT_EQ(box->friction(), 0.1f);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_FALSE(circle->enabled());
  EXPECT_EQ(box->attachedRigidbody(), rb);

  app.Step(60);  // half gravity: 0.5 * 4.9 * 1 s^2 below where it started
  EXPECT_NEAR(crate->transform()->position().y, 3 - 0.5f * 0.5f * 9.81f, 0.1f);

  auto bad = engine::Prefab::FromText(R"({"components": [{"type": "Rigidbody2D", "bodyType": "Floaty"}]})",
                                      "Bad.json");
  EXPECT_FALSE(bad);
}

}  // namespace
