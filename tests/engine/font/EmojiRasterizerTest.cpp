/*
 * Checks the emoji renderer by drawing sequences into RGBA buffers pre-filled with a non-zero byte
 * and then reading the pixels back. The fill lets a test tell three outcomes apart: drawn, cleared
 * to zero, and never touched. Render's return value is checked as the number of glyphs drawn after
 * the font has joined the sequence. The fixture borrows the default renderer for the drawing
 * tests, while the loading test works on font paths of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EmojiRasterizer.h"
#include "support/TestSupport.h"

namespace {

using engine::EmojiRasterizer;

// A tightly packed target of 4 bytes per pixel, top row first. In a bitmap 64 wide, pixel (2, 1)
// starts at byte (1 * 64 + 2) * 4 = 264.
struct Bitmap {
  int width, height;
  std::vector<uint8_t> rgba;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w * h * 4), 0xAB) {}  // stale memory
  const uint8_t* At(int x, int y) const { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
  bool ColumnClear(int x) const {
    for (int y = 0; y < height; ++y) {
      const uint8_t* p = At(x, y);
      if (p[0] || p[1] || p[2] || p[3]) return false;
    }
    return true;
  }
  bool AllClear() const {
    for (uint8_t b : rgba) {
      if (b) return false;
    }
    return true;
  }
};

class EmojiRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emoji_ = EmojiRasterizer::Default();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use emoji_
    // without a null check.
    ASSERT_NE(emoji_, nullptr) << "fonts-noto-color-emoji is needed";
  }
  EmojiRasterizer* emoji_ = nullptr;
};

TEST_F(EmojiRasterizerTest, DrawsColourInsideAZeroBorder) {
  // A wide bitmap: the square-ish emoji is fitted to the height and centred, so the
  // side columns stay empty.
  Bitmap b(64, 32);
  EXPECT_EQ(emoji_->Render(U"\U0001F600", b.rgba.data(), b.width, b.height), 1);
  int opaque = 0, coloured = 0;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const uint8_t* p = b.At(x, y);
      if (p[3] == 255) ++opaque;
      if (p[3] > 0 && (p[0] > 100 || p[1] > 100)) ++coloured;  // the yellow face
      // Colour must be zero wherever alpha is zero; leftover fill bytes would show up here.
      if (p[3] == 0) {
        EXPECT_TRUE(p[0] == 0 && p[1] == 0 && p[2] == 0) << "colour in a clear pixel at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(opaque, 200);
  EXPECT_GT(coloured, 200);
  // A square drawing fitted to height 32 and centred in width 64 leaves about 16 empty columns on
  // each side. Checking 12 allows for a drawing slightly wider than square.
  for (int x = 0; x < 12; ++x) {
    EXPECT_TRUE(b.ColumnClear(x)) << "left border column " << x;
    EXPECT_TRUE(b.ColumnClear(b.width - 1 - x)) << "right border column " << x;
  }
  EXPECT_GT(b.At(32, 16)[3], 0) << "the centre is drawn";
}

// When there is nothing to draw, Render returns 0 but still clears the whole target, so the caller
// never shows the old contents.
TEST_F(EmojiRasterizerTest, NothingDrawableLeavesAClearedBitmap) {
  struct Case {
    std::u32string sequence;
    const char* what;
  } cases[] = {{U"", "empty"},
               {U"A", "a letter the font lacks"},
               {U"\uFE0F", "a lone presentation selector"},
               {U"\u200D", "a lone joiner"},
               {std::u32string(1, 0x110000), "past the code space"}};
  for (const Case& c : cases) {
    Bitmap b(16, 16);
    EXPECT_EQ(emoji_->Render(c.sequence, b.rgba.data(), b.width, b.height), 0) << c.what;
    EXPECT_TRUE(b.AllClear()) << c.what;
  }
}

// The count is of glyphs, not code points: the family has five code points, joiners included, and
// yields 1, while two separate faces stay 2.
TEST_F(EmojiRasterizerTest, SequencesJoinThroughTheFontsLigatures) {
  struct Case {
    std::u32string sequence;
    int glyphs;
    const char* what;
  } cases[] = {
      {U"\U0001F1EB\U0001F1F7", 1, "flag pair"},
      {U"\U0001F1E6\U0001F1E6", 2, "two regional indicators that name no flag"},
      {U"1\uFE0F\u20E3", 1, "keycap"},
      {U"\U0001F44D\U0001F3FD", 1, "skin tone"},
      {U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, "family joined by joiners"},
      {U"\u2764\uFE0F", 1, "heart with presentation selector"},
      {U"\U0001F600\U0001F600", 2, "two faces side by side"},
  };
  for (const Case& c : cases) {
    Bitmap b(32, 32);
    EXPECT_EQ(emoji_->Render(c.sequence, b.rgba.data(), b.width, b.height), c.glyphs) << c.what;
    EXPECT_FALSE(b.AllClear()) << c.what;
  }
}

TEST_F(EmojiRasterizerTest, Utf16AndUtf8MatchUtf32) {
  Bitmap a(24, 24), b(24, 24), c(24, 24);
  emoji_->Render(U"\U0001F44D\U0001F3FD", a.rgba.data(), 24, 24);
  emoji_->Render(u"\U0001F44D\U0001F3FD", b.rgba.data(), 24, 24);
  emoji_->Render(std::string_view("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), c.rgba.data(), 24, 24);
  // All three buffers began with the same fill and have the same size, so equal vectors mean that
  // every pixel matches, borders included.
  EXPECT_EQ(a.rgba, b.rgba);
  EXPECT_EQ(a.rgba, c.rgba);
  // A lone high surrogate is no emoji.
  const char16_t lone[] = {0xD83D, 0};
  Bitmap d(8, 8);
  EXPECT_EQ(emoji_->Render(std::u16string_view(lone), d.rgba.data(), 8, 8), 0);
  EXPECT_TRUE(d.AllClear());
}

TEST_F(EmojiRasterizerTest, SizesFromTinyToLarge) {
  // Even a 1 x 1 target must receive some non-zero byte, so scaling down may not lose the glyph
  // entirely.
  for (int size : {1, 8, 64, 256}) {
    Bitmap b(size, size);
    EXPECT_EQ(emoji_->Render(U"\U0001F525", b.rgba.data(), size, size), 1) << size;
    EXPECT_FALSE(b.AllClear()) << size;
  }
}

// A null buffer or a size that isn't positive returns 0 before any clearing, unlike an undrawable
// sequence, which clears its target.
TEST_F(EmojiRasterizerTest, BadTargetsWriteNothing) {
  EXPECT_EQ(emoji_->Render(U"\U0001F600", nullptr, 16, 16), 0);
  Bitmap b(4, 4);
  EXPECT_EQ(emoji_->Render(U"\U0001F600", b.rgba.data(), 0, 4), 0);
  EXPECT_EQ(emoji_->Render(U"\U0001F600", b.rgba.data(), 4, -1), 0);
  EXPECT_EQ(b.rgba[0], 0xAB) << "nothing written";
}

// The first path is an ordinary outline font and the second doesn't exist. Both must give null and
// a tagged log line.
TEST(EmojiRasterizerLoad, RejectsFilesThatAreNotColourBitmapFonts) {
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/nonexistent/emoji.ttf"}) {
    testing_support::LogCapture log;
    EXPECT_EQ(EmojiRasterizer::Load(path), nullptr) << path;
    EXPECT_TRUE(log.Has("[Emoji]")) << path;
  }
}

}  // namespace
