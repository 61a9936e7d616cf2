/*
 * Holds a device that draws nothing to the same calls as a real one: BeginFrame, SetCamera,
 * Submit, EndFrame. No graphics context is created; the tests look at the frame's counts, the
 * logged errors, the blank pixels and the size of the screenshot.
 */
#include <gtest/gtest.h>

#include "GfxTestHelpers.h"
#include "engine/gfx/NullRenderDevice.h"
#include "support/TestSupport.h"

using engine::Color32;
using engine::Matrix4x4;
using engine::gfx::Material;
using engine::gfx::NullRenderDevice;
using engine::gfx::RenderCamera;
using engine::gfx::RenderTarget;
using engine::gfx::Shader;
using engine::gfx::Texture;

namespace {

TEST(NullRenderDevice, AcceptsAFullFrameAndCountsWhatItWouldDraw) {
  NullRenderDevice device;
  auto material = Material::Create(Shader::kUnlit);
  auto mask = Material::Create(Shader::kDepthMask);
  material->mainTexture = Texture::Create(4, 4);
  auto target = RenderTarget::Create(16, 16);
  auto quad = gfx_test::Quad(0, 0, 1, 1);

  device.BeginFrame(320, 240);
  RenderCamera world;
  device.SetCamera(world);
  device.Submit(quad, *material, Matrix4x4::Identity());
  // The extra 3 does not split the batch: this quad and the one before it still count as one.
  device.Submit(quad, *material, Matrix4x4::Identity(), 3);
  device.Submit(quad, *mask, Matrix4x4::Identity());
  RenderCamera offscreen;
  offscreen.target = target;
  device.SetCamera(offscreen);
  device.Submit(quad, *material, Matrix4x4::Identity());
  device.EndFrame();

  const auto& stats = device.lastFrameStats();
  EXPECT_EQ(stats.cameras, 2);
  EXPECT_EQ(stats.draws, 4);
  EXPECT_EQ(stats.batches, 3);  // mask, then the two unlit quads together; one on the target
  // Four quads of four vertices each; the mask counts like the others.
  EXPECT_EQ(stats.vertices, 16);
}

TEST(NullRenderDevice, ReadPixelsGivesABlankImageInsideTheTargetOnly) {
  NullRenderDevice device;
  device.BeginFrame(8, 4);
  device.EndFrame();
  std::vector<Color32> pixels;
  ASSERT_TRUE(device.ReadPixels(nullptr, {2, 1, 6, 3}, pixels));
  // 6 * 3 = 18 pixels, opaque black. The rectangle ends at x = 8 and y = 4, exactly on the
  // screen's edges, which is still inside.
  EXPECT_EQ(pixels, std::vector<Color32>(18, Color32(0, 0, 0, 255)));
  // One column too wide (3 + 6 = 9), no width, and a negative start. The vector still holds the 18
  // pixels from before, so finding it empty shows that a failed read clears it.
  for (engine::gfx::PixelRect bad : {engine::gfx::PixelRect{3, 0, 6, 4}, {0, 0, 0, 4}, {-1, 0, 2, 2}}) {
    EXPECT_FALSE(device.ReadPixels(nullptr, bad, pixels));
    EXPECT_TRUE(pixels.empty());
  }
  auto target = RenderTarget::Create(32, 32);
  // Bounds come from the target, not from the 8x4 screen, which this rectangle would exceed.
  EXPECT_TRUE(device.ReadPixels(target.get(), {0, 0, 32, 32}, pixels));
}

TEST(NullRenderDevice, SubmitOutsideACameraIsLoggedAndDropped) {
  NullRenderDevice device;
  auto material = Material::Create(Shader::kUnlit);
  auto quad = gfx_test::Quad(0, 0, 1, 1);
  testing_support::LogCapture log;
  device.Submit(quad, *material, Matrix4x4::Identity());  // before any frame
  device.BeginFrame(10, 10);
  device.Submit(quad, *material, Matrix4x4::Identity());  // frame, no camera yet
  device.SetCamera({});
  device.Submit(quad, *material, Matrix4x4::Identity());
  device.EndFrame();
  device.SetCamera({});  // after the frame
  // Two submits and the late SetCamera give one error each; the submit inside a camera is the one
  // draw counted.
  EXPECT_EQ(log.Errors(), 3);
  EXPECT_EQ(device.lastFrameStats().draws, 1);
}

TEST(NullRenderDevice, ScreenshotIsAReadablePngOfTheScreenSize) {
  testing_support::TempDir dir;
  NullRenderDevice device;
  device.BeginFrame(12, 7);
  device.EndFrame();
  ASSERT_TRUE(device.SaveScreenshot(dir / "shot.png"));
  auto shot = Texture::LoadPNG(dir / "shot.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 12);
  EXPECT_EQ(shot->height(), 7);
}

}  // namespace
