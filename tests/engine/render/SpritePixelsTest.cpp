// Real pixels through an offscreen GL context: what each sprite kind draws, and where.
#include <gmock/gmock.h>

#include "RenderFixtures.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledSprite.h"

using namespace engine;
using namespace render_test;

namespace {

class SpritePixels : public RenderTest {
 protected:
  void SetUp() override { Start(true); }

  template <typename T>
  T* Place(const std::string& sprite, Vector3 position, float scale = 1) {
    GameObject* g = GameObject::Create(sprite);
    g->transform()->SetPosition(position);
    g->transform()->SetLocalScale({scale, scale, 1});
    auto* s = g->AddComponent<T>();
    s->SetSprite(Collection(), sprite);
    return s;
  }
};

TEST_F(SpritePixels, ASimpleSpriteCoversItsRectAroundThePivot) {
  AddCamera("Camera");
  Place<SimpleSprite>("Red", At(32, 32) - Vector3{0.5f, 0.5f, 0},
                      4);  // 16x16 pixels centred on pixel (32, 32)
  app->Step();
  EXPECT_EQ(Pixel(32, 32), kRed);
  EXPECT_EQ(Pixel(24, 24), kRed);
  EXPECT_EQ(Pixel(39, 39), kRed);
  EXPECT_EQ(Pixel(23, 32), kBlack);
  EXPECT_EQ(Pixel(40, 32), kBlack);
}

TEST_F(SpritePixels, ThePivotAndTheSpriteScaleMoveAndStretchTheQuad) {
  AddCamera("Camera");
  // "Blue" has its pivot at the lower left: it grows up and right from its position.
  auto* s = Place<SimpleSprite>("Blue", {0, 0, 0});
  s->SetScale({3, 2, 1});
  app->Step();
  EXPECT_EQ(Pixel(32, 32), kBlue);
  EXPECT_EQ(Pixel(43, 39), kBlue);  // 12x8 pixels from (32, 32)
  EXPECT_EQ(Pixel(44, 32), kBlack);
  EXPECT_EQ(Pixel(32, 40), kBlack);
  EXPECT_EQ(Pixel(31, 32), kBlack);
}

TEST_F(SpritePixels, ColourTintsTheSprite) {
  AddCamera("Camera");
  auto* s = Place<SimpleSprite>("Red", {0, 0, 0}, 4);
  s->SetColor({0.5f, 1, 1, 1});
  app->Step();
  Color32 c = Pixel(32, 32);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_EQ(c.g, 0);
}

TEST_F(SpritePixels, ASlicedSpriteStretchesItsCentreAndKeepsItsBorders) {
  AddCamera("Camera");
  // "Frame" is 6x6 with 2-pixel borders; stretched to 30x12 at scale 1 it keeps borders
  // 2 pixels wide. Centred at world (0, 0): x from -15 to 15, y from -6 to 6.
  auto* s = Place<SlicedSprite>("Frame", {0, 0, 0});
  s->SetDimensions({30, 12});
  app->Step();
  const int left = 32 - 15, right = 32 + 15 - 1, bottom = 32 - 6, top = 32 + 6 - 1;
  EXPECT_EQ(Pixel(left, 32), kBlue);
  EXPECT_EQ(Pixel(left + 1, 32), kBlue);
  EXPECT_EQ(Pixel(left + 2, 32), kGreen);
  EXPECT_EQ(Pixel(right - 1, 32), kBlue);
  EXPECT_EQ(Pixel(right - 2, 32), kGreen);
  EXPECT_EQ(Pixel(32, bottom + 1), kBlue);
  EXPECT_EQ(Pixel(32, bottom + 2), kGreen);
  EXPECT_EQ(Pixel(32, top - 1), kBlue);
  EXPECT_EQ(Pixel(32, top - 2), kGreen);
  EXPECT_EQ(Pixel(left - 1, 32), kBlack);
  EXPECT_EQ(Pixel(32, top + 1), kBlack);
  EXPECT_EQ(s->dimensions(), (Vector2{30, 12}));
}

TEST_F(SpritePixels, ASlicedSpriteSmallerThanItsBordersSqueezesThemAlike) {
  AddCamera("Camera");
  auto* s = Place<SlicedSprite>("Frame", {0, 0, 0});
  s->SetDimensions({2, 8});  // borders of 2 + 2 in a width of 2: each becomes 1
  app->Step();
  EXPECT_EQ(Pixel(31, 32), kBlue);
  EXPECT_EQ(Pixel(32, 32), kBlue);
  EXPECT_EQ(Pixel(30, 32), kBlack);
  EXPECT_EQ(Pixel(33, 32), kBlack);
}

TEST_F(SpritePixels, AClippedSpriteShowsOnlyItsClipRectInPlace) {
  AddCamera("Camera");
  // Red at scale 4: 16x16 pixels from (24, 24). The clip keeps the left half, lower 3/4.
  auto* s = Place<ClippedSprite>("Red", At(32, 32) - Vector3{0.5f, 0.5f, 0}, 4);
  s->SetClipTopRight({0.5f, 0.75f});
  app->Step();
  EXPECT_EQ(Pixel(24, 24), kRed);
  EXPECT_EQ(Pixel(31, 35), kRed);
  EXPECT_EQ(Pixel(32, 30), kBlack);  // right half cut
  EXPECT_EQ(Pixel(28, 36), kBlack);  // top quarter cut
  EXPECT_EQ(s->clipRect(), (Rect{0, 0, 0.5f, 0.75f}));
}

TEST_F(SpritePixels, AClipRectOutsideTheSpriteIsClampedToIt) {
  AddCamera("Camera");
  auto* s = Place<ClippedSprite>("Red", At(32, 32) - Vector3{0.5f, 0.5f, 0}, 4);
  s->SetClipRect({-1, -1, 3, 3});
  app->Step();
  EXPECT_EQ(Pixel(24, 24), kRed);
  EXPECT_EQ(Pixel(39, 39), kRed);
  EXPECT_EQ(Pixel(40, 40), kBlack);
}

TEST_F(SpritePixels, ATiledSpriteRepeatsAndCutsTheLastTile) {
  AddCamera("Camera");
  // "Frame" (6 pixels) tiled over 9 pixels: one whole tile and the left half of another.
  auto* s = Place<TiledSprite>("Frame", {0, 0, 0});
  s->SetDimensions({9, 6});
  app->Step();
  // Centred: x from -4.5 to 4.5; pixel 28 starts the first tile (world -4..-3).
  // First tile: blue border at its left two columns, green at columns 2 and 3.
  EXPECT_EQ(Pixel(30, 32), kGreen);  // world -1.5 → column 3 of tile one
  EXPECT_EQ(Pixel(32, 32), kBlue);   // world 0.5 → column 5 (border)
  EXPECT_EQ(Pixel(34, 32), kBlue);   // world 2.5 → column 1 of tile two
  EXPECT_EQ(Pixel(35, 32), kGreen);  // world 3.5 → column 2 of tile two
  EXPECT_EQ(Pixel(37, 32), kBlack);  // past the box
}

TEST_F(SpritePixels, SortingOrderDecidesWhatDrawsOnTop) {
  AddCamera("Camera");
  auto* green = Place<SimpleSprite>("Green", {0, 0, 0}, 4);
  auto* red = Place<SimpleSprite>("Red", {4, 0, 0}, 4);
  red->sortingOrder = 0;
  green->sortingOrder = 1;  // made first, but ordered above
  app->Step();
  EXPECT_EQ(Pixel(34, 32), kGreen);  // the overlap
  EXPECT_EQ(Pixel(42, 32), kRed);
  green->sortingOrder = -1;
  app->Step();
  EXPECT_EQ(Pixel(34, 32), kRed);
}

TEST_F(SpritePixels, WithEqualOrderTheNearerSpriteDrawsOnTop) {
  AddCamera("Camera");
  Place<SimpleSprite>("Green", {0, 0, -1}, 4);  // nearer the camera
  Place<SimpleSprite>("Red", {4, 0, 0}, 4);
  app->Step();
  EXPECT_EQ(Pixel(34, 32), kGreen);
}

TEST_F(SpritePixels, AnEngineSpriteRendererDrawsSimpleAndSlicedModes) {
  AddCamera("Camera");
  GameObject* g = GameObject::Create("Panel");
  auto* r = g->AddComponent<SpriteRenderer>();
  r->SetSprite(Collection()->GetSprite(Collection()->GetSpriteIdByName("Frame")));
  r->SetDrawMode(SpriteDrawMode::Sliced);
  r->SetSize({20, 10});
  app->Step();
  EXPECT_EQ(Pixel(32 - 10, 32), kBlue);
  EXPECT_EQ(Pixel(32 - 8, 32), kGreen);
  EXPECT_EQ(Pixel(32 + 10, 32), kBlack);
  r->SetDrawMode(SpriteDrawMode::Simple);
  app->Step();
  EXPECT_EQ(Pixel(32 - 8, 32), kBlack);  // back to its own 6x6
  EXPECT_EQ(Pixel(32 - 3, 32), kBlue);
}

}  // namespace
