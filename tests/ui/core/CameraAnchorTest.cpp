/*
 * Checks how anchors place objects at the edges of the camera's view and how a full-screen
 * collider follows the screen size. Each test sets a screen size and safe area, creates a UI
 * camera that sees 10 world units of height, and compares positions in world units. Anchors refit
 * in each stepped frame or at once through ForceUpdateTransform, and a changed setting shows only
 * after such a refit. World units per pixel are 10 divided by the screen height, which is where
 * most expected numbers come from.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Input.h"
#include "support/TestSupport.h"
#include "ui/core/BoxCollider2DScaler.h"
#include "ui/core/CameraAnchor.h"

namespace {

using Tarnwick::Anchor;
using Tarnwick::UI::BoxCollider2DScaler;
using Tarnwick::UI::CameraAnchor;
using ui_test::MakeUiCamera;

// The object stays inactive until its anchor point is set, so that activation already sees the
// final value.
CameraAnchor* MakeAnchor(Anchor point, engine::Transform* parent = nullptr) {
  auto* go = engine::GameObject::Create("Anchored", parent);
  go->SetActive(false);
  auto* a = go->AddComponent<CameraAnchor>();
  a->_anchorPoint = point;
  go->SetActive(true);
  return a;
}

// Size and safe area are set together, as insets are measured between the two. The rectangle is x,
// y, width, height in pixels: {90, 0, 1830, 1080} on a 1920 by 1080 screen leaves 90 pixels free
// on the left and none on the right.
void SetScreen(int w, int h, engine::Rect safe) {
  engine::Screen::SetSize(w, h);
  engine::Screen::SetSafeArea(safe);
}

engine::Vector2 Local2D(CameraAnchor* a) {
  auto p = a->transform()->localPosition();
  return {p.x, p.y};
}

// The camera (orthographic size 5 at the origin) sees 10 units of height at any size.
struct ScreenCase {
  int width, height;
};
// GoogleTest finds this overload by argument-dependent lookup and prints a failing case as
// "540x960" instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class AnchorOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AnchorOnScreen, NinePointsSitOnTheExtentsWithoutCutOuts) {
  testing_support::HeadlessApp app;
  auto [w, h] = GetParam();
  SetScreen(w, h, {0, 0, static_cast<float>(w), static_cast<float>(h)});
  MakeUiCamera("UICamera");
  // Half the visible width: 2.8125 for 540 by 960 and 2.25 for 1080 by 2400. Starting with 5.0f
  // keeps the whole expression in floating point; w / h on its own would be an integer division
  // giving 0.
  float hw = 5.0f * w / h;
  struct Point {
    Anchor a;
    float x, y;
  } points[] = {{Anchor::LowerLeft, -hw, -5}, {Anchor::LowerCenter, 0, -5}, {Anchor::LowerRight, hw, -5},
                {Anchor::MiddleLeft, -hw, 0}, {Anchor::MiddleCenter, 0, 0}, {Anchor::MiddleRight, hw, 0},
                {Anchor::UpperLeft, -hw, 5},  {Anchor::UpperCenter, 0, 5},  {Anchor::UpperRight, hw, 5}};
  for (auto p : points) {
    auto* a = MakeAnchor(p.a);
    a->_safeZoneOffset = {7, 7};  // no effect without cut-outs
    // The anchor overwrites x and y; the 3 is there to show that z survives.
    a->transform()->SetLocalPosition({0, 0, 3});
    a->ForceUpdateTransform();
    auto pos = a->transform()->localPosition();
    EXPECT_NEAR(pos.x, p.x, 1e-4) << static_cast<int>(p.a);
    EXPECT_NEAR(pos.y, p.y, 1e-4) << static_cast<int>(p.a);
    EXPECT_EQ(pos.z, 3) << "z is kept";
  }
  EXPECT_FALSE(CameraAnchor::UseSafeZones());
  EXPECT_EQ(CameraAnchor::LeftBorder() + CameraAnchor::RightBorder() + CameraAnchor::TopBorder() +
                CameraAnchor::BottomBorder(),
            0);
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, AnchorOnScreen,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{1080, 2400}));

// No forced refit here: the stepped frames alone must move the anchor, from x = 2.8125 on the tall
// screen to 5 on the square one.
TEST(CameraAnchor, RefitsEveryFrameWhenTheScreenChanges) {
  testing_support::HeadlessApp app;
  SetScreen(540, 960, {0, 0, 540, 960});
  MakeUiCamera("UICamera");
  auto* a = MakeAnchor(Anchor::UpperRight);
  app.Step();
  EXPECT_NEAR(Local2D(a).x, 5 * 540.0f / 960, 1e-4);
  SetScreen(1000, 1000, {0, 0, 1000, 1000});
  app.Step();
  EXPECT_NEAR(Local2D(a).x, 5, 1e-4);
  EXPECT_NEAR(Local2D(a).y, 5, 1e-4);
}

TEST(CameraAnchor, SafeAreaInsets) {
  testing_support::HeadlessApp app;
  MakeUiCamera("UICamera");
  // About 0.00926, so a 90 pixel inset moves an anchor by 0.833 units.
  const float p = 10.0f / 1080;  // landscape: world units per pixel
  struct Case {
    const char* name;
    engine::Rect safe;
    Anchor anchor;
    float dx, dy;  // from the plain extents point
    // Turns true only when the safe area's left or bottom edge is above 0. The right and top cases
    // are therefore false although their insets still move the anchor.
    bool useSafeZones;
  } cases[] = {
      // The safe-zone offset (0.1, 0.2) applies only when the safe area starts above 0.
      {"left cut-out", {90, 0, 1830, 1080}, Anchor::MiddleLeft, 90 * p - 0.1f, -0.2f, true},
      {"right cut-out", {0, 0, 1830, 1080}, Anchor::MiddleRight, -90 * p, 0, false},
      {"bottom inset counts a third", {0, 60, 1920, 1020}, Anchor::LowerCenter, 0, 20 * p - 0.2f, true},
      {"top inset counts a third", {0, 0, 1920, 1020}, Anchor::UpperCenter, 0, -20 * p, false},
  };
  for (auto c : cases) {
    SetScreen(1920, 1080, c.safe);
    auto* a = MakeAnchor(c.anchor);
    a->_safeZoneOffset = {0.1f, 0.2f};
    a->ForceUpdateTransform();
    auto* plain = MakeAnchor(c.anchor);
    // The reference anchor has the same point and offset but ignores the safe zone, so subtracting
    // its position leaves just the inset and offset under test. For the left cut-out that is 0.833
    // - 0.1 = 0.733 in x and -0.2 in y.
    plain->_ignoreSafeZone = true;
    plain->_safeZoneOffset = {0.1f, 0.2f};
    plain->ForceUpdateTransform();
    EXPECT_EQ(CameraAnchor::UseSafeZones(), c.useSafeZones) << c.name;
    EXPECT_NEAR(Local2D(a).x - Local2D(plain).x, c.dx, 1e-4) << c.name;
    EXPECT_NEAR(Local2D(a).y - Local2D(plain).y, c.dy, 1e-4) << c.name;
  }
  // Insets on all sides at once, with borders in pixels: right is 1920 - 90 - 1740 = 90, bottom 60
  // / 3 = 20, and top (1080 - 60 - 990) / 3 = 10. Left and right count in full, top and bottom a
  // third.
  SetScreen(1920, 1080, {90, 60, 1740, 990});
  EXPECT_FLOAT_EQ(CameraAnchor::LeftBorder(), 90);
  EXPECT_FLOAT_EQ(CameraAnchor::RightBorder(), 90);
  EXPECT_FLOAT_EQ(CameraAnchor::BottomBorder(), 20);
  EXPECT_FLOAT_EQ(CameraAnchor::TopBorder(), 10);
}

TEST(CameraAnchor, OffsetIsInScreenPixels) {
  testing_support::HeadlessApp app;
  SetScreen(500, 1000, {0, 0, 500, 1000});  // 0.01 world units per pixel
  MakeUiCamera("UICamera");
  auto* a = MakeAnchor(Anchor::MiddleCenter);
  a->SetOffsetX(10);
  a->SetOffsetY(-20);
  // The setters only store the offset; the transform has not moved yet.
  EXPECT_EQ(Local2D(a), engine::Vector2(0, 0)) << "takes effect at the next refit";
  a->ForceUpdateTransform();
  EXPECT_NEAR(Local2D(a).x, 0.1f, 1e-5);
  EXPECT_NEAR(Local2D(a).y, -0.2f, 1e-5);
}

TEST(CameraAnchor, ChildAnchorCorrectsOnlyYForItsParent) {
  testing_support::HeadlessApp app;
  SetScreen(500, 1000, {0, 0, 500, 1000});
  MakeUiCamera("UICamera");
  auto* parent = MakeAnchor(Anchor::UpperRight);
  auto* child = MakeAnchor(Anchor::UpperRight, parent->transform());
  child->SetOffsetX(10);
  child->SetOffsetY(30);
  // The parent is refitted first, so it already sits at (2.5, 5) when the child is placed.
  parent->ForceUpdateTransform();
  child->ForceUpdateTransform();
  // The parent's y of 5 is taken off the child's, leaving 30 pixels * 0.01 = 0.3. Nothing is taken
  // off x, so the local 2.6 adds to the parent's 2.5 and the child ends at world x = 5.1.
  EXPECT_NEAR(Local2D(child).y, 0.3f, 1e-5) << "only its own offset";
  EXPECT_NEAR(Local2D(child).x, 2.5f + 0.1f, 1e-5) << "x is the full world x";
  EXPECT_EQ(CameraAnchor::GetParentAnchor(child->transform()), parent);
  // The search starts above the given transform, so an anchor is not reported as its own parent.
  EXPECT_EQ(CameraAnchor::GetParentAnchor(parent->transform()), nullptr);
}

// The game's one UI camera sits on the default layer and draws every view layer, so an
// anchor with no camera on its own layer takes the camera that draws it; with neither,
// nothing moves.
TEST(CameraAnchor, WithoutACameraOnItsLayerItTakesTheOneThatDrawsItElseNothingMoves) {
  testing_support::HeadlessApp app;
  SetScreen(540, 960, {0, 0, 540, 960});
  // This camera draws layer 13 alone and sits on it too, so the first anchor, left on its default
  // layer, finds no camera by either route.
  MakeUiCamera("UICamera", {.cullingMask = 1 << 13, .objectLayer = 13});
  auto* a = MakeAnchor(Anchor::UpperLeft);
  a->transform()->SetLocalPosition({1, 2, 3});
  app.Step();
  EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(1, 2, 3));

  auto* drawn = MakeAnchor(Anchor::UpperLeft);
  drawn->gameObject()->SetLayer(13);
  // The layer was changed after the first activation. Switching the object off and on activates it
  // again with the new layer in place.
  drawn->gameObject()->SetActive(false);
  drawn->gameObject()->SetActive(true);
  app.Step();
  EXPECT_NE(drawn->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "pinned to the upper left";
}

TEST(BoxCollider2DScaler, CoversTheScreenAndRefitsAfterASizeChange) {
  testing_support::HeadlessApp app;
  SetScreen(540, 960, {0, 0, 540, 960});
  MakeUiCamera("UICamera");
  auto* go = engine::GameObject::Create("FullScreen");
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {1, 1, 0};
  auto* scaler = go->AddComponent<BoxCollider2DScaler>();
  // The collider is fitted as soon as the component is added, with no frame in between: 5.625 wide
  // and 10 high.
  EXPECT_NEAR(box->size.x, 10 * 540.0f / 960, 1e-4);
  EXPECT_NEAR(box->size.y, 10, 1e-4);
  EXPECT_EQ(box->size.z, 0);

  SetScreen(1000, 1000, {0, 0, 1000, 1000});
  app.Step();
  EXPECT_NEAR(box->size.x, 10, 1e-4);

  scaler->Axes = Axes::Vertical;
  // A width set by hand, which a horizontal fit on the next screen would replace with 20.
  box->size.x = 2;
  SetScreen(2000, 1000, {0, 0, 2000, 1000});
  app.Step();
  EXPECT_EQ(box->size.x, 2) << "only the vertical axis follows";
}

TEST(BoxCollider2DScaler, ReportsWhatIsMissing) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  // The collider is checked before the camera: this scene has neither for the object, and the
  // collider message is the one expected.
  engine::GameObject::Create("NoCollider")->AddComponent<BoxCollider2DScaler>();
  EXPECT_TRUE(log.Has("Collider is missing"));
  auto* go = engine::GameObject::Create("NoCamera");
  go->AddComponent<engine::BoxCollider>();
  go->AddComponent<BoxCollider2DScaler>();
  EXPECT_TRUE(log.Has("UI Camera is missing"));
  app.Step();  // the first frame sees a screen it has not fitted yet, and tries once more
  // The error count is taken after that retry, so three more frames on an unchanged screen must
  // add nothing to it.
  int before = log.Errors();
  app.Step(3);
  EXPECT_EQ(log.Errors(), before) << "no new fit without a screen change";
}

}  // namespace
