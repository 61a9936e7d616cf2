#pragma once
// A headless app with the render system, a tiny sprite collection written to a temporary
// assets folder, and helpers to place sprites and read pixels.
//
// The atlas (16x8, one pixel per world unit, point filtered):
//   "Red"   4x4 solid red          "Frame" 6x6: 2-pixel blue border, green centre
//   "Green" 4x4 solid green        "Blue"  4x4 solid blue (second row)
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Texture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCollection.h"
#include "support/TestSupport.h"

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* o) {
  *o << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace render_test {

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};
constexpr engine::Color32 kGrey{128, 128, 128, 255};

inline const char* kCollectionJson = R"({
  "pixelsPerUnit": 1,
  "filter": "point",
  "sprites": [
    { "name": "Red",   "rect": [0, 0, 4, 4] },
    { "name": "Frame", "rect": [4, 0, 6, 6], "border": [2, 2, 2, 2] },
    { "name": "Green", "rect": [10, 0, 4, 4] },
    { "name": "Blue",  "rect": [0, 4, 4, 4], "pivot": [0, 0] }
  ]
})";

// Writes Sprites/Test.json and Sprites/Test.png under dir.
void WriteTestCollection(const std::string& dir, const std::string& json = kCollectionJson);

class RenderTest : public ::testing::Test {
 protected:
  // real: an offscreen GL context of kScreen pixels instead of the null device.
  void Start(bool real);
  void TearDown() override;

  std::shared_ptr<engine::SpriteCollection> Collection();
  // A camera at z -10 seeing world x, y from -32 to 32 (one unit a pixel on the screen).
  engine::Camera* AddCamera(const std::string& name, float depth = 0, int cullingMask = -1,
                            engine::Color background = engine::Color::black());
  // Reads one pixel of the screen (or target) after the last frame.
  engine::Color32 Pixel(int x, int y, const engine::gfx::RenderTarget* target = nullptr);
  // World point at the centre of a screen pixel.
  static engine::Vector3 At(int x, int y, float z = 0) { return {x - 32 + 0.5f, y - 32 + 0.5f, z}; }

  static constexpr int kScreen = 64;
  std::unique_ptr<testing_support::HeadlessApp> app;
  testing_support::TempDir assets;
};

}  // namespace render_test
