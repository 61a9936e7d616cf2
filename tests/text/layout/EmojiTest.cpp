// Emoji sequences, bitmaps and their caches.
#include <gtest/gtest.h>

#include "TextTestFont.h"
#include "text/component/EmojiHelper.h"
#include "text/component/EmojiTexture.h"
#include "text/component/Text.h"

using Tarnwick::UI::EmojiHelper;
using Tarnwick::UI::Text;
using text_test::TextFixture;

namespace {

TEST(EmojiHelper, TellsWhereAnEmojiStarts) {
  struct Case {
    std::u16string text;
    size_t index;
    bool emoji;
  } cases[] = {
      {u"1", 0, false},         {u"1\uFE0F", 0, true},     {u"#\uFE0F\u20E3", 0, true}, {u"\uFE0F", 0, true},
      {u"\U0001F600", 0, true}, {u"\U0001F600", 1, false},  // the second unit of the pair
      {u"\xD83D", 0, false},                                // a lone high surrogate
      {u"\U0001F1FA", 0, true},                             // a regional indicator
      {u"a", 0, false},         {u"\u00A9", 0, false},      // outside every listed range
      {u"\u2764", 0, true},     {u"\u2194", 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(EmojiHelper::IsEmoji(c.text, c.index), c.emoji) << c.index;
}

TEST(EmojiHelper, CutsWholeSequences) {
  struct Case {
    std::u16string text;
    std::u16string first;
  } cases[] = {
      {u"1\uFE0F\u20E3x", u"1\uFE0F\u20E3"},                                                // keycap
      {u"\U0001F44D\U0001F3FB\u200D\U0001F525!", u"\U0001F44D\U0001F3FB\u200D\U0001F525"},  // tone, joiner
      {u"\U0001F1FA\U0001F1F8\U0001F1EB\U0001F1F7", u"\U0001F1FA\U0001F1F8"},  // two flags: two sequences
      {u"\U0001F1FA\U0001F1F8 a", u"\U0001F1FA\U0001F1F8"},                    // the space stays text
      {u"\U0001F600\U0001F600", u"\U0001F600"},
      {u"\U0001F600", u"\U0001F600"},
      {u"\uFE0F", u"\uFE0F"},
  };
  for (const Case& c : cases) EXPECT_EQ(EmojiHelper::GetFirstEmoji(c.text, 0), c.first);
  EXPECT_EQ(EmojiHelper::GetFirstEmoji(u"\U0001F1FA\U0001F1F8\U0001F1EB\U0001F1F7", 4),
            u"\U0001F1EB\U0001F1F7");
  // A lone surrogate is read as itself, without running past the end.
  EXPECT_EQ(EmojiHelper::GetFirstEmoji(u"\xD83D", 0), u"\xD83D");
}

TEST(EmojiTexture, ClampsItsSideAndKeepsItsBufferListed) {
  Tarnwick::UI::EmojiTexture small(u"\U0001F600", 4);
  EXPECT_EQ(small.texture()->width(), 8);
  {
    Tarnwick::UI::EmojiTexture big(u"\U0001F600", 512, 300);
    EXPECT_EQ(big.texture()->width(), 256);
    EXPECT_EQ(big.texture()->height(), 256);
    EXPECT_EQ(Tarnwick::UI::EmojiTexture::BufferRef.size(), 2u);
    EXPECT_EQ(big.Length, 2);
  }
  EXPECT_EQ(Tarnwick::UI::EmojiTexture::BufferRef.size(), 1u);
}

TEST(EmojiTexture, ASequenceTheFontCannotDrawIsTransparent) {
  Tarnwick::UI::EmojiTexture none(u"\U0001D11E\U0001D11E", 16);  // musical symbols: no colour glyph
  for (const auto& p : none.texture()->GetPixels32()) ASSERT_EQ(p.a, 0);
}

TEST_F(TextFixture, EmojiBecomeOnePlaceholderWithACachedCentredSprite) {
  Text* a = MakeText("");
  a->SetAllowEmoji(true);
  a->SetQuality(40);
  a->SetValue("a\U0001F600b");
  EXPECT_EQ(a->hyphenedText(), u"a`b");
  ASSERT_EQ(a->Quads.size(), 1u);
  auto quad = a->info()[1].QuadData;
  ASSERT_NE(quad, nullptr);
  EXPECT_TRUE(quad->Center);
  // Another text at another quality reuses the first bitmap and record.
  Text* b = MakeText("");
  b->SetAllowEmoji(true);
  b->SetQuality(100);
  b->SetValue("\U0001F600");
  EXPECT_EQ(b->info()[0].QuadData, quad);
  EXPECT_EQ(Text::Emojis().at(u"\U0001F600")->texture()->width(), 40);
  EXPECT_NEAR(quad->Offset.y, -40 * 0.125f / 50, 1e-6f);  // no centring without rich text
}

}  // namespace
