// Inline sprites: placement and fitting, colours, the shared material cache, reuse.
#include <gtest/gtest.h>

#include "TextTestFont.h"
#include "engine/render/Sprite.h"
#include "text/component/Quad.h"
#include "text/component/RecordLinks.h"
#include "text/component/Text.h"

using Tarnwick::UI::QuadData;
using Tarnwick::UI::Text;
using text_test::TextFixture;

namespace {

// Sprites are registered by name in the shared data, and a text refers to them with a <q=Name>
// tag. The tests add the sprite first, then build the text that names it.
class InlineSprites : public TextFixture {
 protected:
  // A configured sprite over a w x h pixel texture at 100 pixels per unit.
  std::shared_ptr<QuadData> AddSprite(const std::string& name, int w, int h) {
    auto quad = std::make_shared<QuadData>();
    quad->Name = name;
    auto texture = engine::gfx::Texture::Create(w, h);
    Tarnwick::UI::RecordLinks::SetSprite(
        quad, engine::Sprite::Create(texture, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 100));
    // The caller gets the same record that is registered, so a test can change its size, advance
    // or colouring afterwards.
    data().Quads.push_back(quad);
    return quad;
  }
  Text* Rich(const std::string& value) {
    Text* t = MakeText("");
    // Rich text is switched on before the value is set, so the tag is laid out as a sprite from
    // the start.
    t->SetRichText(true);
    t->SetValue(value);
    return t;
  }
};

TEST_F(InlineSprites, AWidePictureIsFittedIntoItsBoxAndCentredVertically) {
  AddSprite("Wide", 200, 100);
  Text* t = Rich("<q=Wide>");
  ASSERT_EQ(t->Quads.size(), 1u);
  const auto& q = *t->Quads[0];
  const auto& v = q.mesh()->vertices();
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (auto p : v) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // 200 x 100 pixels at 100 pixels per unit is 2 x 1 units. Fitting that into the 1 x 1 box halves
  // both sides, which keeps the proportions: 1 x 0.5.
  EXPECT_NEAR(maxX - minX, 1.0f, 1e-5f);
  EXPECT_NEAR(maxY - minY, 0.5f, 1e-5f);
  // The one-em box is the whole block, centred on the object: x -0.5..0.5, and y from the
  // baseline 0.25 below the block centre (ascent 0.75) up; the picture sits in its middle.
  auto pos = q.GameObject()->transform()->localPosition();
  EXPECT_NEAR(pos.x + minX, -0.5f, 1e-5f);
  EXPECT_NEAR(pos.x + maxX, 0.5f, 1e-5f);
  // The box runs from the baseline at -0.25 up to 0.75, so its middle is 0.25. A picture 0.5 high
  // around that middle spans 0 to 0.5.
  EXPECT_NEAR(pos.y + minY, 0, 1e-5f);
  EXPECT_NEAR(pos.y + maxY, 0.5f, 1e-5f);
  EXPECT_NEAR(pos.z, -0.1f, 1e-6f);  // in front of the glyphs
  EXPECT_EQ(q.GameObject()->name(), "Wide");
}

TEST_F(InlineSprites, ThePlaceholderAdvancesByBoxAndAdvance) {
  auto quad = AddSprite("Coin", 100, 100);
  quad->Size = {2, 1};
  quad->Advance = 0.5f;
  Text* t = Rich("<q=Coin>a");
  // The next letter starts after the box width 2 plus the extra advance 0.5, which makes 2.5.
  EXPECT_NEAR(t->info()[1].Position.x - t->info()[0].Position.x, 2.5f, 1e-5f);
  EXPECT_TRUE(t->textMesh()->triangles().size() == 6u);  // only the letter has a patch
}

TEST_F(InlineSprites, UncolouredSpritesAreWhiteWithTheTextAlpha) {
  auto quad = AddSprite("Coin", 100, 100);
  Text* t = Rich("<q=Coin>");
  t->SetColor({1, 0, 0, 0.5f});
  // The red of the text is ignored and only its alpha passes through: 0.5 * 255 = 127.5, rounded
  // to 128.
  EXPECT_EQ(t->Quads[0]->mesh()->colors()[0], engine::Color32(255, 255, 255, 128));
  quad->IsColored = true;
  // The flag sits on the sprite record, not on the text, so the text is rebuilt before its colours
  // are read again.
  t->Rebuild();
  EXPECT_EQ(t->Quads[0]->mesh()->colors()[0], engine::Color32(255, 0, 0, 128));
}

TEST_F(InlineSprites, TextsShareOneMaterialPerTextureUntilATextGoesAway) {
  AddSprite("Coin", 100, 100);
  Text* a = Rich("<q=Coin>");
  Text* b = Rich("x<q=Coin>");
  auto ma = a->Quads[0]->renderer()->sharedMaterial;
  ASSERT_NE(ma, nullptr);
  EXPECT_EQ(ma, b->Quads[0]->renderer()->sharedMaterial);
  EXPECT_EQ(Tarnwick::UI::Quad::Materials.size(), 1u);
  engine::DestroyImmediate(a->gameObject());
  // Destroying one text empties the whole cache, even though the other text still shows a sprite
  // with that material. The survivor gets a different material at its next rebuild, so code must
  // not hold on to a cache entry across a text's destruction.
  EXPECT_TRUE(Tarnwick::UI::Quad::Materials.empty());
  b->Rebuild();
  EXPECT_NE(b->Quads[0]->renderer()->sharedMaterial, ma);
}

TEST_F(InlineSprites, FewerPlaceholdersKeepTheFirstObjectsAndDestroyTheRest) {
  AddSprite("Coin", 100, 100);
  Text* t = Rich("<q=Coin><q=Coin><q=Coin>");
  ASSERT_EQ(t->Quads.size(), 3u);
  engine::GameObject* first = t->Quads[0]->GameObject();
  engine::GameObject* third = t->Quads[2]->GameObject();
  // The raw pointer must not be used once the object is destroyed; the handle can still be tested
  // and then turns false. A frame is stepped before that check and the child count.
  engine::Handle<engine::GameObject> gone = third;
  t->SetValue("<q=Coin>");
  ASSERT_EQ(t->Quads.size(), 1u);
  EXPECT_EQ(t->Quads[0]->GameObject(), first);
  app.Step();
  EXPECT_FALSE(gone);
  EXPECT_EQ(t->transform()->childCount(), 1);
}

TEST_F(InlineSprites, ASpriteWhoseObjectWasDestroyedLogsAndIsSkipped) {
  AddSprite("Coin", 100, 100);
  Text* t = Rich("<q=Coin>");
  // The object is removed behind the text's back, so the list in Quads still has an entry for it
  // when Rebuild runs.
  engine::DestroyImmediate(t->Quads[0]->GameObject());
  testing_support::LogCapture log;
  t->Rebuild();
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(InlineSprites, HidingTheTextHidesItsSprites) {
  AddSprite("Coin", 100, 100);
  Text* t = Rich("<q=Coin>");
  t->SetVisible(false);
  // The entry stays in Quads while hidden; only its renderer is switched off.
  EXPECT_FALSE(t->Quads[0]->renderer()->enabled());
}

}  // namespace
