/*
 * Checks tweens that move anchors and transforms, both midway and at their end. Every test makes
 * the app first and then hooks the tween engine into its frame loop, because without that hook no
 * step would advance a tween. At 60 frames a second a 0.1 s tween needs 6 frames, so 3 steps land
 * in the middle and 10 to 13 lie safely behind the end.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/TestSupport.h"
#include "ui/core/CameraAnchor.h"
#include "ui/core/ShortcutExtensionsAnchor.h"
#include "ui/core/ShortcutExtensionsTransform.h"

namespace {

using Tarnwick::UI::CameraAnchor;

CameraAnchor* MakeAnchor() {
  return engine::GameObject::Create("Anchored")->AddComponent<CameraAnchor>();
}

TEST(ShortcutExtensionsAnchor, OffsetMovesChangeOnlyTheirAxis) {
  testing_support::HeadlessApp app;
  ui_test::RunTweensEachFrame();
  struct Case {
    const char* name;
    std::function<engine::Tween(CameraAnchor*)> make;
    engine::Vector2 end;
  } cases[] = {
      {"Y", [](CameraAnchor* a) { return ShortcutExtensionsAnchor::DOOffsetMoveY(a, 50, 0.1f); }, {30, 50}},
      {"X", [](CameraAnchor* a) { return ShortcutExtensionsAnchor::DOOffsetMoveX(a, -5, 0.1f); }, {-5, 10}},
      {"XY", [](CameraAnchor* a) { return ShortcutExtensionsAnchor::DOOffsetMoveXY(a, 1, 2, 0.1f); }, {1, 2}},
  };
  for (auto& c : cases) {
    auto* a = MakeAnchor();
    // Both start values differ from the ends, so a one-axis case also shows that the other axis is
    // kept: Y to 50 ends at 30, 50.
    a->Offset = {30, 10};
    engine::Tween t = c.make(a);
    EXPECT_EQ(t.Target(), a) << c.name;
    app.Step(3);
    EXPECT_NE(a->Offset, c.end) << c.name << " still on its way";
    app.Step(10);
    EXPECT_EQ(a->Offset, c.end) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
  }
}

TEST(ShortcutExtensionsAnchor, AnchoredObjectFollowsItsTweenedOffset) {
  testing_support::HeadlessApp app;
  ui_test::RunTweensEachFrame();
  engine::Screen::SetSize(500, 1000);
  // The safe area equals the whole screen, so no inset enters the result.
  engine::Screen::SetSafeArea({0, 0, 500, 1000});
  // The camera sets the scale from pixels to units: a half-height of 5 shows 10 units over 1000
  // pixels, so an offset of 100 puts the object at x = 1.
  ui_test::MakeUiCamera("UICamera");
  auto* a = MakeAnchor();
  ShortcutExtensionsAnchor::DOOffsetMoveX(a, 100, 0.1f);
  app.Step(12);
  EXPECT_NEAR(a->transform()->localPosition().x, 1.0f, 1e-4) << "100 pixels at 0.01 units each";
}

TEST(ShortcutExtensionsAnchor, ScaleXYKeepsZ) {
  testing_support::HeadlessApp app;
  ui_test::RunTweensEachFrame();
  auto* t = engine::GameObject::Create("Node")->transform();
  // A z unlike x and y, so that a tween writing one value to the three axes would be noticed.
  t->SetLocalScale({1, 1, 3});
  auto tween = ShortcutExtensionsAnchor::DOScaleXY(t, 2, 0.1f);
  EXPECT_EQ(tween.Target(), t);
  app.Step(3);
  EXPECT_EQ(t->localScale().z, 3);
  app.Step(10);
  EXPECT_EQ(t->localScale(), engine::Vector3(2, 2, 3));
}

TEST(ShortcutExtensionsAnchor, TweenOfADestroyedAnchorWritesNothing) {
  testing_support::HeadlessApp app;
  ui_test::RunTweensEachFrame();
  testing_support::LogCapture log;
  auto* a = MakeAnchor();
  engine::Tween t = ShortcutExtensionsAnchor::DOOffsetMoveXY(a, 5, 5, 0.1f);
  // Stops after 2 of 6 frames, with the tween still running; the 10 steps further down carry it
  // past its end.
  app.Step(2);
  engine::DestroyImmediate(a->gameObject());
  // An anchor made now usually takes the freed memory: a tween that kept the raw pointer
  // would move it (and the sanitizer build reports the write to freed memory).
  auto* fresh = MakeAnchor();
  fresh->Offset = {30, 10};
  app.Step(10);
  EXPECT_EQ(fresh->Offset, engine::Vector2(30, 10));
  EXPECT_FALSE(t.IsActive()) << "it runs out as usual";
  EXPECT_EQ(log.Errors(), 0);
}

TEST(ShortcutExtensionsTransform, LocalMoveFromJumpsThenReturns) {
  testing_support::HeadlessApp app;
  ui_test::RunTweensEachFrame();
  auto* t = engine::GameObject::Create("Node")->transform();
  t->SetLocalPosition({1, 2, 3});
  // The position at the call is the end value: x jumps from 1 to -4 and travels back to 1.
  ShortcutExtensionsTransform::DOLocalMoveFromX(t, -4, 0.1f);
  EXPECT_EQ(t->localPosition(), engine::Vector3(-4, 2, 3)) << "at once";
  app.Step(12);
  EXPECT_EQ(t->localPosition(), engine::Vector3(1, 2, 3));

  ShortcutExtensionsTransform::DOLocalMoveFromY(t, 7, 0.1f);
  EXPECT_EQ(t->localPosition(), engine::Vector3(1, 7, 3));
  // A tween that wrote back a whole stored position would return x to 1; ending at 9 shows that y
  // alone is written.
  t->SetLocalPosition({9, 7, 3});  // x moved meanwhile: the y tween leaves it alone
  app.Step(12);
  EXPECT_EQ(t->localPosition(), engine::Vector3(9, 2, 3));
}

}  // namespace
