/*
 * Checks how UI cameras are registered, ordered and asked for the control under a screen point.
 * Cameras are kept by descending depth; a raycast asks them in that order, and the first one that
 * hits a collider decides the result, even if that collider carries no control. Layer masks
 * restrict what each camera can hit, and the lookups by layer use the same order. ScreenOf turns
 * world points into the screen points that the raycast expects.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "support/TestSupport.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Control.h"

namespace {

using Tarnwick::UI::CameraManager;
using Tarnwick::UI::RaycastType;
using ui_test::CameraSpec;
using ui_test::MakeBox;
using ui_test::MakeUiCamera;
using ui_test::ScreenOf;

// Created in the order 0, 10, 5, so neither creation order nor its reverse gives the expected
// list. Disabling a camera removes it, and so does destroying its object, without a frame in
// between.
TEST(CameraManager, CamerasAreKeptHighestDepthFirst) {
  testing_support::HeadlessApp app;
  auto* low = MakeUiCamera("Low", {.depth = 0});
  auto* high = MakeUiCamera("High", {.depth = 10});
  auto* mid = MakeUiCamera("Mid", {.depth = 5});
  EXPECT_EQ(CameraManager::AllCameras(), (std::vector<Tarnwick::UI::UICamera*>{high, mid, low}));

  mid->SetEnabled(false);
  EXPECT_EQ(CameraManager::AllCameras(), (std::vector<Tarnwick::UI::UICamera*>{high, low}));
  engine::DestroyImmediate(high->gameObject());
  EXPECT_EQ(CameraManager::AllCameras(), (std::vector<Tarnwick::UI::UICamera*>{low}));
}

// The two cameras draw separate layers, 0 and 13, so each box is seen by just one of them and
// depth alone settles the winner.
TEST(CameraManager, ControlSeenByTheHigherDepthCameraWins) {
  testing_support::HeadlessApp app;
  MakeUiCamera("Pages", {.depth = 0, .cullingMask = 1 << 0});
  MakeUiCamera("Popups", {.depth = 10, .cullingMask = 1 << 13});
  // The page button is nearer along z, but the popup camera is asked first.
  auto* pageButton = MakeBox("PageButton", {0, 0, -5}, {1, 1}, nullptr, 0);
  auto* popupButton = MakeBox("PopupButton", {0, 0, 0}, {1, 1}, nullptr, 13);
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), popupButton);
  // The boxes are 1 by 1 around the origin and reach 0.5, so (1, 1) misses both.
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(1, 1)), nullptr);

  popupButton->gameObject()->SetActive(false);
  // With the popup button inactive, the popup camera hits nothing and the search goes on to the
  // page camera.
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), pageButton);
}

TEST(CameraManager, ColliderWithoutControlBlocksWhatLiesBehind) {
  testing_support::HeadlessApp app;
  MakeUiCamera("Pages", {.depth = 0});
  auto* button = MakeBox("Button", {0, 0, 0});
  // The camera looks along positive z, so z = -1 puts this box in front of the button.
  MakeBox<engine::BoxCollider>("Blocker", {0, 0, -1}, {4, 4});
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), nullptr);
  // The type is recorded although the result is null, because a collider was hit.
  EXPECT_EQ(CameraManager::LastRaycastType, RaycastType::Physics3D);
  (void)button;
}

// The page button would be found by the lower camera, but the popup background ends the search
// first. This is what keeps taps beside a popup's buttons from reaching the page beneath.
TEST(CameraManager, FirstCameraThatHitsEndsTheSearch) {
  testing_support::HeadlessApp app;
  MakeUiCamera("Pages", {.depth = 0, .cullingMask = 1 << 0});
  MakeUiCamera("Popups", {.depth = 10, .cullingMask = 1 << 13});
  MakeBox("PageButton", {0, 0, 0}, {1, 1}, nullptr, 0);
  MakeBox<engine::BoxCollider>("PopupBackground", {0, 0, 0}, {4, 4}, nullptr, 13);
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), nullptr);
}

TEST(CameraManager, RaycastMaskNarrowsWhatACameraHits) {
  testing_support::HeadlessApp app;
  auto* cam = MakeUiCamera("Main", {.depth = 0, .cullingMask = (1 << 0) | (1 << 19)});
  auto* button = MakeBox("Button", {0, 0, 0});
  ASSERT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), button);
  cam->AssignRaycastLayerMask(1 << 19);
  // The effective mask is the overlap of drawn layers and raycast mask: layers 0 and 19 against 19
  // leave 19, so the button on layer 0 can no longer be hit.
  EXPECT_EQ(cam->FilteredMask(), 1 << 19);
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0, 0)), nullptr);
  // -1 has all bits set, so the drawn layers alone limit the raycast again.
  cam->AssignRaycastLayerMask(-1);
  // Layers the camera does not draw are never hit, whatever the raycast mask.
  MakeBox("Hidden", {2, 0, 0}, {1, 1}, nullptr, 7);
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(2, 0)), nullptr);
}

// The nearest box is created second of the three, so a result that followed creation order in
// either direction would fail.
TEST(CameraManager, Physics2DHitsTheColliderNearestTheCamera) {
  testing_support::HeadlessApp app;
  MakeUiCamera("Main", {.type = RaycastType::Physics2D});
  MakeBox("Back", {0, 0, 3});
  auto* front = MakeBox("Front", {0, 0, -2});
  MakeBox("Middle", {0, 0, 1});
  EXPECT_EQ(CameraManager::Raycast(ScreenOf(0.2f, -0.2f)), front);
  EXPECT_EQ(CameraManager::LastRaycastType, RaycastType::Physics2D);
}

TEST(CameraManager, LookupsByLayerAndByObjectLayer) {
  testing_support::HeadlessApp app;
  auto* pages = MakeUiCamera("Pages", {.depth = 0, .cullingMask = 1 << 0, .objectLayer = 0});
  // This camera draws layer 0 as well, but its own object is on layer 13. That difference is what
  // the second argument of the lookups selects on.
  auto* popups =
      MakeUiCamera("Popups", {.depth = 10, .cullingMask = (1 << 13) | (1 << 0), .objectLayer = 13});
  EXPECT_EQ(CameraManager::GetUiCamera(0, false), popups) << "highest depth drawing layer 0";
  EXPECT_EQ(CameraManager::GetUiCamera(0, true), pages) << "its own object is on layer 0";
  // 45 mod 32 is 13, a layer this camera draws.
  EXPECT_EQ(CameraManager::GetUiCamera(45, false), popups) << "layer taken mod 32";
  EXPECT_EQ(CameraManager::GetUiCamera(5, false), nullptr);
  EXPECT_EQ(CameraManager::GetCamera(5, false), nullptr);
  EXPECT_EQ(CameraManager::GetSpriteCamera(5, false), nullptr);
  EXPECT_EQ(CameraManager::GetCamera(13, false), popups->HostCamera());

  auto size = CameraManager::GetScreenSizeInWorldPoints(0);
  // Twice the orthographic size of 5 gives the height of 10, and the aspect ratio gives a width of
  // 5.625. The test sets no screen size itself, so it depends on the app starting at 540 by 960.
  EXPECT_NEAR(size.x, 2 * 5 * 540.0f / 960.0f, 1e-4);
  EXPECT_NEAR(size.y, 10, 1e-4);
  // A round trip: the world point goes to screen coordinates and must come back unchanged.
  auto w = CameraManager::GetWorldPosition(13, ScreenOf(1, -2));
  EXPECT_NEAR(w.x, 1, 1e-4);
  EXPECT_NEAR(w.y, -2, 1e-4);
}

// A refused camera logs an error, disables itself and stays out of the list. Perspective is
// refused only together with 2D raycasts; the same projection with 3D raycasts registers normally.
TEST(UICamera, RefusesToRegisterWithoutASuitableCamera) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  auto* bare = engine::GameObject::Create("NoCamera")->AddComponent<Tarnwick::UI::UICamera>();
  EXPECT_TRUE(log.Has("[UICamera] UICamera should only be attached to a camera."));
  EXPECT_FALSE(bare->enabled());

  auto* perspective2D = MakeUiCamera("Perspective", {.type = RaycastType::Physics2D, .orthographic = false});
  EXPECT_TRUE(log.Has("[UICamera] Physics2D raycast only works with orthographic cameras."));
  EXPECT_FALSE(perspective2D->enabled());
  auto* perspective3D =
      MakeUiCamera("Perspective3D", {.type = RaycastType::Physics3D, .orthographic = false});
  EXPECT_TRUE(perspective3D->enabled());
  EXPECT_EQ(CameraManager::AllCameras(), (std::vector<Tarnwick::UI::UICamera*>{perspective3D}));
}

TEST(UICamera, RegistrationEvents) {
  testing_support::HeadlessApp app;
  std::vector<std::string> events;
  CameraManager::CameraAdded.Add([&](engine::Camera* c) { events.push_back("added " + c->name()); });
  CameraManager::CameraRemoved.Add([&](engine::Camera* c) { events.push_back("removed " + c->name()); });
  auto* cam = MakeUiCamera("A");
  auto* other = MakeUiCamera("B");
  CameraManager::UnRegisterCamera(cam);
  CameraManager::UnRegisterCamera(cam);  // absent now: the list stays, the event still comes
  EXPECT_EQ(CameraManager::AllCameras(), (std::vector<Tarnwick::UI::UICamera*>{other}));
  EXPECT_EQ(events, (std::vector<std::string>{"added A", "added B", "removed A", "removed A"}));
  // The handlers refer to events, which is destroyed before app, so they must be gone before the
  // scene is torn down.
  CameraManager::CameraAdded.Clear();
  CameraManager::CameraRemoved.Clear();
}

}  // namespace
