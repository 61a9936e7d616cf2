// Layout numbers against hand-worked cases. With the fixed font at quality 64 and scale 1,
// a letter is 0.5 wide, a space 0.25, "W" 1, and one line is 1 high (ascent 0.75).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "TextTestFont.h"
#include "text/component/Text.h"

using Tarnwick::UI::Text;
using Tarnwick::UI::TextAnchor;
using Tarnwick::UI::TextInfo;
using text_test::TextFixture;

namespace {

constexpr float kEps = 1e-5f;

std::u16string Shown(const Text* t) {
  return t->hyphenedText();
}

TEST(TextAdvance, FollowsTheGlyphRecordWithTheLastCharacterHalvingItsBearingTowardZero) {
  struct Case {
    int advance, width;
    float spacing;
    bool isLast;
    float expected;  // in ems at Size 1, divisor 64
  } cases[] = {
      {33, 20, 0, false, 33 / 64.0f}, {33, 20, 0, true, 26 / 64.0f},  // 20 + (13 / 2 = 6)
      {20, 33, 0, true, 27 / 64.0f},                                  // 33 + (-13 / 2 = -6, not -7)
      {32, 32, 4, false, 36 / 64.0f},                                 // spacing is in glyph pixels
      {32, 32, 4, true, 36 / 64.0f},
  };
  for (const Case& c : cases) {
    TextInfo e;
    e.CharacterInfo.advance = c.advance;
    e.CharacterInfo.glyphWidth = c.width;
    e.CharacterInfo.size = 64;
    e.Size = 1;
    EXPECT_FLOAT_EQ(Text::Advance(e, c.spacing, 64, c.isLast), c.expected) << c.advance << "/" << c.width;
    e.Size = 2;
    EXPECT_FLOAT_EQ(Text::Advance(e, c.spacing, 64, c.isLast), 2 * c.expected);
  }
}

TEST(TextAdvance, ASpriteStepsByItsBoxAndAdvanceWhateverTheDivisor) {
  TextInfo e;
  e.QuadData = std::make_shared<Tarnwick::UI::QuadData>();
  e.QuadData->Size = {2, 1};
  e.QuadData->Advance = 0.5f;
  e.Size = 3;
  EXPECT_FLOAT_EQ(Text::Advance(e, 10, 0, true), 7.5f);
  EXPECT_FLOAT_EQ(Text::Advance(e, 0, 64, false), 7.5f);
  // A glyph that was never fetched adds nothing rather than dividing by zero.
  TextInfo missing;
  missing.CharacterInfo.advance = 30;
  EXPECT_EQ(Text::Advance(missing, 0, 0, false), 0);
  EXPECT_EQ(Text::TopLeftVert(missing), engine::Vector3());
}

TEST_F(TextFixture, ShrinkFactorIsTheSmallestOfOneWidthFitAndHeightFit) {
  struct Case {
    const char* value;
    engine::Vector2 box;
    float lineSpacing;
    float factor;
  } cases[] = {
      {"a", {2, 2}, 1, 1},                                    // never enlarged
      {"aaaa", {2, 2}, 1, 1},                                 // exactly the box width still fits
      {"aaaaaaaa", {2, 2}, 1, 0.5f},                          // 4 wide
      {"a\na\na", {2, 2}, 1, 2 / 3.0f},                       // 1 + 2 line spacings high
      {"a\na\na", {2, 2}, 0.5f, 1},                           // 2 high
      {"aaaaaaaa\naaaaaaaa\naaaaaaaa", {2, 1}, 1, 1 / 3.0f},  // both sides shrink: min(2/4, 1/3)
      {"", {2, 2}, 1, 1},
  };
  for (const Case& c : cases) {
    Text* t = MakeText(c.value, c.box);
    t->SetLineSpacing(c.lineSpacing);
    EXPECT_NEAR(t->FactorSize, c.factor, kEps) << c.value;
  }
}

TEST_F(TextFixture, MeasuresTheBlockAndThinksOfMissingGlyphsAsNothing) {
  Text* t = MakeText("aW~a");
  EXPECT_NEAR(t->MaxWidthLine(), 2.0f, kEps);
  EXPECT_NEAR(t->TextSize().x, 2.0f, kEps);
  EXPECT_NEAR(t->TextSize().y, 1.0f, kEps);
  t->SetValue("aa\naaaa\n");
  EXPECT_EQ(t->lineCount(), 2);  // a final line feed adds no line
  EXPECT_NEAR(t->MaxWidthLine(), 2.0f, kEps);
  EXPECT_NEAR(t->TextSize().y, 2.0f, kEps);
  t->SetValue("");
  EXPECT_EQ(t->lineCount(), 0);
  EXPECT_EQ(t->FactorSize, 1);
  ASSERT_NE(t->textMesh(), nullptr);
  EXPECT_TRUE(t->textMesh()->triangles().empty());
}

TEST_F(TextFixture, LinesKeepTheirLineFeedsAndLineEndsSkipRepeats) {
  Text* t = MakeText("a\n\nb");
  ASSERT_EQ(t->lines().size(), 3u);
  EXPECT_EQ(t->lines()[1], std::vector<size_t>{2});  // the empty middle line is its line feed
  t->SetValue("\n\nA");
  EXPECT_THAT(t->lineBreaks(), ::testing::ElementsAre(0, 2));
  t->SetValue("ab\ncd");
  EXPECT_THAT(t->lineBreaks(), ::testing::ElementsAre(1, 4));
}

TEST_F(TextFixture, WrapsAtTheLastSpaceThatKeepsTheLineInsideTheBox) {
  struct Case {
    const char* value;
    float width;
    const char16_t* shown;
    float factor;
  } cases[] = {
      {"aa aa aa", 2, u"aa\naa\naa", 1},
      {"aa aa", 2.25f, u"aa aa", 1},       // exactly the width: no break
      {"aaaaaaaa", 2, u"aaaaaaaa", 0.5f},  // one long word stays and shrinks
      // The second line overflows without a space: the first line's space breaks.
      {"a a\naaaaa", 2, u"a\na\naaaaa", 0.8f},
  };
  for (const Case& c : cases) {
    Text* t = MakeText("", {c.width, 100});
    t->SetLineBreaking(true);
    t->SetValue(c.value);
    EXPECT_EQ(Shown(t), std::u16string(c.shown)) << c.value;
    EXPECT_NEAR(t->FactorSize, c.factor, kEps) << c.value;
  }
}

TEST_F(TextFixture, ABrokenSpaceTakesTheStyleOfTheCharacterAfterIt) {
  Text* t = MakeText("", {2, 100});
  t->SetRichText(true);
  t->SetLineBreaking(true);
  t->SetValue("aa <s=2>aa</s>");  // the big "a" overflows the line: 0.5 + 0.5 + 0.25 + 1
  ASSERT_EQ(Shown(t), u"aa\naa");
  EXPECT_EQ(t->info()[2].CharacterInfo.index, '\n');
  EXPECT_FLOAT_EQ(t->info()[2].Size, 2);
  EXPECT_EQ(t->info()[2].QuadData, nullptr);
}

TEST_F(TextFixture, TrimmingShiftsStylesOntoLaterCharacters) {
  Text* t = MakeText("");
  t->SetRichText(true);
  t->SetLineBreaking(true);
  t->SetValue("<s=2> </s> abc");
  EXPECT_EQ(Shown(t), u"abc");
  EXPECT_FLOAT_EQ(t->info()[0].Size, 2);  // the first space's style
  EXPECT_FLOAT_EQ(t->info()[1].Size, 1);
}

TEST_F(TextFixture, LinesAlignOnTheWidestLineWhoseRightEdgeEndsAtZero) {
  struct Case {
    TextAnchor anchor;
    float secondLineRight;
  } cases[] = {{TextAnchor::UpperLeft, -1},
               {TextAnchor::MiddleCenter, -0.5f},
               {TextAnchor::LowerRight, 0},
               {TextAnchor::UpperCenter, -0.5f},
               {TextAnchor::MiddleRight, 0}};
  for (const Case& c : cases) {
    Text* t = MakeText("aaaa\naa");
    t->SetTextAnchor(c.anchor);
    EXPECT_NEAR(Text::TopRightVert(t->info()[3]).x, 0, kEps);
    EXPECT_NEAR(Text::TopRightVert(t->info()[6]).x, c.secondLineRight, kEps) << static_cast<int>(c.anchor);
    EXPECT_NEAR(t->info()[5].Position.y, -1, kEps);
  }
}

TEST_F(TextFixture, AnchorsPlaceTheBlockCentreInTheBox) {
  // A 2 x 1 block in a 4 x 2 box.
  struct Case {
    TextAnchor anchor;
    float x, y;
  } cases[] = {
      {TextAnchor::UpperLeft, -1, 0.5f},  {TextAnchor::UpperCenter, 0, 0.5f},
      {TextAnchor::UpperRight, 1, 0.5f},  {TextAnchor::MiddleLeft, -1, 0},
      {TextAnchor::MiddleCenter, 0, 0},   {TextAnchor::MiddleRight, 1, 0},
      {TextAnchor::LowerLeft, -1, -0.5f}, {TextAnchor::LowerCenter, 0, -0.5f},
      {TextAnchor::LowerRight, 1, -0.5f}, {static_cast<TextAnchor>(9), 0, 0},
  };
  Text* t = MakeText("aaaa", {4, 2});
  for (const Case& c : cases) {
    t->SetTextAnchor(c.anchor);
    EXPECT_NEAR(t->TextOffset().x, c.x, kEps) << static_cast<int>(c.anchor);
    EXPECT_NEAR(t->TextOffset().y, c.y, kEps) << static_cast<int>(c.anchor);
  }
  // Upper left: the first glyph's top-left corner is the box's.
  t->SetTextAnchor(TextAnchor::UpperLeft);
  const auto& v = t->textMesh()->vertices();
  EXPECT_NEAR(v[0].x, -2, kEps);
  EXPECT_NEAR(v[0].y, 1, kEps);
  // Half the ascent below the first line's top, at the end of the last glyph.
  EXPECT_NEAR(t->GetTextEndPosition().x, 0, kEps);
  EXPECT_NEAR(t->GetTextEndPosition().y, 0.5f + 0.5f - 0.375f, kEps);
}

TEST_F(TextFixture, ShrinkingScalesEveryEntryAndTheLineStep) {
  Text* t = MakeText("aaaaaaaa\naa", {2, 100});
  ASSERT_NEAR(t->FactorSize, 0.5f, kEps);
  EXPECT_NEAR(t->info()[0].Size, 0.5f, kEps);
  EXPECT_NEAR(t->info()[10].Position.y, -0.5f, kEps);
  EXPECT_NEAR(t->TextSize().x, 2.0f, kEps);
}

TEST_F(TextFixture, CharacterSpacingWidensEveryStep) {
  Text* t = MakeText("aa");
  t->SetCharacterSpacing(32);
  EXPECT_NEAR(t->MaxWidthLine(), 2.0f, kEps);  // (32 + 32) / 64 twice
}

// Sprites centred on their line, through a configured sprite with Center set.
class CenteredSprite : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    quad = std::make_shared<Tarnwick::UI::QuadData>();
    quad->Name = "Dot";
    quad->Center = true;
    data().Quads.push_back(quad);
  }
  Text* Rich(const std::string& value) {
    Text* t = MakeText("");
    t->SetRichText(true);
    t->SetValue(value);
    return t;
  }
  std::shared_ptr<Tarnwick::UI::QuadData> quad;
};

TEST_F(CenteredSprite, CentresOnTheLinesGlyphs) {
  Rich("<q=Dot>a");
  EXPECT_NEAR(quad->Offset.y, 0.375f - 0.5f, kEps);  // glyphs 0..0.75 high, box 1 high
  quad->Offset.y = 7;
  Rich("<q=Dot>\nab");  // a lone placeholder line still has its line feed
  EXPECT_NEAR(quad->Offset.y, -0.5f, kEps);
}

TEST_F(CenteredSprite, AOneEntryLineStopsTheCentring) {
  quad->Offset.y = 7;
  Rich("a\n\n<q=Dot>b");
  EXPECT_EQ(quad->Offset.y, 7);
}

}  // namespace
