/*
 * Builds the world that the render tests run in: a headless app, the render system on the null
 * device or an offscreen GL context, and a temporary folder with a small drawn atlas and its JSON.
 * Start sets these up in that order, and TearDown destroys the app before it shuts the render
 * system down. In between, tests load the collection, add cameras and read pixels back from the
 * current device.
 */
#include "RenderFixtures.h"

#include <filesystem>
#include <fstream>

#include "engine/Input.h"
#include "support/OffscreenGL.h"

namespace render_test {

using namespace engine;

void WriteTestCollection(const std::string& dir, const std::string& json) {
  std::filesystem::create_directories(dir + "/Sprites");
  auto tex = gfx::Texture::Create(16, 8);
  // Rows count from the bottom in textures and from the top in the JSON: row y of the
  // file is texture row 7 - y.
  auto fill = [&](int x0, int y0, int w, int h, auto colorAt) {
    // "Blue" covers file rows 4 to 7, so it fills texture rows 3 down to 0.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex->SetPixel(x0 + x, 7 - (y0 + y), colorAt(x, y));
  };
  fill(0, 0, 4, 4, [](int, int) { return kRed; });
  fill(4, 0, 6, 6, [](int x, int y) { return x < 2 || x > 3 || y < 2 || y > 3 ? kBlue : kGreen; });
  fill(10, 0, 4, 4, [](int, int) { return kGreen; });
  fill(0, 4, 4, 4, [](int, int) { return kBlue; });
  ASSERT_TRUE(tex->SaveToPNG(dir + "/Sprites/Test.png"));
  std::ofstream(dir + "/Sprites/Test.json") << json;
}

void RenderTest::Start(bool real) {
  app = std::make_unique<testing_support::HeadlessApp>();
  RenderSystem::Install();
  if (real) {
    // A failure here ends Start before any assets are written; as it happens during SetUp,
    // GoogleTest skips the test body.
    ASSERT_TRUE(testing_support::UseOffscreenGL(kScreen, kScreen));
    ASSERT_STREQ(RenderSystem::device().name(), "gl");
  } else {
    Screen::SetSize(kScreen, kScreen);
  }
  WriteTestCollection(assets.path());
  Resources::SetRoot(assets.path());
}

void RenderTest::TearDown() {
  app.reset();
  RenderSystem::Shutdown();
}

std::shared_ptr<SpriteCollection> RenderTest::Collection() {
  auto c = Resources::Load<SpriteCollection>("Sprites/Test");
  EXPECT_NE(c, nullptr);
  return c;
}

Camera* RenderTest::AddCamera(const std::string& name, float depth, int cullingMask, Color background) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition({0, 0, -10});
  auto* cam = g->AddComponent<Camera>();
  cam->orthographicSize = kScreen / 2;
  cam->depth = depth;
  cam->cullingMask = cullingMask;
  cam->backgroundColor = background;
  return cam;
}

Color32 RenderTest::Pixel(int x, int y, const gfx::RenderTarget* target) {
  std::vector<Color32> out;
  EXPECT_TRUE(RenderSystem::device().ReadPixels(target, {x, y, 1, 1}, out));
  // EXPECT_TRUE doesn't stop the test, so an empty result must not be indexed.
  return out.empty() ? Color32{} : out[0];
}

}  // namespace render_test
