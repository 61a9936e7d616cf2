// The transform tween shortcuts: what they move, and that they die with the transform.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

namespace {

using engine::Tween;
using engine::Tweens;
using engine::Vector3;
namespace TT = engine::TransformTweens;

// Linear easing makes the value halfway through a tween the plain midpoint, which the expected
// numbers rely on. The tween engine is global, so TearDown kills what is left before the next
// test, and before the app member is destroyed.
class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::Init();
    Tweens::SetDefaultEase(engine::Ease::Linear);
  }
  void TearDown() override { Tweens::KillAll(); }
  // Advances in steps of 0.01 s, rounding the step count to the nearest whole number.
  static void Step(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) Tweens::Update(0.01f, 0.01f);
  }
  testing_support::HeadlessApp app;
};

using testing_support::ExpectNear;

// The parent sits at x = 10 so that local and world positions differ: a world move to x = 20 must
// end at local x = 10. The single-axis tweens must leave the other axes as they were.
TEST_F(TransformTweensTest, ShortcutsDriveTheirPropertyAndAxis) {
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  auto* go = engine::GameObject::Create("Node", parent->transform());
  engine::Transform* t = go->transform();
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalScale({1, 1, 3});

  Tween move = TT::DOLocalMoveY(t, 6, 1);
  Tween scale = TT::DOScaleX(t, 2, 1);
  EXPECT_EQ(move.Target(), t);
  // Halfway, y has gone from 2 to 4 on its way to 6, and the x scale from 1 to 1.5.
  Step(0.5f);
  ExpectNear(t->localPosition(), {1, 4, 3});
  ExpectNear(t->localScale(), {1.5f, 1, 3});
  Step(0.5f);
  ExpectNear(t->localPosition(), {1, 6, 3});
  ExpectNear(t->localScale(), {2, 1, 3});

  TT::DOMove(t, {20, 0, 0}, 1);
  Step(1);
  ExpectNear(t->position(), {20, 0, 0});
  ExpectNear(t->localPosition(), {10, 0, 0});

  TT::DOLocalRotate(t, 90, 1);
  Step(0.5f);
  EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-3f);
  Step(0.5f);
  EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3f);

  Step(0.05f);
  EXPECT_EQ(Tweens::Kill(t), 0) << "finished tweens are gone";
  TT::DOMoveX(t, 0, 1);
  // Kill returns how many tweens it ended for that target.
  EXPECT_EQ(Tweens::Kill(t), 1) << "tweens are found by their transform";
}

TEST_F(TransformTweensTest, PunchScaleShakesAndSettlesOnTheStartScale) {
  auto* go = engine::GameObject::Create("Icon");
  go->transform()->SetLocalScale({1, 1, 1});
  TT::DOPunchScale(go->transform(), {0.2f, 0.2f, 0}, 0.6f, 1, 1);
  Step(0.3f);  // half-way: the peak of the one swing, damped to half
  EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-3f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1);
  // This brings the total to 0.7 s, past the 0.6 s duration, so the punch has ended and the scale
  // must be back where it began.
  Step(0.4f);
  ExpectNear(go->transform()->localScale(), {1, 1, 1});
}

// Covers a tween on its own and one nested in a sequence. Both refer to the transform that is
// destroyed while they run, and the sequence must not stay active afterwards either.
TEST_F(TransformTweensTest, DestroyingTheTransformKillsItsTweens) {
  auto* go = engine::GameObject::Create("Doomed");
  Tween move = TT::DOMove(go->transform(), {5, 5, 0}, 1);
  Tween seq = Tweens::Sequence().Append(TT::DOScale(go->transform(), 2.0f, 1));
  Step(0.2f);
  engine::DestroyImmediate(go);
  Step(0.1f);  // must not touch the freed transform (the sanitiser build checks)
  EXPECT_FALSE(move.IsActive());
  Step(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A null transform gives an inactive tween instead of a crash.
  EXPECT_FALSE(TT::DOMove(nullptr, {1, 1, 1}, 1).IsActive());
}

}  // namespace
