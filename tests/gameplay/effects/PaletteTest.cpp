// Palette repaint: which pixels are indexed, how palette colours snap to the texture,
// where a repaint stops, what carries over between levels, and the level component
// swapping its materials' textures in and out.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "gameplay/effects/ChangeColors.h"
#include "support/TestSupport.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::gfx::Texture;

// 3 × 2: column 0 grey, column 1 red over blue, column 2 white over half-transparent red.
std::shared_ptr<Texture> Fixture() {
  // Pixels are addressed as (x, y), x being the column. Each call builds a new texture, so a
  // repaint in one test cannot reach another's source.
  auto t = Texture::Create(3, 2);
  t->SetPixel(0, 0, {128, 127, 128, 255});
  t->SetPixel(0, 1, {128, 127, 128, 255});
  t->SetPixel(1, 0, {255, 0, 0, 255});
  t->SetPixel(1, 1, {0, 0, 255, 255});
  t->SetPixel(2, 0, {255, 255, 255, 255});
  t->SetPixel(2, 1, {255, 0, 0, 128});
  return t;
}

// 128/255 is about 0.502 and 127/255 about 0.498, so each channel lies about 0.002 from 0.5. The
// sum, about 0.006, stays under the 0.01 limit: a palette's rounded 0.5 grey matches this one
// without being equal to it.
const Color kGrey = Color32{128, 127, 128, 255};
const Color kRed = Color32{255, 0, 0, 255};
const Color kBlue = Color32{0, 0, 255, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kYellow{255, 255, 0, 255};

// Six pixels give three keys: the two greys share one entry, while white and the red with alpha
// 128 give none.
TEST(PainterTest, IndexesOnlyOpaqueNonWhiteColoursInColumnOrder) {
  ChangeColors::Painter painter(Fixture());
  const std::vector<Color> keys = painter.OriginColors();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], kGrey);
  EXPECT_EQ(keys[1], kRed);
  EXPECT_EQ(keys[2], kBlue);
  // Each entry of Data pairs a source colour with the positions of its pixels; a repaint finds the
  // pixels through this list.
  ASSERT_EQ(painter.Data[0].second.size(), 2u);
  EXPECT_EQ(painter.Data[0].second[1], engine::Vector2(0, 1));
  EXPECT_EQ(painter.RepaintedTexture->filterMode(), engine::gfx::FilterMode::Point);
}

// The second case fails on 0.01 + 0.01 = 0.02 although neither channel is far off alone; the last
// passes on 0.004 + 0.004 = 0.008.
TEST(PainterTest, SimilarityIsTheSumOfRgbDifferencesUpToOnePercent) {
  struct Case {
    Color a, b;
    bool similar;
  };
  const Case cases[] = {
      {{0.5f, 0.5f, 0.5f, 1}, {0.502f, 0.498f, 0.5f, 1}, true},
      {{0.5f, 0.5f, 0.5f, 1}, {0.51f, 0.51f, 0.5f, 1}, false},
      {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, true},  // alpha ignored
      {{0.2f, 0.2f, 0.2f, 1}, {0.204f, 0.2f, 0.196f, 1}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeColors::IsColorSimilar(c.a, c.b), c.similar);
}

TEST(PainterTest, RoundedPaletteColoursSnapToTheTextureAndRepaintTheirPixels) {
  ChangeColors::Painter painter(Fixture());
  TileMapColors palette{{Color(0.5f, 0.5f, 0.5f, 1)}, {kGreen}};
  auto tex = painter.ChangeColors(palette);
  EXPECT_EQ(palette.IN_colors[0], kGrey);  // the palette is changed by use
  EXPECT_EQ(tex->GetPixel(0, 0), kGreen);
  EXPECT_EQ(tex->GetPixel(0, 1), kGreen);

  // A fresh painter, because the first one's grey pixels are already green. Here the differences
  // are about 0.008 + 0.012 + 0.002 = 0.022, so nothing matches and the grey stays.
  ChangeColors::Painter other(Fixture());
  TileMapColors far{{Color(0.51f, 0.51f, 0.5f, 1)}, {kGreen}};
  EXPECT_EQ(other.ChangeColors(far)->GetPixel(0, 0), (Color32{128, 127, 128, 255}));
}

// Neither pixel is in the index, so no palette entry can reach it: white is left out for its
// colour, the red at (2, 1) for its alpha, even though its rgb equals kRed.
TEST(PainterTest, WhiteAndSemiTransparentPixelsStayWhateverThePaletteSays) {
  ChangeColors::Painter painter(Fixture());
  TileMapColors palette{{Color::white(), kRed}, {kGreen, kYellow}};
  auto tex = painter.ChangeColors(palette);
  EXPECT_EQ(tex->GetPixel(2, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(tex->GetPixel(2, 1), (Color32{255, 0, 0, 128}));
}

TEST(PainterTest, ARepaintStopsAtTheFirstColourTheTextureLacks) {
  ChangeColors::Painter painter(Fixture());
  // Cyan is not in the texture. Red comes before it and is repainted; blue comes after it and is
  // not, although the texture has blue. The order of a palette therefore matters.
  TileMapColors palette{{kRed, Color(0, 1, 1, 1), kBlue}, {kGreen, kGreen, kYellow}};
  auto tex = painter.ChangeColors(palette);
  EXPECT_EQ(tex->GetPixel(1, 0), kGreen);
  EXPECT_EQ(tex->GetPixel(1, 1), (Color32{0, 0, 255, 255}));
}

TEST(PainterTest, APaletteShortOfReplacementsStopsInsteadOfReadingPastIt) {
  ChangeColors::Painter painter(Fixture());
  // Sources and replacements pair up by index, and blue at index 1 has no partner.
  TileMapColors palette{{kRed, kBlue}, {kGreen}};
  auto tex = painter.ChangeColors(palette);
  EXPECT_EQ(tex->GetPixel(1, 0), kGreen);
  EXPECT_EQ(tex->GetPixel(1, 1), (Color32{0, 0, 255, 255}));
}

TEST(PainterTest, ColoursALaterPaletteLeavesOutKeepTheEarlierRepaint) {
  ChangeColors::Painter painter(Fixture());
  TileMapColors level1{{kRed, kBlue}, {kGreen, kYellow}};
  painter.ChangeColors(level1);
  // Red is looked up by its source colour, although its pixel is green by now.
  TileMapColors level2{{kRed}, {Color32{9, 9, 9, 255}}};
  auto tex = painter.ChangeColors(level2);
  // Repainted pixels stay listed under their source colour.
  EXPECT_EQ(tex->GetPixel(1, 0), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(tex->GetPixel(1, 1), kYellow);
  EXPECT_EQ(painter.ChangeColor(kGrey, kGreen)->GetPixel(0, 0), kGreen);
  // This grey is about 0.6 away from the nearest key, so nothing is painted; the texture still
  // comes back, with the green from the call before.
  EXPECT_EQ(painter.ChangeColor(Color(0.3f, 0.3f, 0.3f, 1), kYellow)->GetPixel(0, 0), kGreen);
}

// The painter is kept between calls. The null call comes first and does not claim it, so Fixture()
// becomes the source; the 8 × 8 texture passed later is ignored and the same repainted texture
// returns.
TEST(PainterTest, TheCharacterPainterComesFromTheFirstTextureAndNoneGivesNone) {
  TileMapColors palette{{kRed}, {kGreen}};
  EXPECT_EQ(ChangeColors::ChangeTextureColorCharacter(nullptr, palette), nullptr);
  auto first = ChangeColors::ChangeTextureColorCharacter(Fixture(), palette);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetPixel(1, 0), kGreen);
  auto again = ChangeColors::ChangeTextureColorCharacter(Texture::Create(8, 8), palette);
  EXPECT_EQ(again, first);
}

TEST(ChangeColorsTest, RepaintsTheLevelMaterialsAtStartAndPutsTheSourcesBackWhenDisabled) {
  testing_support::HeadlessApp app{""};
  auto* go = engine::GameObject::Create("Level");
  // Kept inactive until the materials, textures and palette are set, since the repaint at start
  // reads them.
  go->SetActive(false);
  auto* cc = go->AddComponent<ChangeColors>();
  cc->tileMapMaterial = engine::gfx::Material::Create("Tarnwick/Unlit");
  cc->backgroundMaterial = engine::gfx::Material::Create("Tarnwick/Unlit");
  ASSERT_TRUE(cc->tileMapMaterial && cc->backgroundMaterial);
  cc->tileMapTexture = Fixture();
  cc->backgroundTexture = Fixture();
  cc->tileMapColors = {{kRed}, {kGreen}};
  cc->changeBackgroundColor = false;
  // With changeBackgroundColor off the component leaves this material alone, so the test gives it
  // its texture by hand.
  cc->backgroundMaterial->mainTexture = cc->backgroundTexture;
  go->SetActive(true);
  app.Step(1);
  ASSERT_NE(cc->tileMapMaterial->mainTexture, cc->tileMapTexture);
  EXPECT_EQ(cc->tileMapMaterial->mainTexture->GetPixel(1, 0), kGreen);
  EXPECT_EQ(cc->backgroundMaterial->mainTexture, cc->backgroundTexture);
  EXPECT_EQ(cc->tileMapTexture->GetPixel(1, 0), (Color32{255, 0, 0, 255}));  // the source is untouched
  cc->SetEnabled(false);
  EXPECT_EQ(cc->tileMapMaterial->mainTexture, cc->tileMapTexture);
}

}  // namespace
