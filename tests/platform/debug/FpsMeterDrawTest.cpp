// The meter drawn for real (offscreen GL): its number shows in red in the top-left
// corner, over whatever the game's cameras drew.
#include <cstdlib>
#include <filesystem>

#include "MeterFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/gfx/Texture.h"
#include "support/OffscreenGL.h"

namespace {

using meter_test::MeterTest;
using Tarnwick::EngineDebug::FpsMeter;

class FpsMeterDrawTest : public MeterTest {
 protected:
  static constexpr int kWidth = 960, kHeight = 540;  // the fixture's screen
  void SetUp() override {
    if (!testing_support::UseOffscreenGL(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL";
    MeterTest::SetUp();
    // A game camera below the layer, clearing to a dark blue.
    auto* cam = engine::GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
    cam->cullingMask = 1;
    cam->backgroundColor = {0.05f, 0.08f, 0.2f, 1};
  }
  void TearDown() override {
    engine::RenderSystem::Shutdown();
    MeterTest::TearDown();
  }
  // Pixels in the box that are plainly red.
  static int RedIn(const engine::gfx::Texture& shot, int x0, int y0, int x1, int y1) {
    const auto& px = shot.GetPixels32();
    int red = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const auto& c = px[y * kWidth + x];
        red += c.r > 150 && c.g < 90 && c.b < 90;
      }
    return red;
  }
};

TEST_F(FpsMeterDrawTest, TheNumberShowsInRedInTheTopLeftCorner) {
  TurnOn();
  app.Step(40);  // the average settles, the text mesh builds
  engine::RenderSystem::RenderFrame();
  const std::string path = app.dataDir() + "/meter.png";
  ASSERT_TRUE(engine::RenderSystem::Screenshot(path));
  auto shot = engine::gfx::Texture::LoadPNG(path);
  ASSERT_NE(shot, nullptr);
  // RR_KEEP_SHOTS=DIR keeps the picture, for the docs.
  if (const char* keep = std::getenv("RR_KEEP_SHOTS"))
    std::filesystem::copy_file(path, std::string(keep) + "/fps-meter.png",
                               std::filesystem::copy_options::overwrite_existing);
  // The picture's rows run from the bottom; the label sits 10 pixels below the top.
  const int top = kHeight - 10;
  EXPECT_GT(RedIn(*shot, 10, top - 20, 60, top), 15) << "the number";
  EXPECT_EQ(RedIn(*shot, 100, 0, kWidth, kHeight - 40), 0) << "nothing elsewhere";
}

}  // namespace
