#include <gtest/gtest.h>

#include "engine/gfx/RenderCamera.h"
#include "support/MathExpect.h"

using engine::Vector3;
using engine::gfx::PixelRect;
using engine::gfx::RenderCamera;

namespace {

using testing_support::ExpectNear;

TEST(RenderCameraTest, OrthographicViewMapsTheVisibleBoxOntoClipSpace) {
  RenderCamera cam;
  cam.orthographicSize = 2;
  cam.aspect = 1.5f;
  cam.nearClip = 1;
  cam.farClip = 11;
  cam.position = {10, 20, -10};
  auto vp = cam.ViewProjection(100, 100);  // explicit aspect wins over the target's
  // Camera looks along +z: the near plane is at z = -9, the far plane at z = 1.
  ExpectNear(vp.MultiplyPoint({10, 20, -9}), {0, 0, -1});
  ExpectNear(vp.MultiplyPoint({13, 22, 1}), {1, 1, 1});
  ExpectNear(vp.MultiplyPoint({7, 18, -4}), {-1, -1, 0});
}

TEST(RenderCameraTest, ZeroAspectTakesTheViewportShape) {
  RenderCamera cam;
  cam.orthographicSize = 1;
  cam.position = {0, 0, -10};
  cam.viewport = {0, 0, 0.5f, 1};
  // 200x100 target, left half: 100x100 pixels, so square (the whole target would give 2:1).
  EXPECT_NEAR(cam.ViewProjection(200, 100).MultiplyPoint({1, 1, 0}).x, 1, 1e-5f);
  cam.viewport = {0, 0, 1, 1};
  EXPECT_NEAR(cam.ViewProjection(200, 100).MultiplyPoint({1, 1, 0}).x, 0.5f, 1e-5f);
}

TEST(RenderCameraTest, PixelViewportRoundsAndClampsToTheTarget) {
  struct Case {
    engine::Rect viewport;
    PixelRect expected;
  } cases[] = {
      {{0, 0, 1, 1}, {0, 0, 64, 32}},
      {{0.5f, 0.25f, 0.5f, 0.5f}, {32, 8, 32, 16}},
      {{-0.5f, 0.5f, 1, 1}, {0, 16, 32, 16}},
      {{2, 0, 1, 1}, {64, 0, 0, 32}},
  };
  for (const auto& c : cases) {
    RenderCamera cam;
    cam.viewport = c.viewport;
    EXPECT_EQ(cam.PixelViewport(64, 32), c.expected) << c.viewport.x << "," << c.viewport.y;
  }
}

}  // namespace
