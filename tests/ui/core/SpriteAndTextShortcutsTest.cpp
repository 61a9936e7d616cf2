/*
 * Runs tweens on sprites and text labels in a headless app and checks the values they leave
 * behind. The fixture hooks the tween engine into the frame loop, so a running tween advances as
 * the app steps: a test starts one, steps past its end and then reads the object. Where a test
 * runs several tweens on one object, a later one starts from what the earlier one left, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "UiTestScene.h"
#include "engine/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SimpleSprite.h"
#include "support/TestSupport.h"
#include "ui/core/ShortcutExtensionsSprite.h"
#include "ui/core/ShortcutExtensionsText.h"
#include "ui/core/TextExtensions.h"

namespace {

using Tarnwick::Extensions::TextExtensions;
using Tarnwick::UI::Text;

template <typename T>
T* MakeSprite(const char* name = "Button") {
  auto* s = engine::GameObject::Create("Sprite")->AddComponent<T>();
  s->SetSprite(ui_test::ButtonSprites(), name);
  return s;
}

class ShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override { ui_test::RunTweensEachFrame(); }
  // Steps two frames more than the time needs at 60 frames a second: the default 0.2 s gives 12 +
  // 2 = 14 frames, well past the 6 that a 0.1 s tween takes.
  void Run(float seconds = 0.2f) { app.Step(static_cast<int>(seconds * 60) + 2); }
  testing_support::HeadlessApp app;
};

TEST_F(ShortcutTest, SpriteScalesPerAxis) {
  struct Case {
    const char* name;
    std::function<engine::Tween(engine::SpriteBase*)> make;
    engine::Vector3 end;
  } cases[] = {
      {"all",
       [](engine::SpriteBase* s) {
         return ShortcutExtensionsSprite::DOScale(s, {2, 3, 4}, 0.1f);
       },
       {2, 3, 4}},
      {"x", [](engine::SpriteBase* s) { return ShortcutExtensionsSprite::DOScaleX(s, 5, 0.1f); }, {5, 2, 3}},
      {"y", [](engine::SpriteBase* s) { return ShortcutExtensionsSprite::DOScaleY(s, 5, 0.1f); }, {1, 5, 3}},
      {"z", [](engine::SpriteBase* s) { return ShortcutExtensionsSprite::DOScaleZ(s, 5, 0.1f); }, {1, 2, 5}},
  };
  for (auto& c : cases) {
    // A new sprite for each case keeps one case's end out of the next one's start. The three start
    // values differ, so a tween that touched a wrong axis would show: x to 5 has to give 5, 2, 3.
    auto* s = MakeSprite<engine::SimpleSprite>();
    s->SetScale({1, 2, 3});
    auto t = c.make(s);
    EXPECT_EQ(t.Target(), s) << c.name;
    Run();
    EXPECT_EQ(s->scale(), c.end) << c.name;
  }
}

TEST_F(ShortcutTest, SpriteColourAndFades) {
  auto* s = MakeSprite<engine::SimpleSprite>();
  s->SetColor({1, 0, 0, 1});
  ShortcutExtensionsSprite::DOFade(s, 0.25f, 0.1f);
  Run();
  EXPECT_EQ(s->color(), engine::Color(1, 0, 0, 0.25f)) << "alpha only";

  ShortcutExtensionsSprite::DOColor(s, {0, 1, 0, 1}, 0.1f);
  Run();
  EXPECT_EQ(s->color(), engine::Color(0, 1, 0, 1));

  // The alpha held at the call, 1 from the colour tween above, becomes the end value; the sprite
  // jumps to 0 and fades back up to it.
  ShortcutExtensionsSprite::DOFadeFrom(s, 0, 0.1f);
  EXPECT_EQ(s->color().a, 0) << "transparent at once";
  Run();
  EXPECT_EQ(s->color().a, 1) << "and back to opaque";

  ShortcutExtensionsSprite::DOColorFrom(s, {0, 0, 1, 0.5f}, 0.1f);
  EXPECT_EQ(s->color(), engine::Color(0, 0, 1, 0.5f));
  Run();
  EXPECT_EQ(s->color(), engine::Color(0, 1, 0, 1));
}

TEST_F(ShortcutTest, SlicedDimensionsAndClipRect) {
  auto* sliced = MakeSprite<engine::SlicedSprite>();
  sliced->SetDimensions({10, 20});
  // On a sliced sprite the scale shortcuts drive the dimensions, so 50 is a width here and not a
  // factor: 10 x 20 becomes 50 x 20.
  ShortcutExtensionsSprite::DOScaleX(sliced, 50, 0.1f);
  Run();
  EXPECT_EQ(sliced->dimensions(), engine::Vector2(50, 20));
  ShortcutExtensionsSprite::DOScaleY(sliced, 5, 0.1f);
  Run();
  EXPECT_EQ(sliced->dimensions(), engine::Vector2(50, 5));
  ShortcutExtensionsSprite::DOScale(sliced, engine::Vector2(1, 2), 0.1f);
  Run();
  EXPECT_EQ(sliced->dimensions(), engine::Vector2(1, 2));

  auto* clipped = MakeSprite<engine::ClippedSprite>();
  // An off-origin, partial rectangle to start from shows that the clip tweens do not keep the
  // other parts: the origin ends at 0 and the other side at its full 1. The height tween likewise
  // drops the width of 0.5 left by the first.
  clipped->SetClipRect({0.2f, 0.3f, 1, 0.4f});
  ShortcutExtensionsSprite::DOClipRectWidth(clipped, 0.5f, 0.1f, true);
  Run();
  EXPECT_EQ(clipped->clipRect(), engine::Rect(0, 0, 0.5f, 1));
  ShortcutExtensionsSprite::DOClipRectHeight(clipped, 0.25f, 0.1f, false);
  Run();
  EXPECT_EQ(clipped->clipRect(), engine::Rect(0, 0, 1, 0.25f));
}

TEST_F(ShortcutTest, SpriteTweenOutlivingItsSpriteWritesNothing) {
  testing_support::LogCapture log;
  auto* s = MakeSprite<engine::SimpleSprite>();
  engine::Tween t = ShortcutExtensionsSprite::DOColor(s, {0, 0, 0, 0}, 0.2f);
  // Two frames of a 12-frame tween, so it is still running when its sprite is destroyed.
  app.Step(2);
  engine::DestroyImmediate(s->gameObject());
  // A sprite made now usually takes the freed memory: a tween that kept the raw pointer
  // would paint it.
  auto* fresh = MakeSprite<engine::SimpleSprite>();
  fresh->SetColor({1, 1, 1, 1});
  Run();
  EXPECT_EQ(fresh->color(), engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(t.IsActive()) << "it runs out as usual";
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ShortcutTest, AlphaSettersKeepTheColour) {
  auto* s = MakeSprite<engine::SimpleSprite>();
  s->SetColor({0.2f, 0.4f, 0.6f, 1});
  TextExtensions::SetAlpha(s, 0.5f);
  EXPECT_EQ(s->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));

  auto* text = engine::GameObject::Create("Label")->AddComponent<Text>();
  text->SetColor({1, 0.5f, 0, 1});
  TextExtensions::SetAlpha(text, 0);
  EXPECT_NEAR(text->Color().r, 1, 1e-2);
  EXPECT_NEAR(text->Color().g, 0.5f, 1e-2);
  EXPECT_EQ(text->Color().a, 0);
  // The cast gives the null pointer a type, which is what selects the text version of the call.
  TextExtensions::SetAlpha(static_cast<Text*>(nullptr), 1);  // ignored
}

TEST_F(ShortcutTest, TextFadeHidesTheOutlineWhileItRuns) {
  auto* text = engine::GameObject::Create("Label")->AddComponent<Text>();
  text->Outline = false;
  auto t = ShortcutExtensionsText::DOFade(text, 0, 0.2f, true);
  EXPECT_EQ(t.Target(), text);
  // Three of the tween's 12 frames: far enough for it to have acted on the outline, too early for
  // the alpha to be 0.
  app.Step(3);
  EXPECT_FALSE(text->Outline);
  EXPECT_GT(text->Color().a, 0);
  Run(0.3f);
  EXPECT_EQ(text->Color().a, 0);
  EXPECT_TRUE(text->Outline) << "on at the end, whatever it was before";

  text->Outline = true;
  ShortcutExtensionsText::DOFade(text, 1, 0.2f, false);
  app.Step(3);
  EXPECT_TRUE(text->Outline) << "kept: it fades with the text";
  Run(0.3f);
  EXPECT_EQ(text->Color().a, 1);
}

}  // namespace
