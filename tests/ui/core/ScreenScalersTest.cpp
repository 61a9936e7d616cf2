#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "UiTestScene.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestSupport.h"
#include "ui/core/ScreenWidthFit.h"
#include "ui/core/SpriteRendererResizer.h"
#include "ui/core/SpriteScaler.h"

namespace {

using Tarnwick::UI::SpriteRendererResizer;
using Tarnwick::UI::SpriteScaler;

void SetScreen(int w, int h) {
  engine::Screen::SetSize(w, h);
  engine::Screen::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// A 1:1 engine sprite of 0.32 world units.
SpriteRendererResizer* MakeResized(bool keepAspect, bool minAspect, engine::SpriteDrawMode mode) {
  auto* go = engine::GameObject::Create("Background");
  go->SetActive(false);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(
      engine::Sprite::Create(engine::gfx::Texture::Create(32, 32), {0, 0, 32, 32}, {0.5f, 0.5f}, 100));
  r->SetDrawMode(mode);
  r->SetSize({0.32f, 0.32f});
  auto* resizer = go->AddComponent<SpriteRendererResizer>();
  resizer->_axes = Axes::Both;
  resizer->_keepAspect = keepAspect;
  resizer->_minAspect = minAspect;
  go->SetActive(true);
  return resizer;
}

TEST(SpriteRendererResizer, AspectChoiceOnAWideScreen) {
  testing_support::HeadlessApp app;
  SetScreen(2000, 1000);  // extents 20 x 10
  ui_test::MakeUiCamera("UICamera");
  struct Case {
    bool keep, min;
    engine::SpriteDrawMode mode;
    float x, y;
  } cases[] = {
      {true, true, engine::SpriteDrawMode::Simple, 31.25f, 31.25f},   // fits: the smaller ratio
      {true, false, engine::SpriteDrawMode::Simple, 62.5f, 62.5f},    // covers: the larger
      {false, false, engine::SpriteDrawMode::Simple, 62.5f, 31.25f},  // stretched
      {true, true, engine::SpriteDrawMode::Sliced, 62.5f, 31.25f},    // aspect only for simple draws
  };
  for (auto c : cases) {
    auto* r = MakeResized(c.keep, c.min, c.mode);
    EXPECT_NEAR(r->transform()->localScale().x, c.x, 1e-3) << c.keep << c.min;
    EXPECT_NEAR(r->transform()->localScale().y, c.y, 1e-3) << c.keep << c.min;
    EXPECT_EQ(r->transform()->localScale().z, 1);
    EXPECT_EQ(r->GetAspectVariant(20, 10, 0.32f, 0.32f), !c.min);
  }
}

TEST(SpriteRendererResizer, RefitsAfterAScreenChangeAndKeepsUnlistedAxes) {
  testing_support::HeadlessApp app;
  SetScreen(1000, 1000);
  ui_test::MakeUiCamera("UICamera");
  auto* r = MakeResized(false, false, engine::SpriteDrawMode::Simple);
  r->_axes = Axes::Horizontal;
  r->_offset = {0.5f, 0};
  r->transform()->SetLocalScale({1, 7, 1});
  SetScreen(2000, 1000);
  app.Step();
  EXPECT_NEAR(r->transform()->localScale().x, 62.5f + 0.5f, 1e-3);
  EXPECT_EQ(r->transform()->localScale().y, 7);
}

TEST(SpriteScaler, CoversTheScreenAndRestsOnTheBottomEdge) {
  testing_support::HeadlessApp app;
  SetScreen(3000, 1000);  // extents 30 x 10; the 2:1 sprite is 0.32 x 0.16
  ui_test::MakeUiCamera("UICamera");
  auto* go = engine::GameObject::Create("Background");
  auto* sprite = go->AddComponent<engine::SimpleSprite>();
  sprite->SetSprite(ui_test::ButtonSprites(), "Plain");
  auto* scaler = go->AddComponent<SpriteScaler>();
  scaler->_attachToBottom = true;
  std::vector<engine::Vector3> changes;
  scaler->Changed.Add([&](engine::Vector3 s) { changes.push_back(s); });
  app.Step();
  EXPECT_NEAR(sprite->scale().x, 93.75f, 1e-3) << "the width ratio wins";
  EXPECT_NEAR(sprite->scale().y, 93.75f, 1e-3);
  EXPECT_NEAR(go->transform()->localPosition().y, (15 - 10) / 2.0f, 1e-3);
  ASSERT_EQ(changes.size(), 1u);

  app.Step(3);
  EXPECT_EQ(changes.size(), 1u) << "nothing new without a screen change";
  SetScreen(1000, 1000);
  app.Step();
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_NEAR(sprite->scale().x, 62.5f, 1e-3) << "now the height ratio wins";
  EXPECT_NEAR(go->transform()->localPosition().y, 0, 1e-4) << "fits the height exactly";
}

TEST(SpriteScaler, WidthOnlyLeavesTheHeightScale) {
  testing_support::HeadlessApp app;
  SetScreen(1000, 1000);
  ui_test::MakeUiCamera("UICamera");
  auto* go = engine::GameObject::Create("Strip");
  auto* sprite = go->AddComponent<engine::SimpleSprite>();
  sprite->SetSprite(ui_test::ButtonSprites(), "Plain");
  sprite->SetScale({1, 2, 3});
  auto* scaler = go->AddComponent<SpriteScaler>();
  scaler->_widthOnly = true;
  scaler->_offset = {0, 0.5f};
  int changes = 0;
  scaler->Changed.Add([&](engine::Vector3) { ++changes; });
  app.Step();
  EXPECT_NEAR(sprite->scale().x, 31.25f, 1e-3);
  EXPECT_NEAR(sprite->scale().y, 2.5f, 1e-4);
  EXPECT_EQ(sprite->scale().z, 3);
  EXPECT_EQ(changes, 0);
}

TEST(SpriteScaler, WithoutACameraNothingHappens) {
  testing_support::HeadlessApp app;
  auto* go = engine::GameObject::Create("Background");
  auto* sprite = go->AddComponent<engine::SimpleSprite>();
  sprite->SetSprite(ui_test::ButtonSprites(), "Plain");
  go->AddComponent<SpriteScaler>();
  app.Step(2);
  EXPECT_EQ(sprite->scale(), engine::Vector3(1, 1, 1));
}

}  // namespace

namespace {

using Tarnwick::UI::ScreenWidthFit;

// A bar of 6 units at its template scale (2, 2, 0.5), kept 0.5 units from each side.
ScreenWidthFit* MakeFitted() {
  auto* go = engine::GameObject::Create("Bar");
  go->transform()->SetLocalScale({2, 2, 0.5f});
  go->SetActive(false);
  auto* fit = go->AddComponent<ScreenWidthFit>();
  fit->_width = 6;
  fit->_margin = 0.5f;
  go->SetActive(true);
  return fit;
}

TEST(ScreenWidthFit, ShrinksOnlyWhatTheScreenIsTooNarrowFor) {
  struct Case {
    int w, h;
    float factor;
  } cases[] = {
      {2000, 1000, 1},        // extents 20 wide: the template's scale stays
      {700, 1000, 1},         // 7 wide: exactly the bar and its margins
      {500, 1000, 4.0f / 6},  // 5 wide: 4 units of room
      {300, 1000, 2.0f / 6},  // 3 wide
      {80, 1000, 0.8f / 6},   // narrower than the margins: edge to edge
  };
  for (const Case& c : cases) {
    testing_support::HeadlessApp app;
    SetScreen(c.w, c.h);
    ui_test::MakeUiCamera("UICamera");
    ScreenWidthFit* fit = MakeFitted();
    app.Step(1);
    const engine::Vector3 s = fit->transform()->localScale();
    EXPECT_NEAR(s.x, 2 * c.factor, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(s.y, 2 * c.factor, 1e-4) << c.w << "x" << c.h;
    EXPECT_EQ(s.z, 0.5f) << "depth order is left alone";
  }
}

TEST(ScreenWidthFit, RefitsWhenTheScreenChangesAndNeverGrowsPastTheTemplate) {
  testing_support::HeadlessApp app;
  SetScreen(500, 1000);
  ui_test::MakeUiCamera("UICamera");
  ScreenWidthFit* fit = MakeFitted();
  app.Step(1);
  EXPECT_NEAR(fit->transform()->localScale().x, 2 * 4.0f / 6, 1e-4);
  SetScreen(3000, 1000);
  app.Step(1);
  EXPECT_NEAR(fit->transform()->localScale().x, 2, 1e-4) << "back to the template's scale, not more";
  SetScreen(400, 1000);
  app.Step(1);
  EXPECT_NEAR(fit->transform()->localScale().x, 2 * 3.0f / 6, 1e-4);
}

TEST(ScreenWidthFit, WithoutAUiCameraTheNodeStaysAsItIs) {
  testing_support::HeadlessApp app;
  SetScreen(300, 1000);
  ScreenWidthFit* fit = MakeFitted();
  app.Step(1);
  EXPECT_EQ(fit->transform()->localScale().x, 2);
}

}  // namespace
