#pragma once
// Dynamic fonts: FreeType rasterises requested characters at a pixel size and
// style into the font's glyph atlas and hands out glyph records.
//
// When a request makes an atlas grow or start over, the texture coordinates of
// earlier glyphs change, so one global notice, Font::TextureRebuilt, is raised
// after the atlas is complete. Requests made while that notice runs are collected
// and served after it (never re-entered); if serving them rebuilds an atlas again,
// or refills one that was emptied, the notice is raised once more for that font.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GlyphAtlas.h"
#include "engine/Math.h"

namespace engine {

enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A glyph as the text layout reads it. Pixel metrics are around the pen point on
// the baseline, y up; texture coordinates address the font's atlas (see GlyphAtlas::Uv).
struct CharacterInfo {
  int index = 0;  // the character (Unicode code point) this record is for
  Vector2 uvTopLeft, uvTopRight, uvBottomRight, uvBottomLeft;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  int advance = 0;     // pen step in whole pixels
  int glyphWidth = 0;  // width of the drawn bitmap in pixels
  int size = 0;        // pixel size the glyph was requested at; 0 until one is fetched
  FontStyle style = FontStyle::Normal;
};

// Font files of one family. Empty style paths are synthesised from the regular face.
struct FontFaces {
  std::string regular, bold, italic, boldItalic;
};

struct FontOptions {
  int fontSize = 64;        // nominal pixels per em; metrics and size-0 requests use it
  int atlasSize = 256;      // first atlas side
  int maxAtlasSize = 4096;  // largest atlas side; a full atlas at this size starts over
};

class Font {
 public:
  // Largest pixel size served; bigger requests get no glyphs.
  static constexpr int kMaxPixelSize = 1024;

  // Loads a face and whichever of its style siblings exist beside it (see FindStyleFaces).
  // Null, with an error logged, when the regular face cannot be read.
  static std::unique_ptr<Font> Load(const std::string& path, const FontOptions& options = {});
  static std::unique_ptr<Font> Load(const FontFaces& faces, const FontOptions& options = {});
  // Siblings by the usual naming: "Name-Bold", "Name-Oblique" or "Name-Italic",
  // "Name-BoldOblique" or "Name-BoldItalic", same extension; only files that exist.
  static FontFaces FindStyleFaces(const std::string& regularPath);

  virtual ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  virtual bool dynamic() const { return true; }
  virtual int fontSize() const { return fontSize_; }
  // Distance between baselines and height above the baseline, in pixels at fontSize().
  virtual int lineHeight() const { return lineHeight_; }
  virtual int ascent() const { return ascent_; }
  // Whether the style is drawn from a face of its own rather than synthesised.
  bool HasStyleFace(FontStyle style) const;

  // Puts the characters into the atlas at a pixel size (0: fontSize()) and style.
  // UTF-16 input pairs surrogates; a lone surrogate gets no glyph. UTF-8 input skips bad bytes.
  void RequestCharactersInTexture(std::u32string_view characters, int size = 0,
                                  FontStyle style = FontStyle::Normal);
  void RequestCharactersInTexture(std::u16string_view characters, int size = 0,
                                  FontStyle style = FontStyle::Normal);
  void RequestCharactersInTexture(std::string_view utf8, int size = 0, FontStyle style = FontStyle::Normal);

  // The record of a requested character; false when it was not requested at this size
  // and style, or the font has no glyph for it.
  virtual bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size = 0,
                                FontStyle style = FontStyle::Normal) const;

  const GlyphAtlas& atlas() const { return atlas_; }

  // Raised with the font whose atlas was rebuilt.
  static inline Event<Font*> TextureRebuilt{"Font.TextureRebuilt"};

 protected:
  // For fonts that supply glyphs some other way (tests): no faces, an empty atlas.
  Font(std::string name, int fontSize, int lineHeight, int ascent);

  struct ServeResult {
    bool rebuilt = false;  // earlier texture coordinates are no longer valid
    bool cleared = false;  // the atlas started over and lost earlier glyphs
    bool added = false;    // at least one new glyph went in
  };
  // Rasterises what is missing. A font may empty its atlas to make room only when allowed.
  virtual ServeResult Serve(std::u32string_view characters, int size, FontStyle style, bool mayClear);

 private:
  struct Impl;
  Font(std::string name, const FontOptions& options, std::unique_ptr<Impl> impl);
  void Request(std::u32string_view characters, int size, FontStyle style);
  // Raises TextureRebuilt for the font, then serves what was requested meanwhile.
  static void NotifyRebuilt(Font* font, bool cleared);

  std::string name_;
  int fontSize_ = 0;
  int lineHeight_ = 0;
  int ascent_ = 0;
  GlyphAtlas atlas_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
