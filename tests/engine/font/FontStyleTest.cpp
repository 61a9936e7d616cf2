/*
 * Checks how a font serves bold and italic, both when the family has real faces and when the
 * styles must be made from another face. Real faces are compared with metrics read straight from
 * FreeType, and made ones are compared with the normal glyph of the same font. Loading by path
 * picks up the sibling style files, whereas loading from a FontFaces uses just the files it names,
 * which is how the tests force synthesis.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <string>

#include "engine/Font.h"
#include "support/TestSupport.h"

namespace {

using engine::CharacterInfo;
using engine::Font;
using engine::FontFaces;
using engine::FontStyle;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// Advance and bitmap width FreeType gives for a character of one face file.
std::pair<int, int> FaceMetrics(const std::string& file, char32_t ch, int size) {
  FT_Library library;
  FT_Init_FreeType(&library);
  FT_Face face;
  EXPECT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
  // FT_LOAD_RENDER is needed for the bitmap width to be filled in. The hinting target affects the
  // metrics, so it must match what the font uses or the comparison breaks.
  FT_Load_Char(face, ch, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER);
  // The advance is in 1/64 pixels, and adding 32 before the shift rounds to the nearest: 1000
  // gives 1032 >> 6 = 16. The values are copied out here because the glyph slot dies with the
  // face.
  std::pair<int, int> out{static_cast<int>((face->glyph->advance.x + 32) >> 6),
                          static_cast<int>(face->glyph->bitmap.width)};
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return out;
}

// Requests the glyph before looking it up, since a lookup alone adds nothing to the atlas. Size
// and style must be the same in both calls.
CharacterInfo Glyph(Font& font, char32_t ch, int size, FontStyle style) {
  font.RequestCharactersInTexture(std::u32string(1, ch), size, style);
  CharacterInfo info;
  EXPECT_TRUE(font.GetCharacterInfo(ch, info, size, style));
  EXPECT_EQ(info.style, style);
  return info;
}

TEST(FontStyles, RealFacesAreUsedWhereTheFamilyHasThem) {
  auto font = Font::Load(kDejaVu + "DejaVuSans.ttf");
  ASSERT_TRUE(font);
  struct Case {
    FontStyle style;
    const char* file;
  } cases[] = {{FontStyle::Normal, "DejaVuSans.ttf"},
               {FontStyle::Bold, "DejaVuSans-Bold.ttf"},
               {FontStyle::Italic, "DejaVuSans-Oblique.ttf"},
               {FontStyle::BoldAndItalic, "DejaVuSans-BoldOblique.ttf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_TRUE(font->HasStyleFace(c.style));
    for (char32_t ch : {U'W', U'ж'}) {
      CharacterInfo info = Glyph(*font, ch, 48, c.style);
      auto [advance, width] = FaceMetrics(kDejaVu + c.file, ch, 48);
      EXPECT_EQ(info.advance, advance);
      EXPECT_EQ(info.glyphWidth, width);
    }
  }
}

TEST(FontStyles, MissingFacesAreSynthesised) {
  FontFaces faces;
  faces.regular = kDejaVu + "DejaVuSans.ttf";
  auto font = Font::Load(faces);
  ASSERT_TRUE(font);
  // The bold and oblique files sit in the same directory, yet they are not used because faces
  // doesn't name them.
  EXPECT_FALSE(font->HasStyleFace(FontStyle::Bold));
  EXPECT_FALSE(font->HasStyleFace(FontStyle::Italic));

  const CharacterInfo normal = Glyph(*font, U'l', 64, FontStyle::Normal);
  const CharacterInfo bold = Glyph(*font, U'l', 64, FontStyle::Bold);
  const CharacterInfo italic = Glyph(*font, U'l', 64, FontStyle::Italic);
  const CharacterInfo both = Glyph(*font, U'l', 64, FontStyle::BoldAndItalic);
  // Emboldening widens the stroke and the advance; the shear leans the top to the right.
  EXPECT_GT(bold.glyphWidth, normal.glyphWidth);
  EXPECT_GT(bold.advance, normal.advance);
  // The shear moves the top of the stroke but not the pen, so maxX grows while the advance stays
  // equal.
  EXPECT_GT(italic.maxX, normal.maxX);
  EXPECT_EQ(italic.advance, normal.advance);
  EXPECT_GT(both.glyphWidth, italic.glyphWidth);
  EXPECT_GT(both.maxX, bold.maxX);
  // Four different glyphs, each at its own place in the atlas.
  EXPECT_NE(normal.uvTopLeft, bold.uvTopLeft);
  EXPECT_NE(bold.uvTopLeft, italic.uvTopLeft);
  EXPECT_NE(italic.uvTopLeft, both.uvTopLeft);
}

TEST(FontStyles, BoldItalicLeansTheBoldFaceWhenThatIsAllThereIs) {
  FontFaces faces;
  faces.regular = kDejaVu + "DejaVuSans.ttf";
  faces.bold = kDejaVu + "DejaVuSans-Bold.ttf";
  auto font = Font::Load(faces);
  const CharacterInfo bold = Glyph(*font, U'l', 64, FontStyle::Bold);
  const CharacterInfo both = Glyph(*font, U'l', 64, FontStyle::BoldAndItalic);
  // Synthetic emboldening would widen the advance, so an equal advance shows that only the shear
  // was applied.
  EXPECT_EQ(both.advance, bold.advance) << "the real bold face, sheared, not re-emboldened";
  EXPECT_GT(both.maxX, bold.maxX);
}

// A bad style file costs only that style: the font still loads, the failure is logged, and bold is
// made from the regular face.
TEST(FontStyles, UnreadableStyleFaceFallsBackToSynthesis) {
  testing_support::LogCapture log;
  FontFaces faces;
  faces.regular = kDejaVu + "DejaVuSans.ttf";
  faces.bold = "/nonexistent/Bold.ttf";
  auto font = Font::Load(faces);
  ASSERT_TRUE(font);
  EXPECT_TRUE(log.Has("[Font] Can't load style face /nonexistent/Bold.ttf"));
  EXPECT_FALSE(font->HasStyleFace(FontStyle::Bold));
  const CharacterInfo normal = Glyph(*font, U'l', 64, FontStyle::Normal);
  EXPECT_GT(Glyph(*font, U'l', 64, FontStyle::Bold).glyphWidth, normal.glyphWidth);
}

}  // namespace
