#pragma once
// Draws colour emoji sequences into RGBA bitmaps, from a colour bitmap font
// (Noto Color Emoji's CBDT strikes by default). The font's ligatures join flags,
// keycaps, skin tones and joiner sequences; a sequence the font cannot join is
// drawn as its glyphs side by side. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class EmojiRasterizer {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  // Null, with an error logged, when the file is not a colour bitmap font.
  static std::unique_ptr<EmojiRasterizer> Load(const std::string& path = kDefaultFontPath);
  // The process's rasteriser from kDefaultFontPath, loaded on first use; null when
  // that font is missing (logged once).
  static EmojiRasterizer* Default();

  ~EmojiRasterizer();
  EmojiRasterizer(const EmojiRasterizer&) = delete;
  EmojiRasterizer& operator=(const EmojiRasterizer&) = delete;

  // Zeroes width × height × 4 bytes of rgba, then draws the sequence scaled to fit and
  // centred, 4 bytes per pixel in red, green, blue, alpha order (straight alpha), first
  // row first. Returns the number of glyphs drawn; 0 leaves the bitmap transparent.
  // Nothing is written when rgba is null or a side is not positive.
  int Render(std::u32string_view sequence, uint8_t* rgba, int width, int height) const;
  int Render(std::u16string_view sequence, uint8_t* rgba, int width, int height) const;
  int Render(std::string_view utf8, uint8_t* rgba, int width, int height) const;

  // Whether the font maps the code point to a glyph.
  bool HasGlyph(char32_t codePoint) const;

 private:
  struct Impl;
  explicit EmojiRasterizer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
