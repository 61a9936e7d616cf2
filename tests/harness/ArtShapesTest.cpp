// A level as the player sees it on screens of every shape: the backdrop reaches every
// edge (the clear colour shows nowhere at the border) and the HUD progress bar lies
// wholly on screen. Drawn offscreen, as the screenshots are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "DrawnLevelFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "harness/LevelHarness.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"

namespace {

// Plays level 1 once for each screen shape and measures the last frame drawn. SetUp opens the
// offscreen screen at the parameter's size, PlayTo runs the level up to one shot, and the test
// then reads the border pixels back and compares the HUD renderers' bounds with their camera's
// view. The order matters: the run needs the screen open, and the checks need the level camera and
// HUD objects that the run leaves behind.
struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << "x" << s.height;
}

class ArtAtEveryShape : public ::testing::TestWithParam<Shape>, protected testing_support::DrawnLevelFixture {
 protected:
  void SetUp() override { OpenScreen(GetParam().width, GetParam().height); }

  // Plays level 1 from its stored track up to `seconds`, with the HUD, and leaves that
  // frame on the screen.
  RunOutcome PlayTo(double seconds) {
    LevelHarness::Options options;
    options.level = 1;
    std::string error;
    const char* assets = std::getenv("RR_ASSETS_DIR");
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // A failed load is reported and the run still goes on.
    EXPECT_TRUE(
        options.input.LoadFile(std::string(assets ? assets : "assets") + "/Levels/Hell/1.input", error))
        << error;
    options.shotTimes = {seconds};
    options.shotsDir = dir.path();
    options.stopAfterLastShot = true;
    options.progressBar = true;
    return LevelHarness::Play(options);
  }

  // How many pixels of the row (or column) show the colour c.
  static int CountColour(const engine::gfx::PixelRect& line, engine::Color32 c) {
    std::vector<engine::Color32> pixels;
    // A failed read gives -1, which never equals the 0 the test expects, so it cannot pass for an
    // edge without the colour.
    if (!engine::RenderSystem::device().ReadPixels(nullptr, line, pixels)) return -1;
    int n = 0;
    // A channel may be off by 3 either way, so 40 matches 37 to 43. Alpha is not compared.
    for (const auto& p : pixels)
      n += std::abs(p.r - c.r) <= 3 && std::abs(p.g - c.g) <= 3 && std::abs(p.b - c.b) <= 3;
    return n;
  }
};

TEST_P(ArtAtEveryShape, TheBackdropReachesEveryEdgeAndTheProgressBarIsOnScreen) {
  const RunOutcome o = PlayTo(5);
  ASSERT_EQ(o.shots.size(), 1u) << o.Summary();

  engine::Camera* level = LevelManager::Camera.Get();
  ASSERT_NE(level, nullptr);
  const engine::Color clear = level->backgroundColor;
  // Channels from 0 to 1 become bytes by rounding: 0.5 * 255 = 127.5 gives 128, where a plain cast
  // would give 127.
  const engine::Color32 navy(static_cast<uint8_t>(std::lround(clear.r * 255)),
                             static_cast<uint8_t>(std::lround(clear.g * 255)),
                             static_cast<uint8_t>(std::lround(clear.b * 255)), 255);
  const int w = GetParam().width, h = GetParam().height;
  struct Edge {
    const char* name;
    engine::gfx::PixelRect line;
  };
  // Strips one pixel thick, as x, y, width, height. At 1280x720 the top row is y = 719 and the
  // right column x = 1279.
  const Edge edges[] = {{"bottom row", {0, 0, w, 1}},
                        {"top row", {0, h - 1, w, 1}},
                        {"left column", {0, 0, 1, h}},
                        {"right column", {w - 1, 0, 1, h}}};
  for (const Edge& e : edges)
    EXPECT_EQ(CountColour(e.line, navy), 0)
        << "clear-colour pixels on the " << e.name << "; see " << o.shots[0];

  engine::GameObject* hud = engine::GameObject::Find("LevelProgressHud");
  ASSERT_NE(hud, nullptr);
  engine::Camera* hudCamera = hud->GetComponentInChildren<engine::Camera>();
  ASSERT_NE(hudCamera, nullptr);
  const engine::Rect view = hudCamera->ViewRect();
  const std::vector<engine::Renderer*> parts = hud->GetComponentsInChildren<engine::Renderer>();
  ASSERT_GE(parts.size(), 3u) << "back, fill and label";
  // Slack in world units, so that a bar touching the view's edge does not fail on float rounding.
  constexpr float kEps = 1e-3f;
  for (engine::Renderer* r : parts) {
    const engine::Bounds b = r->bounds();
    const std::string name = r->gameObject()->name();
    EXPECT_GE(b.min().x, view.xMin() - kEps) << name;
    EXPECT_LE(b.max().x, view.xMax() + kEps) << name;
    EXPECT_GE(b.min().y, view.yMin() - kEps) << name;
    EXPECT_LE(b.max().y, view.yMax() + kEps) << name;
  }
}

// The short names become part of the test names, where gtest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ArtAtEveryShape,
                         ::testing::Values(Shape{"4x3", 1024, 768}, Shape{"16x9", 1280, 720},
                                           Shape{"21x9", 1680, 720}, Shape{"wide4x1", 1600, 400},
                                           Shape{"tall3x10", 300, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
