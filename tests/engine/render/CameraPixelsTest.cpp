// Cameras on real pixels: depth order, culling masks, render textures and screenshots.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "RenderFixtures.h"
#include "engine/render/SimpleSprite.h"

using namespace engine;
using namespace render_test;

namespace {

class CameraPixels : public RenderTest {
 protected:
  void SetUp() override { Start(true); }

  SimpleSprite* Place(const std::string& sprite, int layer, float scale) {
    GameObject* g = GameObject::Create(sprite);
    g->SetLayer(layer);
    g->transform()->SetLocalScale({scale, scale, 1});
    auto* s = g->AddComponent<SimpleSprite>();
    s->SetSprite(Collection(), sprite);
    return s;
  }
};

TEST_F(CameraPixels, CamerasDrawInDepthOrderAndOnlyTheLayersOfTheirMask) {
  Place("Red", 0, 16);   // the whole screen
  Place("Green", 8, 2);  // 8x8 in the middle
  Camera* world = AddCamera("World", 0, 1 << 0, Color::black());
  Camera* overlay = AddCamera("Overlay", 1, 1 << 8);
  overlay->clearFlags = CameraClearFlags::Depth;  // keeps what the world camera drew
  app->Step();
  EXPECT_EQ(Pixel(32, 32), kGreen);
  EXPECT_EQ(Pixel(10, 10), kRed);

  // Drawn first, the overlay is wiped by the world camera's clear, and the world camera
  // does not draw layer 8 itself.
  overlay->depth = -1;
  app->Step();
  EXPECT_EQ(Pixel(32, 32), kRed);
  (void)world;
}

// One camera stacking screens on layers (pages 0, popups 13, message boxes 16): a page
// sprite ordered high must still draw under the popup, the popup under the message box.
TEST_F(CameraPixels, ACameraWithItsLayersInOrderDrawsEachLayerOverTheOnesBelowIt) {
  SimpleSprite* page = Place("Red", 0, 16);     // the whole screen
  SimpleSprite* popup = Place("Green", 13, 4);  // 16x16 in the middle
  SimpleSprite* box = Place("Blue", 16, 2);     // 8x8 up and right of the middle
  page->sortingOrder = 100;
  popup->sortingOrder = 5;
  box->sortingOrder = -5;
  popup->transform()->SetPosition({0, 0, 5});  // farther than the page, too
  Camera* cam = AddCamera("UI", 0, (1 << 0) | (1 << 13) | (1 << 16), Color::black());
  cam->layersInOrder = true;
  app->Step();
  EXPECT_EQ(Pixel(36, 36), kBlue);
  EXPECT_EQ(Pixel(26, 26), kGreen);
  EXPECT_EQ(Pixel(5, 5), kRed);  // later layers clear the depth only, not the colour

  // Within a layer the sorting order still decides.
  SimpleSprite* over = Place("Red", 13, 1);  // 4x4 over the popup's lower left
  over->transform()->SetPosition({-6, -6, 0});
  over->sortingOrder = 6;
  app->Step();
  EXPECT_EQ(Pixel(26, 26), kRed);
  over->sortingOrder = 4;
  app->Step();
  EXPECT_EQ(Pixel(26, 26), kGreen);

  // Without it the page's order lifts it over both, as in any one camera.
  cam->layersInOrder = false;
  app->Step();
  EXPECT_EQ(Pixel(36, 36), kRed);
  EXPECT_EQ(Pixel(26, 26), kRed);
}

TEST_F(CameraPixels, ADisabledCameraDrawsNothing) {
  Place("Red", 0, 16);
  Camera* cam = AddCamera("Camera");
  Camera* blue = AddCamera("Blue", 5, 0, Color::blue());  // draws no layer, only clears
  app->Step();
  EXPECT_EQ(Pixel(5, 5), kBlue);
  blue->SetEnabled(false);
  app->Step();
  EXPECT_EQ(Pixel(5, 5), kRed);
  (void)cam;
}

TEST_F(CameraPixels, ACameraWithATargetTextureRendersIntoItNotTheScreen) {
  Place("Red", 0, 16);
  Camera* screen = AddCamera("Screen", 0, 0, Color::blue());
  Camera* offscreen = AddCamera("ToTexture", 1);
  offscreen->orthographicSize = 4;  // sees 8x8 world units: inside the red sprite
  offscreen->targetTexture = gfx::RenderTarget::Create(16, 16);
  ASSERT_NE(offscreen->targetTexture, nullptr);
  app->Step();
  EXPECT_EQ(Pixel(8, 8, offscreen->targetTexture.get()), kRed);
  EXPECT_EQ(Pixel(32, 32), kBlue);
  EXPECT_EQ(offscreen->pixelWidth(), 16);
  (void)screen;
}

TEST_F(CameraPixels, ARenderTextureCanBeDrawnBySpritesOfAnotherCamera) {
  // Render the green sprite into a texture, then show that texture on the screen.
  Place("Green", 8, 16);
  Camera* toTexture = AddCamera("ToTexture", 0, 1 << 8);
  toTexture->targetTexture = gfx::RenderTarget::Create(8, 8);
  GameObject* shown = GameObject::Create("Shown");
  auto* r = shown->AddComponent<SimpleSprite>();
  auto texture = toTexture->targetTexture->colorTexture();
  std::string error;
  auto c = SpriteCollection::FromJson(nlohmann::json::parse(R"({"pixelsPerUnit": 1, "sprites": [
      {"name": "All", "rect": [0, 0, 8, 8]}]})"),
                                      texture, "RenderTexture", error);
  ASSERT_NE(c, nullptr) << error;
  r->SetSprite(c, "All");
  AddCamera("Screen", 1, 1 << 0, Color::blue());
  app->Step();
  EXPECT_EQ(Pixel(32, 32), kGreen);
  EXPECT_EQ(Pixel(5, 5), kBlue);
}

TEST_F(CameraPixels, AScreenshotSavesThePixelsOfTheLastFrame) {
  Place("Green", 0, 4);  // 16x16 in the middle
  AddCamera("Camera", 0, -1, Color::blue());
  app->Step();
  std::string file = assets / "shot.png";
  ASSERT_TRUE(RenderSystem::Screenshot(file));
  auto png = gfx::Texture::LoadPNG(file);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), kScreen);
  EXPECT_EQ(png->GetPixel(32, 32), kGreen);
  EXPECT_EQ(png->GetPixel(2, 60), kBlue);
}

}  // namespace
