// Screenshots of texts through an offscreen GL context, checked at known places. The
// camera sees world x and y from -2 to 2 on a 256 x 256 screen: 64 pixels per unit, the
// world origin at pixel (128, 128). Each picture is saved under the build folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/gfx/GLRenderDevice.h"
#include "engine/gfx/OffscreenGLContext.h"
#include "support/OffscreenGL.h"
#include "support/TestSupport.h"
#include "text/component/Text.h"
#include "text/component/TextData.h"

using engine::Color32;
using Tarnwick::UI::Text;
using Tarnwick::UI::TextAnchor;

namespace {

constexpr int kSize = 256;

struct Ink {
  int count = 0;
  int minX = kSize, maxX = -1, minY = kSize, maxY = -1;
  double sumX = 0, sumY = 0;
  void Add(int x, int y) {
    ++count;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    sumX += x, sumY += y;
  }
  double cx() const { return count ? sumX / count : -1; }
  double cy() const { return count ? sumY / count : -1; }
};

class TextRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::OpenOffscreenGL(kSize, kSize, context, device));
    cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    font = Tarnwick::UI::TextData::Instance().FindFont("DejaVuSans");
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override { device.reset(); }

  Text* MakeText(const std::string& value, engine::Vector2 box = {3.6f, 3.6f}, float scale = 0.5f) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<Text>();
    text->SetFont(font);
    text->SetScale(scale);
    text->SetBoundary(box);
    text->SetValue(value);
    return text;
  }

  // Draws every enabled renderer under the objects, as the render system does, and keeps
  // the frame's pixels (bottom row first).
  void Render(std::initializer_list<Text*> texts, const std::string& shot,
              engine::Color background = engine::Color::black()) {
    engine::gfx::RenderCamera cam;
    cam.orthographicSize = 2;
    cam.position = {0, 0, -10};
    cam.backgroundColor = background;
    device->BeginFrame(kSize, kSize);
    device->SetCamera(cam);
    for (Text* t : texts)
      for (engine::Renderer* r : t->gameObject()->GetComponentsInChildren<engine::Renderer>())
        if (r->enabled()) r->Draw(*device, *camera);
    device->EndFrame();
    ASSERT_TRUE(device->ReadPixels(nullptr, {0, 0, kSize, kSize}, pixels));
    std::filesystem::create_directories("text_render_shots");
    device->SaveScreenshot("text_render_shots/" + shot + ".png");
  }

  Color32 Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * kSize + x]; }
  // Ink of pixels matching the test inside the pixel rectangle [x0, x1) x [y0, y1).
  Ink Find(std::function<bool(Color32)> test, int x0 = 0, int y0 = 0, int x1 = kSize, int y1 = kSize) const {
    Ink ink;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (test(Pixel(x, y))) ink.Add(x, y);
    return ink;
  }
  static bool Bright(Color32 c) { return c.r > 128 && c.g > 128 && c.b > 128; }
  static bool Reddish(Color32 c) { return c.r > 150 && c.g < 90 && c.b < 90; }

  testing_support::HeadlessApp app;
  std::unique_ptr<engine::gfx::OffscreenGLContext> context;
  std::unique_ptr<engine::gfx::GLRenderDevice> device;
  engine::GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Font> font;
  std::vector<Color32> pixels;
};

TEST_F(TextRender, TheNineAnchorsPutTheBlockInItsPlaceInTheBox) {
  // The box spans pixels 13..243; a lone "H" sits in its corner, edge or middle.
  const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
  Text* t = MakeText("H");
  for (int i = 0; i < 9; ++i) {
    t->SetTextAnchor(anchors[i]);
    Render({t}, "anchor_" + std::to_string(i));
    Ink ink = Find(Bright);
    ASSERT_GT(ink.count, 50) << i;
    int column = i % 3, row = i / 3;  // row 0 is the upper one
    double expectX[] = {13 + 11, 128, 243 - 11}, expectY[] = {243 - 13, 128 - 4, 13 + 21};
    EXPECT_NEAR(ink.cx(), expectX[column], 10) << "anchor " << i;
    EXPECT_NEAR(ink.cy(), expectY[row], 14) << "anchor " << i;
    EXPECT_GE(ink.minX, 12) << i;
    EXPECT_LE(ink.maxX, 244) << i;
    EXPECT_GE(ink.minY, 12) << i;
    EXPECT_LE(ink.maxY, 244) << i;
  }
}

TEST_F(TextRender, WrappingMakesRowsAndShrinkingKeepsTheBlockInItsBox) {
  Text* wrapped = MakeText("", {2.4f, 3.6f});
  wrapped->SetLineBreaking(true);
  wrapped->SetValue("HHH HHH HHH");
  Render({wrapped}, "wrap");
  ASSERT_EQ(wrapped->lineCount(), 3);
  // Three bands of ink with dark gaps between them.
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < kSize; ++y) {
    bool any = Find(Bright, 0, y, kSize, y + 1).count > 0;
    if (any && !inBand) ++bands;
    inBand = any;
  }
  EXPECT_EQ(bands, 3);
  engine::DestroyImmediate(wrapped->gameObject());

  Text* shrunk = MakeText("A much longer line of text", {2, 1});
  Render({shrunk}, "shrink");
  EXPECT_LT(shrunk->FactorSize, 1);
  Ink ink = Find(Bright);
  ASSERT_GT(ink.count, 50);
  EXPECT_GE(ink.minX, 128 - 64 - 1);
  EXPECT_LE(ink.maxX, 128 + 64 + 1);
  EXPECT_GT(ink.maxX - ink.minX, 110);  // it fills the width
}

TEST_F(TextRender, ColourAndSizeTagsColourAndScaleTheirCharacters) {
  Text* t = MakeText("");
  t->SetRichText(true);
  t->SetValue("<c=red>H</c> <s=2>H</s>");
  Render({t}, "colour_size");
  Ink red = Find(Reddish);
  Ink white = Find(Bright);
  ASSERT_GT(red.count, 30);
  ASSERT_GT(white.count, 30);
  EXPECT_LT(red.cx(), white.cx());
  int redHeight = red.maxY - red.minY, whiteHeight = white.maxY - white.minY;
  EXPECT_NEAR(whiteHeight, 2 * redHeight, 3);
  EXPECT_EQ(red.minY, white.minY);  // one baseline
}

TEST_F(TextRender, BoldIsHeavierAndItalicLeansRight) {
  Text* plain = MakeText("l", {3.6f, 3.6f}, 1.5f);
  Render({plain}, "plain");
  Ink p = Find(Bright);
  plain->SetFontStyle(engine::FontStyle::Bold);
  Render({plain}, "bold");
  Ink b = Find(Bright);
  EXPECT_GT(b.maxX - b.minX, p.maxX - p.minX + 3);
  plain->SetFontStyle(engine::FontStyle::Italic);
  Render({plain}, "italic");
  Ink top = Find(Bright, 0, 160, kSize, kSize), bottom = Find(Bright, 0, 0, kSize, 120);
  ASSERT_GT(top.count, 10);
  ASSERT_GT(bottom.count, 10);
  EXPECT_GT(top.cx(), bottom.cx() + 4);
}

TEST_F(TextRender, AHorizontalGradientRunsAcrossTheText) {
  Text* t = MakeText("", {3.6f, 3.6f}, 1.0f);
  t->SetRichText(true);
  t->SetValue("<c=Fire>MMMM</c>");
  Render({t}, "gradient");
  Ink ink = Find([](Color32 c) { return c.r > 200; });
  ASSERT_GT(ink.count, 100);
  // Positions are the fraction of x / 10 ems: right of the centre the gradient starts over
  // at its yellow end, left of it (negative x) it wraps round to the red end.
  auto Yellow = [](Color32 c) { return c.r > 200 && c.g > 150; };
  auto Red = [](Color32 c) { return c.r > 200 && c.g < 120; };
  EXPECT_GT(Find(Red, 0, 0, 120, kSize).count, 50);
  EXPECT_EQ(Find(Yellow, 0, 0, 120, kSize).count, 0);
  EXPECT_GT(Find(Yellow, 136, 0, kSize, kSize).count, 50);
  EXPECT_EQ(Find(Red, 136, 0, kSize, kSize).count, 0);
}

TEST_F(TextRender, OutlineRingsTheGlyphsAndTheShadowFallsDownRight) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  auto Dark = [](Color32 c) { return c.r < 60; };
  Text* t = MakeText("I", {3.6f, 3.6f}, 1.5f);
  Render({t}, "no_outline", grey);
  Ink glyph = Find(Bright);
  EXPECT_EQ(Find(Dark).count, 0);
  t->Outline = true;
  t->OutlineOffset = 0.05f;
  t->Rebuild();
  Render({t}, "outline", grey);
  Ink ring = Find(Dark);
  ASSERT_GT(ring.count, 20);
  EXPECT_LT(ring.minX, glyph.minX);
  EXPECT_GT(ring.maxX, glyph.maxX);
  EXPECT_GT(ring.maxY, glyph.maxY);
  EXPECT_LT(ring.minY, glyph.minY);
  // The text itself stays on top of its outline.
  EXPECT_EQ(Pixel(static_cast<int>(glyph.cx()), static_cast<int>(glyph.cy())), Color32(255, 255, 255, 255));
  t->Outline = false;
  t->Shadow = true;
  t->ShadowOffset = {0.1f, -0.1f};
  t->Rebuild();
  Render({t}, "shadow", grey);
  Ink shadow = Find(Dark);
  ASSERT_GT(shadow.count, 20);
  EXPECT_GT(shadow.maxX, glyph.maxX + 3);
  EXPECT_LT(shadow.minY, glyph.minY - 3);
  EXPECT_LE(shadow.minX, glyph.maxX);
}

TEST_F(TextRender, AnInlineSpriteAndAnEmojiShareALineWithLetters) {
  Text* t = MakeText("", {3.6f, 3.6f}, 1.0f);
  t->SetRichText(true);
  t->SetAllowEmoji(true);
  t->SetValue("H<q=Coin>\U0001F600");
  ASSERT_EQ(t->hyphenedText(), u"H``");
  ASSERT_EQ(t->Quads.size(), 2u);
  Render({t}, "sprite_emoji");
  // Three blobs of ink side by side: the letter, the coin, the emoji.
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < kSize; ++x) {
    bool any = Find([](Color32 c) { return c.r + c.g + c.b > 150; }, x, 0, x + 1, kSize).count > 0;
    if (any && (runs.empty() || runs.back().second != x - 1)) runs.push_back({x, x});
    if (any) runs.back().second = x;
  }
  ASSERT_EQ(runs.size(), 3u);
  auto Coin = [](Color32 c) { return c.r > 240 && c.g > 190 && c.g < 220 && c.b < 60; };
  auto Face = [](Color32 c) { return c.r > 200 && c.g > 150 && c.b < 100; };
  auto Dark = [](Color32 c) { return c.r + c.g + c.b > 0 && c.r < 120 && c.g < 80; };
  Ink letter = Find(Bright, runs[0].first, 0, runs[0].second + 1, kSize);
  Ink coin = Find(Coin, runs[1].first, 0, runs[1].second + 1, kSize);
  Ink face = Find(Face, runs[2].first, 0, runs[2].second + 1, kSize);
  EXPECT_GT(letter.count, 100);
  EXPECT_GT(coin.count, 500);
  EXPECT_GT(face.count, 500);
  EXPECT_GT(Find(Dark, runs[2].first, 0, runs[2].second + 1, kSize).count, 50);   // eyes and mouth
  EXPECT_EQ(Find(Bright, runs[1].first, 0, runs[1].second + 1, kSize).count, 0);  // the coin is not tinted
  EXPECT_NEAR(coin.cy(), face.cy(), 6);                                           // both centred on the line
}

TEST_F(TextRender, CyrillicGlyphsAreFoundAndDrawn) {
  Text* t = MakeText("Привет, мир", {3.6f, 3.6f}, 0.6f);
  for (size_t i = 0; i < t->hyphenedText().size(); ++i)
    if (t->hyphenedText()[i] != u' ') {
      EXPECT_GT(t->info()[i].CharacterInfo.size, 0) << i;
    }
  Render({t}, "cyrillic");
  Ink ink = Find(Bright);
  EXPECT_GT(ink.count, 300);
  EXPECT_GT(ink.maxX - ink.minX, 150);
}

}  // namespace
