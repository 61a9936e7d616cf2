/*
 * Draws small scenes with a real OpenGL device on an offscreen context and judges them by the
 * pixels read back. A frame runs BeginFrame, SetCamera, Submit for the meshes that camera sees,
 * then EndFrame; pixels, stats and screenshots are looked at after that. The fixture owns the
 * context, the device and a plain unlit material, which tests copy when they need another tint or
 * texture beside it. The last two tests do without the fixture: one needs a larger screen, the
 * other needs no context at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "GfxTestHelpers.h"
#include "engine/gfx/GLRenderDevice.h"
#include "engine/gfx/OffscreenGLContext.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Matrix4x4;
using engine::gfx::ClearFlags;
using engine::gfx::FilterMode;
using engine::gfx::GLRenderDevice;
using engine::gfx::Material;
using engine::gfx::OffscreenGLContext;
using engine::gfx::RenderCamera;
using engine::gfx::RenderTarget;
using engine::gfx::Shader;
using engine::gfx::Texture;
using gfx_test::Quad;

namespace {

// 64 pixels show 2 world units, so world x falls on pixel (x + 1) * 32. Quad edges at multiples of
// 0.5 therefore lie exactly between pixels, and no test pixel is half covered.
constexpr int kSize = 64;

// Compares channel by channel, alpha included, and a difference equal to the tolerance still
// passes: with 10, a channel expected to be 128 may be 118 to 138.
MATCHER_P2(NearColor, expected, tolerance, "") {
  const Color32& c = arg;
  return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
         std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance;
}

// The camera sees world x and y from -1 to 1 on a 64x64 screen: pixel 16 is world -0.5.
class GLRender : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use the device
  // without checking it for null.
  void SetUp() override {
    ASSERT_TRUE(testing_support::OpenOffscreenGL(kSize, kSize, context, device));
    unlit = Material::Create(Shader::kUnlit);
  }
  void TearDown() override { device.reset(); }  // while the context is still current

  // Looks along +z from z = -10, so a smaller z is nearer. The aspect keeps its default and
  // follows the viewport's shape: the full square screen shows x from -1 to 1, but a viewport of
  // half the width shows only -0.5 to 0.5.
  RenderCamera Camera(Color background = Color::black()) {
    RenderCamera cam;
    cam.orthographicSize = 1;
    cam.position = {0, 0, -10};
    cam.backgroundColor = background;
    return cam;
  }

  // Reads a single pixel, y counted from the bottom; a null target means the screen. If the read
  // fails, the odd colour (1, 2, 3, 4) comes back, which no test here expects, so the caller's
  // comparison fails too instead of indexing an empty vector.
  Color32 Pixel(int x, int y, const RenderTarget* target = nullptr) {
    std::vector<Color32> out;
    EXPECT_TRUE(device->ReadPixels(target, {x, y, 1, 1}, out));
    return out.empty() ? Color32(1, 2, 3, 4) : out[0];
  }

  // Declared before the device: members are destroyed in reverse order, so the context outlives
  // the device even without the reset in TearDown.
  std::unique_ptr<OffscreenGLContext> context;
  std::unique_ptr<GLRenderDevice> device;
  std::shared_ptr<Material> unlit;
};

// Alpha is 255 in all of them, so under an untinted material blending leaves the drawn colour
// exact and EXPECT_EQ can be used.
const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kBlack(0, 0, 0, 255);

TEST_F(GLRender, ClearsAndDrawsBatchedQuadsWhereTheyLie) {
  auto left = Quad(-1, -1, -0.5f, 1, 0, kRed);
  auto right = Quad(0.5f, -1, 1, 1, 0, kGreen);
  device->BeginFrame(kSize, kSize);
  device->SetCamera(Camera({0, 0, 1, 1}));
  device->Submit(left, *unlit, Matrix4x4::Identity());
  device->Submit(right, *unlit, Matrix4x4::Identity());
  device->EndFrame();
  // Both quads use the same material with nothing else between them, so they must leave as one
  // batch.
  EXPECT_EQ(device->lastFrameStats().batches, 1);
  // The left quad fills pixel columns 0 to 15 and the right one 48 to 63; column 32 lies in the
  // gap and shows the clear colour.
  EXPECT_EQ(Pixel(5, 32), kRed);
  EXPECT_EQ(Pixel(60, 32), kGreen);
  EXPECT_EQ(Pixel(32, 32), kBlue);
}

TEST_F(GLRender, VertexColoursAreInterpolatedAndTintedByTheMaterial) {
  engine::gfx::Mesh mesh = Quad(-1, -1, 1, 1);
  mesh.SetColors({kRed, kGreen, kBlue, kWhite});
  // A copy, because the tint must not reach the left mesh, which is drawn with the shared material
  // in the same frame.
  auto tinted = std::make_shared<Material>(*unlit);
  tinted->color = {0.5f, 1, 1, 1};
  auto half = Quad(-1, -1, 1, 1);
  device->BeginFrame(kSize, kSize);
  RenderCamera cam = Camera();
  cam.aspect = 1;  // the whole -1..1 square squeezed into each half of the screen
  cam.viewport = {0, 0, 0.5f, 1};
  device->SetCamera(cam);
  // The next Submit still belongs to the left half, as the expectations below require: a changed
  // camera counts only from the next SetCamera.
  cam.viewport = {0.5f, 0, 0.5f, 1};
  device->Submit(mesh, *unlit, Matrix4x4::Identity());
  device->SetCamera(cam);
  device->Submit(half, *tinted, Matrix4x4::Identity());
  device->EndFrame();
  // Left camera: the corners keep their colours; the middle lies on the diagonal from the
  // red corner to the white one, so it is their mean.
  EXPECT_THAT(Pixel(0, 0), NearColor(kRed, 12));
  // Pixel centres lie half a pixel inside the quad, so a corner pixel takes a little of its
  // neighbours: across 32 columns that is 1/64 of the way, or about 4 of 255, well within 12.
  EXPECT_THAT(Pixel(31, 0), NearColor(kGreen, 12));
  EXPECT_THAT(Pixel(0, 63), NearColor(kBlue, 12));
  EXPECT_THAT(Pixel(16, 32), NearColor(Color32(255, 128, 128, 255), 10));
  // Right camera: white vertices times the material colour.
  EXPECT_THAT(Pixel(48, 32), NearColor(Color32(128, 255, 255, 255), 1));
}

TEST_F(GLRender, TextureIsSampledUprightAndChangesShowAfterApply) {
  auto tex = Texture::Create(2, 2);
  // Each texel covers 32x32 pixels. Smooth filtering would mix in the neighbouring texels and
  // break the exact comparisons.
  tex->set_filterMode(FilterMode::Point);
  tex->SetPixels32({kRed, kGreen, kBlue, kWhite});  // bottom row first
  unlit->mainTexture = tex;
  auto quad = Quad(-1, -1, 1, 1);
  auto draw = [&] {
    device->BeginFrame(kSize, kSize);
    device->SetCamera(Camera());
    device->Submit(quad, *unlit, Matrix4x4::Identity());
    device->EndFrame();
  };
  // The first draw shows the pixels set above although Apply was not called; it is edits after
  // that first use that wait for it.
  draw();
  EXPECT_EQ(Pixel(16, 16), kRed);
  EXPECT_EQ(Pixel(48, 16), kGreen);
  EXPECT_EQ(Pixel(16, 48), kBlue);
  EXPECT_EQ(Pixel(48, 48), kWhite);

  tex->SetPixel(0, 0, kBlack);
  draw();
  EXPECT_EQ(Pixel(16, 16), kRed) << "not uploaded before Apply";
  tex->Apply();
  draw();
  EXPECT_EQ(Pixel(16, 16), kBlack);
}

TEST_F(GLRender, TransparentQuadsBlendBackToFrontWhateverTheSubmitOrder) {
  auto half = std::make_shared<Material>(*unlit);
  half->color = {1, 1, 1, 0.5f};
  auto nearGreen = Quad(-1, -1, 1, 1, 0, kGreen);
  auto farRed = Quad(-1, -1, 1, 1, 5, kRed);
  // In a viewport half as wide as it is high, x = 0 is the middle, so this quad fills screen
  // columns 32 to 47 of the right half, and pixel 40 lies inside it.
  auto lone = Quad(-1, -1, 0, 1, 0, kRed);
  device->BeginFrame(kSize, kSize);
  RenderCamera cam = Camera();
  cam.viewport = {0, 0, 0.5f, 1};
  device->SetCamera(cam);
  // The nearer quad goes in first, so the expected colour comes out only if the device sorts by
  // depth.
  device->Submit(nearGreen, *half, Matrix4x4::Identity());
  device->Submit(farRed, *half, Matrix4x4::Identity());
  cam.viewport = {0.5f, 0, 0.5f, 1};
  cam.backgroundColor = Color::blue();
  device->SetCamera(cam);
  device->Submit(lone, *half, Matrix4x4::Identity());
  // The alpha of 255 expected below is a check as well: blending alpha by the same factors as
  // colour would give 0.5 * 0.5 + 0.5 * 1 = 0.75, or 191, and leave the opaque screen partly
  // transparent.
  device->EndFrame();
  // Red over black, then green over that: (64, 128, 0). The wrong order gives (128, 64, 0).
  EXPECT_THAT(Pixel(16, 32), NearColor(Color32(64, 128, 0, 255), 2));
  // Half red over opaque blue.
  EXPECT_THAT(Pixel(40, 32), NearColor(Color32(128, 0, 127, 255), 2));
}

TEST_F(GLRender, DepthMaskHidesWhatLiesBehindItButNotWhatIsInFront) {
  auto mask = Material::Create(Shader::kDepthMask);
  mask->color = Color::white();  // would show if the mask wrote colour
  // The mask covers the left half of the screen at z = -1, between the red quad at 0 and the green
  // one at -2.
  auto maskQuad = Quad(-1, -1, 0, 1, -1);
  auto behind = Quad(-1, -1, 1, 1, 0, kRed);
  auto inFront = Quad(-0.5f, -0.5f, 0, 0, -2, kGreen);
  auto untested = std::make_shared<Material>(*unlit);
  // This quad lies at z = 0, behind the mask, so it can appear only if the depth left by the mask
  // is not consulted.
  untested->depthTest = false;
  auto ignoresMask = Quad(-1, 0.5f, -0.5f, 1, 0, kWhite);
  device->BeginFrame(kSize, kSize);
  device->SetCamera(Camera({0, 0, 1, 1}));
  // Submitted last, yet its queue puts it first.
  device->Submit(behind, *unlit, Matrix4x4::Identity());
  device->Submit(inFront, *unlit, Matrix4x4::Identity());
  // The mask has to be drawn before the red quad: it leaves only depth behind, so red that was
  // already on the screen would stay visible.
  device->Submit(maskQuad, *mask, Matrix4x4::Identity());
  device->Submit(ignoresMask, *untested, Matrix4x4::Identity());
  device->EndFrame();
  EXPECT_EQ(Pixel(5, 40), kBlue) << "hidden by the mask; the mask itself draws no colour";
  EXPECT_EQ(Pixel(5, 60), kWhite) << "a material without depth test ignores the mask";
  EXPECT_EQ(Pixel(24, 24), kGreen) << "nearer than the mask";
  EXPECT_EQ(Pixel(50, 50), kRed) << "outside the mask";
}

TEST_F(GLRender, RenderTargetIsDrawnThenUsedAsATexture) {
  auto target = RenderTarget::Create(32, 32);
  ASSERT_NE(target, nullptr);
  auto left = Quad(-1, -1, 0, 1, 0, kRed);
  auto screenQuad = Quad(-1, -1, 1, 1);
  // The material samples the target's own colour texture, so the camera drawing into the target
  // has to come before the screen camera in the frame.
  auto fromTarget = std::make_shared<Material>(*unlit);
  fromTarget->mainTexture = target->colorTexture();

  device->BeginFrame(kSize, kSize);
  RenderCamera offscreen = Camera(Color::green());
  offscreen.target = target;
  device->SetCamera(offscreen);
  device->Submit(left, *unlit, Matrix4x4::Identity());
  device->SetCamera(Camera());
  device->Submit(screenQuad, *fromTarget, Matrix4x4::Identity());
  device->EndFrame();

  // The target has 16 pixels per world unit, so its red half ends at column 16. Stretched over the
  // screen, that edge falls at column 32; the pixels tested lie well away from it, where filtering
  // cannot mix the two colours.
  EXPECT_EQ(Pixel(4, 16, target.get()), kRed);
  EXPECT_EQ(Pixel(28, 16, target.get()), kGreen);
  EXPECT_EQ(Pixel(10, 32), kRed);
  EXPECT_EQ(Pixel(54, 32), kGreen);
}

TEST_F(GLRender, TargetNeverDrawnReadsAsTransparentBlack) {
  auto target = RenderTarget::Create(8, 8);
  auto fromTarget = std::make_shared<Material>(*unlit);
  // No camera is given this target, so it is neither cleared nor drawn into before the screen quad
  // samples it.
  fromTarget->mainTexture = target->colorTexture();
  auto quad = Quad(-1, -1, 1, 1);
  device->BeginFrame(kSize, kSize);
  device->SetCamera(Camera(Color::blue()));
  device->Submit(quad, *fromTarget, Matrix4x4::Identity());
  device->EndFrame();
  EXPECT_EQ(Pixel(32, 32), kBlue) << "blending nothing over the background";
  // Reading it directly must succeed too, since Pixel checks the result, and give zeros rather
  // than undefined memory.
  EXPECT_EQ(Pixel(3, 3, target.get()), Color32(0, 0, 0, 0));
}

TEST_F(GLRender, ViewportClearsOnlyItsRectangleAndNothingClearsNothing) {
  device->BeginFrame(kSize, kSize);
  device->SetCamera(Camera(Color::red()));
  RenderCamera corner = Camera(Color::blue());
  corner.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  device->SetCamera(corner);
  RenderCamera overlay = Camera(Color::white());
  // This camera covers the whole screen and comes last, so if it cleared anything, every pixel
  // below would be white.
  overlay.clearFlags = ClearFlags::Nothing;
  device->SetCamera(overlay);
  device->EndFrame();
  EXPECT_EQ(Pixel(10, 10), kRed);
  // Inside the corner camera's columns but below its rows, so a clear limited only in x would be
  // caught here.
  EXPECT_EQ(Pixel(40, 10), kRed);
  EXPECT_EQ(Pixel(40, 40), kBlue);
}

TEST_F(GLRender, ScreenshotFileHasTheTopRowFirst) {
  testing_support::TempDir dir;
  auto bottom = Quad(-1, -1, 1, 0, 0, kRed);
  device->BeginFrame(kSize, kSize);
  device->SetCamera(Camera({0, 0, 1, 1}));
  device->Submit(bottom, *unlit, Matrix4x4::Identity());
  device->EndFrame();
  ASSERT_TRUE(device->SaveScreenshot(dir / "shot.png"));
  auto shot = Texture::LoadPNG(dir / "shot.png");
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->width(), kSize);
  ASSERT_EQ(shot->height(), kSize);
  // GetPixel counts rows from the bottom and LoadPNG puts the file's top row highest, which the
  // TextureLoad tests check against a fixture. Red in row 3 therefore means that the file holds
  // the red half last.
  EXPECT_EQ(shot->GetPixel(3, 3), kRed);
  EXPECT_EQ(shot->GetPixel(3, 60), kBlue);
}

TEST_F(GLRender, ResourcesMayGoAwayBetweenFramesAndReadsOutsideFail) {
  auto quad = Quad(-1, -1, 1, 1);
  for (int frame = 0; frame < 3; ++frame) {
    auto tex = Texture::Create(1, 1);
    // Only the last frame is green. A new texture may get the address of one just freed, and a
    // device that took it for the old one would still show red.
    tex->SetPixel(0, 0, frame == 2 ? kGreen : kRed);
    auto material = std::make_shared<Material>(*unlit);
    material->mainTexture = tex;
    auto target = RenderTarget::Create(8, 8);
    device->BeginFrame(kSize, kSize);
    RenderCamera offscreen = Camera();
    offscreen.target = target;
    device->SetCamera(offscreen);
    device->Submit(quad, *material, Matrix4x4::Identity());
    device->SetCamera(Camera());
    device->Submit(quad, *material, Matrix4x4::Identity());
    device->EndFrame();
  }  // texture, material and target freed here each time
  EXPECT_EQ(Pixel(32, 32), kGreen);
  std::vector<Color32> out;
  // 60 + 8 = 68 reaches past the 64 columns: a rectangle partly outside fails as a whole and is
  // not cut to fit.
  EXPECT_FALSE(device->ReadPixels(nullptr, {60, 0, 8, 8}, out));
  EXPECT_TRUE(out.empty());
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the sanitizer, Clang answers through __has_feature. The inner #if stays
// separate because a preprocessor without __has_feature could not parse the call in the same
// condition.
#define RR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RR_ADDRESS_SANITIZER 1
#endif
#endif

// The second number in statm is the resident size in pages, taken here as 4096 bytes each: 25600
// pages give 100. If the file cannot be opened or parsed, the result is 0.
long ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4096 / (1024 * 1024);
}

// Offscreen nothing is presented; a software driver then kept every frame's commands
// and vertex buffers queued until pixels were read: a drawn level grew by megabytes a
// second. A level-sized frame: a screen of 960x540, two cameras, 450 textured draws.
TEST(GLRenderFrames, NobodyReadsThemAndTheyDoNotPileUpInTheDriver) {
#ifdef RR_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's quarantine of freed memory makes the resident size meaningless";
#endif
  constexpr int kWidth = 960, kHeight = 540;
  std::unique_ptr<OffscreenGLContext> context;
  std::unique_ptr<GLRenderDevice> device;
  ASSERT_TRUE(testing_support::OpenOffscreenGL(kWidth, kHeight, context, device));
  auto texture = Texture::Create(64, 64);
  auto material = Material::Create(Shader::kUnlit);
  material->mainTexture = texture;
  std::vector<engine::gfx::Mesh> quads;
  for (int i = 0; i < 450; ++i) {
    // A grid of 30 columns and 15 rows; i / 30 is meant as integer division. For i = 31 the corner
    // is x = -0.933, y = -0.867. The steps are smaller than the quads, so neighbours overlap, at
    // depths 0 to 6.
    float x = -1 + 2.0f * static_cast<float>(i % 30) / 30, y = -1 + 2.0f * static_cast<float>(i / 30) / 15;
    quads.push_back(Quad(x, y, x + 0.1f, y + 0.15f, static_cast<float>(i % 7)));
  }
  RenderCamera back, front;
  back.orthographicSize = front.orthographicSize = 1;
  back.position = front.position = {0, 0, -10};
  // Clears depth only, so the front camera draws over the back camera's picture and keeps it.
  front.clearFlags = ClearFlags::Depth;
  auto frame = [&] {
    device->BeginFrame(kWidth, kHeight);
    device->SetCamera(back);
    // Even quads go to the back camera and odd ones to the front, 225 each. The frame must not
    // read any pixels, as a read would empty the queue whose growth is measured.
    for (size_t i = 0; i < quads.size(); i += 2) device->Submit(quads[i], *material, Matrix4x4::Identity());
    device->SetCamera(front);
    for (size_t i = 1; i < quads.size(); i += 2) device->Submit(quads[i], *material, Matrix4x4::Identity());
    device->EndFrame();
  };
  // Warm-up: buffers and caches reach their working size before the first reading, so that only
  // steady growth counts.
  for (int i = 0; i < 100; ++i) frame();
  const long before = ResidentMegabytes();
  for (int i = 0; i < 500; ++i) frame();
  const long after = ResidentMegabytes();
  // 20 MB over 500 frames is about 41 KB a frame; anything that keeps more than that for each
  // frame fails.
  EXPECT_LT(after - before, 20) << before << " MB before 500 frames, " << after << " MB after";
  device.reset();
}

// Needs a thread without a current context, so the tests that ran before it must have let go of
// theirs.
TEST(GLRenderDeviceCreate, WithoutACurrentContextGivesNullAndAnError) {
  testing_support::LogCapture log;
  EXPECT_EQ(GLRenderDevice::Create(), nullptr);
  EXPECT_TRUE(log.Has("No current OpenGL context"));
}

}  // namespace
