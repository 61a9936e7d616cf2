// The component's properties, rebuild cycle, fonts, materials and visibility.
#include <gtest/gtest.h>

#include "TextTestFont.h"
#include "engine/Log.h"
#include "text/component/Text.h"

using Tarnwick::UI::Text;
using text_test::FixedFont;
using text_test::TextFixture;

namespace {

// Watch stores a lambda that captures this, so a Counter has to stay at the same address, alive
// and uncopied, for as long as the watched text can raise ValueChanged.
struct Counter {
  int count = 0;
  std::string last;
  void Watch(Text* t) {
    t->ValueChanged = [this](const std::string& v) {
      ++count;
      last = v;
    };
  }
};

TEST_F(TextFixture, NewTextHasTheDocumentedDefaults) {
  // Built by hand rather than with MakeText, which sets the box, value and font and so would hide
  // the defaults checked here.
  auto* t = engine::GameObject::Create("T")->AddComponent<Text>();
  EXPECT_EQ(t->Value(), "Text");
  EXPECT_EQ(t->TextAnchor(), Tarnwick::UI::TextAnchor::MiddleCenter);
  EXPECT_EQ(t->Quality(), 64);
  EXPECT_EQ(t->Boundary(), engine::Vector2(2, 2));
  EXPECT_EQ(t->ShadowOffset, engine::Vector2(0.04f, -0.04f));
  EXPECT_FLOAT_EQ(t->OutlineOffset, 0.025f);
  EXPECT_EQ(t->Color(), engine::Color::white());
}

TEST_F(TextFixture, SettersRebuildOnlyOnARealChange) {
  Text* t = MakeText("abc");
  Counter c;
  c.Watch(t);
  t->SetValue("abc");
  // The literal rounds to the float just above 1 (about 1.00000012), so an exact comparison would
  // see a change and rebuild.
  t->SetScale(1.0000001f);  // approximately equal
  t->SetColor({1, 1, 1, 1});
  // Same box as MakeText's default argument, so nothing changes.
  t->SetBoundary({100, 100});
  EXPECT_EQ(c.count, 0);
  // A null value is stored as an empty string. It differs from "abc", so it counts as the first of
  // the three events expected below; the colour and the quality give the other two.
  t->SetValue(nullptr);
  EXPECT_EQ(t->Value(), "");
  t->SetColor({0.5f, 0, 0, 1});
  t->SetQuality(32);
  EXPECT_EQ(c.count, 3);
}

TEST_F(TextFixture, ValuesAreClampedWhereTheyAreStored) {
  Text* t = MakeText("a");
  t->SetScale(0);
  EXPECT_FLOAT_EQ(t->Scale(), 0.0001f);
  t->SetScale(-3);
  EXPECT_FLOAT_EQ(t->Scale(), 0.0001f);
  // Each component is clamped separately, so zero and a negative number both end at the same small
  // positive floor.
  t->SetBoundary({0, -1});
  EXPECT_EQ(t->Boundary(), engine::Vector2(0.0001f, 0.0001f));
  t->SetLineSpacing(-2);
  EXPECT_EQ(t->LineSpacing(), 0);
  // Unlike line spacing, which stops at 0, character spacing may be negative and is stored
  // unchanged.
  t->SetCharacterSpacing(-5);
  EXPECT_EQ(t->CharacterSpacing(), -5);
  // 0.5 * 255 is 127.5, which rounds to 128, so the colour reads back as 128/255 (about 0.502) and
  // not as 0.5.
  t->SetColor({0.5f, 0.5f, 0.5f, 0.5f});  // stored with 8-bit channels
  EXPECT_NEAR(t->Color().r, 128 / 255.0f, 1e-6f);
}

TEST_F(TextFixture, ATabReadsBackAsFourSpacesOnceShown) {
  Text* t = MakeText("a\tb");
  // The stored value itself is rewritten, not just the shown string, so a caller that compares
  // Value() with the text it set will see a difference after a tab.
  EXPECT_EQ(t->Value(), "a    b");
  EXPECT_EQ(t->hyphenedText(), u"a    b");
}

TEST_F(TextFixture, WithoutAFontNothingIsBuiltAndNoEventIsRaised) {
  auto* t = engine::GameObject::Create("T")->AddComponent<Text>();
  Counter c;
  c.Watch(t);
  t->SetValue("abc");
  // Even an explicit rebuild stops early without a font: it raises no event and leaves the mesh
  // null.
  t->Rebuild();
  EXPECT_EQ(c.count, 0);
  EXPECT_EQ(t->textMesh(), nullptr);
  // Init falls back to the first configured font and processes the text.
  t->Init();
  EXPECT_EQ(t->Font(), font);
  EXPECT_EQ(t->hyphenedText(), u"abc");
}

TEST_F(TextFixture, InitWithoutAnyFontLogsAnError) {
  // data() is the shared configuration installed by SetUp, so clearing it here leaves Init with no
  // font to fall back on.
  data().Fonts.clear();
  testing_support::LogCapture log;
  auto* t = engine::GameObject::Create("T")->AddComponent<Text>();
  t->Init();
  EXPECT_TRUE(log.Has("Font not found! Create new font."));
  EXPECT_EQ(t->Font(), nullptr);
}

TEST_F(TextFixture, OnlyConfiguredFontsAndMaterialsAreTaken) {
  Text* t = MakeText("a");
  EXPECT_EQ(t->Material(), material);
  auto stranger = std::make_shared<FixedFont>("Stranger");
  // The font is valid but not listed in the configuration, so the call leaves the current font in
  // place.
  t->SetFont(stranger);
  EXPECT_EQ(t->Font(), font);

  // Listed but without a material: stored, no rebuild, the material stays.
  auto bare = std::make_shared<FixedFont>("Bare");
  data().Fonts.push_back(bare);
  Counter c;
  c.Watch(t);
  t->SetFont(bare);
  EXPECT_EQ(t->Font(), bare);
  EXPECT_EQ(t->Material(), material);
  EXPECT_EQ(c.count, 0);

  // A material of another font is ignored; one listed for the font is taken without a rebuild.
  t->SetFont(font);
  auto second = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
  auto other = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
  data().Materials.push_back(std::make_shared<Tarnwick::UI::MaterialData>(font, second));
  data().Materials.push_back(std::make_shared<Tarnwick::UI::MaterialData>(bare, other));
  // SetFont(font) above may have raised the event, so the count is compared with a snapshot and
  // not with zero.
  int before = c.count;
  t->SetMaterial(other);
  EXPECT_EQ(t->Material(), material);
  t->SetMaterial(second);
  EXPECT_EQ(t->Material(), second);
  EXPECT_EQ(c.count, before);
  // The fixture's own material and "second"; "other" is listed for the bare font and is left out.
  EXPECT_EQ(Text::GetMaterialList(font).size(), 2u);
  EXPECT_TRUE(Text::GetMaterialList(nullptr).empty());
}

TEST_F(TextFixture, AvailableFontsSkipMissingEntries) {
  // The null goes in front, so the list has to step over it to reach the real font.
  data().Fonts.insert(data().Fonts.begin(), nullptr);
  auto fonts = Text::AvailableFonts();
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0], font);
}

TEST_F(TextFixture, WithoutEmojiSurrogatesAreDroppedAndStylesSlide) {
  Text* t = MakeText("");
  t->SetRichText(true);
  // The emoji takes two UTF-16 units, so the style entries are a, high, low, b, c while the shown
  // string is only a, b, c.
  t->SetValue("<c=red>a\U0001F600</c>bc");
  EXPECT_EQ(t->hyphenedText(), u"abc");
  // "b" takes the entry of the dropped first surrogate unit, still red.
  ASSERT_NE(t->info()[1].ColorData, nullptr);
  EXPECT_EQ(t->info()[1].ColorData->Color, engine::Color::red());
}

TEST_F(TextFixture, AFontTextureRebuildRefetchesGlyphsWithoutRelayout) {
  Text* t = MakeText("ab");
  t->SetRichText(true);
  auto before = t->info()[0].Position;
  // The event is static and passes the font as a raw pointer. Raising it by hand triggers the
  // refetch without needing a real glyph texture.
  engine::Font::TextureRebuilt.Raise(font.get());
  EXPECT_EQ(t->info()[0].Position, before);
  EXPECT_EQ(t->info()[0].CharacterInfo.size, 64);
}

}  // namespace
