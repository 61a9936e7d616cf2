/*
 * Checks glyph records, metrics, text decoding and loading of fonts against FreeType itself. Most
 * tests follow the same path: load a font, request characters at a size, then look up their
 * records, because a lookup finds only what was requested before. FreeTypeReference renders the
 * same character on its own, and ExpectMatchesReference compares box, advance and atlas pixels
 * with it. The remaining tests cover input that must yield no record, files that must yield no
 * font, and the search for style files by name.
 */
#include <ft2build.h>

#include "engine/Font.h"
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

using engine::CharacterInfo;
using engine::Font;
using engine::FontFaces;
using engine::FontOptions;
using engine::FontStyle;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kRegular = kDejaVu + "DejaVuSans.ttf";

// What FreeType itself draws for a character, with the flags the fonts use.
struct Reference {
  // left runs from the pen to the first column, and top runs from the baseline up to the first
  // row, both in whole pixels.
  int left = 0, top = 0, width = 0, rows = 0, advance = 0;
  std::vector<uint8_t> pixels;  // width × rows, top row first
};

// Owns one FreeType library and one face. The face is released first because it belongs to the
// library.
class FreeTypeReference {
 public:
  explicit FreeTypeReference(const std::string& path) {
    EXPECT_EQ(FT_Init_FreeType(&library_), 0);
    EXPECT_EQ(FT_New_Face(library_, path.c_str(), 0, &face_), 0);
  }
  ~FreeTypeReference() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  // Sets the size on each call, as the face keeps the last one used. The result is a copy, since
  // the next load overwrites the face's glyph slot.
  Reference Glyph(char32_t ch, int size) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
    Reference r;
    EXPECT_EQ(FT_Load_Char(face_, ch, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER), 0);
    const FT_GlyphSlot g = face_->glyph;
    r.left = g->bitmap_left;
    r.top = g->bitmap_top;
    r.width = static_cast<int>(g->bitmap.width);
    r.rows = static_cast<int>(g->bitmap.rows);
    r.advance = static_cast<int>((g->advance.x + 32) >> 6);
    for (int y = 0; y < r.rows; ++y) {
      // Rows in FreeType's buffer are pitch bytes apart, which can be more than width. Stepping by
      // pitch and copying width bytes drops the padding, so the result compares directly with the
      // packed atlas pixels.
      for (int x = 0; x < r.width; ++x) r.pixels.push_back(g->bitmap.buffer[y * g->bitmap.pitch + x]);
    }
    return r;
  }
  // Returned by value, so the metrics stay valid after a temporary FreeTypeReference is gone.
  FT_Size_Metrics Metrics(int size) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
    return face_->size->metrics;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// The atlas pixels under a glyph record's texture coordinates.
std::vector<uint8_t> AtlasPixels(const Font& font, const CharacterInfo& info) {
  const engine::GlyphAtlas& atlas = font.atlas();
  // Turns a 0 to 1 coordinate back into a pixel index. Adding 0.5 guards against a product just
  // under the whole number: 9.9999 must give 10, not 9.
  const int x0 = static_cast<int>(info.uvTopLeft.x * static_cast<float>(atlas.width()) + 0.5f);
  const int y0 = static_cast<int>(info.uvTopLeft.y * static_cast<float>(atlas.height()) + 0.5f);
  const int y1 = static_cast<int>(info.uvBottomLeft.y * static_cast<float>(atlas.height()) + 0.5f);
  std::vector<uint8_t> out;
  for (int y = y0; y < y1; ++y) {
    // The width comes from the record rather than from the right-hand coordinate, so this also
    // ties glyphWidth to what the atlas holds.
    for (int x = x0; x < x0 + info.glyphWidth; ++x) out.push_back(atlas.pixels()[y * atlas.width() + x]);
  }
  return out;
}

void ExpectMatchesReference(const Font& font, const CharacterInfo& info, const Reference& ref) {
  EXPECT_EQ(info.minX, ref.left);
  EXPECT_EQ(info.maxX, ref.left + ref.width);
  EXPECT_EQ(info.maxY, ref.top);
  // The y axis points up from the baseline: a top of 12 with 16 rows gives minY = -4, a glyph
  // reaching below the line.
  EXPECT_EQ(info.minY, ref.top - ref.rows);
  EXPECT_EQ(info.advance, ref.advance);
  EXPECT_EQ(info.glyphWidth, ref.width);
  EXPECT_EQ(AtlasPixels(font, info), ref.pixels);
}

TEST(Font, GlyphRecordsMatchFreeType) {
  auto font = Font::Load(kRegular);
  ASSERT_TRUE(font);
  FreeTypeReference ref(kRegular);
  struct Case {
    char32_t ch;
    int size;
  } cases[] = {{U'A', 64}, {U'g', 64}, {U'j', 17}, {U'Ж', 32}, {U'я', 64}, {U'@', 100}, {U'.', 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(c.ch) << " at " << std::dec
                                    << c.size);
    font->RequestCharactersInTexture(std::u32string(1, c.ch), c.size);
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(c.ch, info, c.size));
    EXPECT_EQ(info.index, static_cast<int>(c.ch));
    EXPECT_EQ(info.size, c.size);
    EXPECT_EQ(info.style, FontStyle::Normal);
    ExpectMatchesReference(*font, info, ref.Glyph(c.ch, c.size));
  }
  // Every glyph requested earlier still reads back right after the others went in.
  for (const Case& c : cases) {
    CharacterInfo info;
    // The record is fetched afresh, because atlas growth since the first pass may have changed its
    // texture coordinates.
    ASSERT_TRUE(font->GetCharacterInfo(c.ch, info, c.size));
    ExpectMatchesReference(*font, info, ref.Glyph(c.ch, c.size));
  }
}

TEST(Font, MetricsAtTheNominalSize) {
  FontOptions options;
  options.fontSize = 40;
  auto font = Font::Load(kRegular, options);
  ASSERT_TRUE(font);
  FT_Size_Metrics m = FreeTypeReference(kRegular).Metrics(40);
  EXPECT_TRUE(font->dynamic());
  EXPECT_EQ(font->fontSize(), 40);
  // FreeType's size metrics are in 1/64 pixels; adding 32 before the shift rounds them to the
  // nearest whole pixel.
  EXPECT_EQ(font->lineHeight(), (m.height + 32) >> 6);
  EXPECT_EQ(font->ascent(), (m.ascender + 32) >> 6);
  EXPECT_GT(font->lineHeight(), font->ascent());
  EXPECT_EQ(font->name(), "DejaVuSans");

  // Size 0 means the nominal size, for requests and lookups alike.
  font->RequestCharactersInTexture(U"H");
  CharacterInfo info;
  ASSERT_TRUE(font->GetCharacterInfo(U'H', info, 40));
  EXPECT_EQ(info.size, 40);
  ASSERT_TRUE(font->GetCharacterInfo(U'H', info));
}

TEST(Font, SpaceHasAnAdvanceButNoPixels) {
  auto font = Font::Load(kRegular);
  font->RequestCharactersInTexture(U" ", 64);
  CharacterInfo info;
  // An empty glyph still gets a record, so text layout can move the pen over a space. Its box has
  // no extent in either direction.
  ASSERT_TRUE(font->GetCharacterInfo(U' ', info, 64));
  EXPECT_GT(info.advance, 0);
  EXPECT_EQ(info.glyphWidth, 0);
  EXPECT_EQ(info.minX, info.maxX);
  EXPECT_EQ(info.minY, info.maxY);
}

TEST(Font, LookupsFailForWhatWasNotRequestedOrHasNoGlyph) {
  auto font = Font::Load(kRegular);
  CharacterInfo info;
  info.size = 77;  // a failed lookup leaves the caller's record alone
  EXPECT_FALSE(font->GetCharacterInfo(U'A', info, 64));
  // One request mixes a drawable letter with three characters that get no glyph; those three must
  // not stop the letter from going in.
  font->RequestCharactersInTexture(U"A\n\u4E2D\uE000", 64);
  EXPECT_TRUE(font->GetCharacterInfo(U'A', info, 64));
  EXPECT_FALSE(font->GetCharacterInfo(U'A', info, 65)) << "other size";
  EXPECT_FALSE(font->GetCharacterInfo(U'A', info, 64, FontStyle::Bold)) << "other style";
  CharacterInfo untouched;
  untouched.size = 77;
  EXPECT_FALSE(font->GetCharacterInfo(U'\n', untouched, 64)) << "control character";
  EXPECT_FALSE(font->GetCharacterInfo(U'\u4E2D', untouched, 64)) << "ideograph the font lacks";
  EXPECT_FALSE(font->GetCharacterInfo(U'\uE000', untouched, 64)) << "private use";
  EXPECT_EQ(untouched.size, 77);
}

TEST(Font, PixelSizesAboveTheLimitGetNoGlyphs) {
  testing_support::LogCapture log;
  auto font = Font::Load(kRegular);
  // A size over the limit is logged and leaves no record, so the lookup fails just as for a
  // character never requested.
  font->RequestCharactersInTexture(U"A", Font::kMaxPixelSize + 1);
  CharacterInfo info;
  EXPECT_FALSE(font->GetCharacterInfo(U'A', info, Font::kMaxPixelSize + 1));
  EXPECT_FALSE(font->GetCharacterInfo(U'A', info, 70000)) << "must not alias another key";
  EXPECT_TRUE(log.Has("[Font]"));
}

// The literal is split because a hex escape takes in every hex digit after it: \x96 followed
// directly by B would read as one escape. The bytes D0 96 decode to U+0416, the Ж looked up below.
TEST(Font, Utf8AndUtf16RequestsDecode) {
  auto font = Font::Load(kRegular);
  // Bad bytes (a stray continuation, an overlong NUL, a cut sequence) are skipped.
  font->RequestCharactersInTexture(std::string_view("\xFF"
                                                    "A\xC0\x80"
                                                    "\xD0\x96"
                                                    "B\xE2\x82"),
                                   20);
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'A', info, 20));
  EXPECT_TRUE(font->GetCharacterInfo(U'Ж', info, 20));
  EXPECT_TRUE(font->GetCharacterInfo(U'B', info, 20));
  // Decoding the overlong C0 80 leniently would give character 0, so no record may exist for it.
  EXPECT_FALSE(font->GetCharacterInfo(0, info, 20));

  // A surrogate pair is one character; a lone surrogate is none.
  const char16_t pair[] = {0xD800, 0xDF00, 0xD800, u'C', 0};
  // D800 DF00 combines to 0x10000 + 0x300 = U+10300. The second D800 has no partner and is dropped
  // without swallowing the C after it.
  font->RequestCharactersInTexture(std::u16string_view(pair), 20);
  EXPECT_TRUE(font->GetCharacterInfo(U'\U00010300', info, 20));
  EXPECT_EQ(info.index, 0x10300);
  EXPECT_TRUE(font->GetCharacterInfo(U'C', info, 20));
  EXPECT_FALSE(font->GetCharacterInfo(0xD800, info, 20));
}

TEST(Font, LoadFailuresAreLoggedAndGiveNoFont) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(dir / "notafont.ttf") << "plain text, not a font";
  struct Case {
    std::string path;
  } cases[] = {{dir / "missing.ttf"}, {dir / "notafont.ttf"}, {""}};
  for (const Case& c : cases) {
    // A new capture for each path keeps the counts apart: each failure must log exactly one error.
    testing_support::LogCapture log;
    EXPECT_EQ(Font::Load(c.path), nullptr) << c.path;
    EXPECT_EQ(log.Count("[Font] Can't load font", static_cast<int>(engine::LogType::Error)), 1) << c.path;
  }
}

TEST(Font, FindsStyleSiblingsByName) {
  FontFaces faces = Font::FindStyleFaces(kRegular);
  EXPECT_EQ(faces.regular, kRegular);
  EXPECT_EQ(faces.bold, kDejaVu + "DejaVuSans-Bold.ttf");
  // The italic sibling is found although its file name says Oblique.
  EXPECT_EQ(faces.italic, kDejaVu + "DejaVuSans-Oblique.ttf");
  EXPECT_EQ(faces.boldItalic, kDejaVu + "DejaVuSans-BoldOblique.ttf");

  testing_support::TempDir dir;
  // Lone.ttf is never created and the directory is empty, so the search must leave the style paths
  // empty rather than name files that don't exist.
  FontFaces lone = Font::FindStyleFaces(dir / "Lone.ttf");
  EXPECT_TRUE(lone.bold.empty() && lone.italic.empty() && lone.boldItalic.empty());
}

}  // namespace
