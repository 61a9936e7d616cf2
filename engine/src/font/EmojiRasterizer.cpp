/*
 * Draws an emoji sequence from a colour bitmap font into a caller's RGBA buffer. Load opens the
 * font, picks a strike and reads its ligature rules. Render then maps code points to glyph ids,
 * lets the ligatures join them, and copies out the pixels of those left. Compose lays these images
 * along a baseline on one float canvas, which Resample shrinks or enlarges to fit the target.
 * Pixels stay premultiplied until Resample writes them as straight alpha.
 */
#include "engine/EmojiRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "FreeTypeLibrary.h"
#include "LigatureTable.h"
#include "Utf.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
// Load allocates for a GSUB table of up to 16 MiB; a larger one is skipped and the font works
// without ligatures.
constexpr FT_ULong kMaxGsubBytes = 16u << 20;

// One glyph's premultiplied BGRA pixels, placed around the pen on the baseline.
struct GlyphImage {
  // Rows run top down with no padding, so a row takes width * 4 bytes.
  std::vector<uint8_t> bgra;
  // left is the distance from the pen to the left edge, and top the height of the first row above
  // the baseline, so the bottom edge lies at top - height.
  int width = 0, height = 0, left = 0, top = 0, advance = 0;
};

// Premultiplied canvas of the whole run, 4 floats per pixel (b, g, r, a).
struct Canvas {
  int width = 0, height = 0;
  std::vector<float> pixels;
};

// Works in two passes: the first finds the box around the run, the second blends each image into
// it. Two images 10 and 5 wide, with left 0 and 1 and a first advance of 8, span 0 to 10 and 9 to
// 14, so the canvas is 14 wide and they overlap by one column.
Canvas Compose(const std::vector<GlyphImage>& run) {
  int pen = 0, minX = 0, maxX = 0, maxTop = 0, minBottom = 0;
  bool first = true;
  for (const GlyphImage& g : run) {
    const int x0 = pen + g.left, x1 = x0 + g.width, bottom = g.top - g.height;
    // The first image sets the box outright. Starting from zero would add an empty margin when the
    // ink begins away from the pen, for example at left 3.
    minX = first ? x0 : std::min(minX, x0);
    maxX = first ? x1 : std::max(maxX, x1);
    maxTop = first ? g.top : std::max(maxTop, g.top);
    minBottom = first ? bottom : std::min(minBottom, bottom);
    first = false;
    pen += g.advance;
  }
  Canvas c;
  c.width = maxX - minX;
  c.height = maxTop - minBottom;
  // Render tests for the empty canvas this returns, which keeps Resample from dividing by a zero
  // width or height.
  if (c.width <= 0 || c.height <= 0) return {};
  c.pixels.assign(static_cast<size_t>(c.width) * static_cast<size_t>(c.height) * 4, 0.0f);
  pen = 0;
  for (const GlyphImage& g : run) {
    // Neither offset can be negative, since minX and maxTop are the extremes over the same run.
    const int ox = pen + g.left - minX, oy = maxTop - g.top;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        const uint8_t* s =
            &g.bgra[(static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)) * 4];
        float* d = &c.pixels[(static_cast<size_t>(oy + y) * static_cast<size_t>(c.width) +
                              static_cast<size_t>(ox + x)) *
                             4];
        const float keep = 1.0f - s[3] / 255.0f;  // premultiplied "over"
        for (int k = 0; k < 4; ++k) d[k] = s[k] / 255.0f + d[k] * keep;
      }
    }
    pen += g.advance;
  }
  return c;
}

// Area-averages the canvas into the target, fitted and centred, and writes straight RGBA.
void Resample(const Canvas& c, uint8_t* rgba, int width, int height) {
  // The smaller ratio keeps the aspect. A 100x50 canvas in a 20x20 target gets scale 0.2 and
  // offsetY 5, so rows 5 to 14 are drawn.
  const double scale = std::min(static_cast<double>(width) / c.width, static_cast<double>(height) / c.height);
  const double offsetX = (width - c.width * scale) / 2.0, offsetY = (height - c.height * scale) / 2.0;
  for (int y = 0; y < height; ++y) {
    const double sy0 = std::max(0.0, (y - offsetY) / scale),
                 sy1 = std::min<double>(c.height, (y + 1 - offsetY) / scale);
    // Rows and columns outside the fitted canvas are not written, so the target must already be
    // cleared, as Render does.
    if (sy1 <= sy0) continue;
    for (int x = 0; x < width; ++x) {
      const double sx0 = std::max(0.0, (x - offsetX) / scale),
                   sx1 = std::min<double>(c.width, (x + 1 - offsetX) / scale);
      if (sx1 <= sx0) continue;
      double sum[4] = {0, 0, 0, 0};
      for (int sy = static_cast<int>(sy0); sy < c.height && sy < sy1; ++sy) {
        // Edge pixels count by the part covered: a span from 0 to 2.5 weighs its three source rows
        // 1, 1 and 0.5.
        const double wy = std::min<double>(sy + 1, sy1) - std::max<double>(sy, sy0);
        for (int sx = static_cast<int>(sx0); sx < c.width && sx < sx1; ++sx) {
          const double w = wy * (std::min<double>(sx + 1, sx1) - std::max<double>(sx, sx0));
          const float* p =
              &c.pixels[(static_cast<size_t>(sy) * static_cast<size_t>(c.width) + static_cast<size_t>(sx)) *
                        4];
          for (int k = 0; k < 4; ++k) sum[k] += p[k] * w;
        }
      }
      // Divide by the whole pixel footprint, so a pixel the canvas only partly covers fades out.
      const double area = 1.0 / (scale * scale);
      const double a = std::min(1.0, sum[3] / area);
      uint8_t* out =
          rgba + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      // Leaves the cleared pixel as it is and avoids dividing by zero alpha below.
      if (a <= 0.0) continue;
      // Dividing by area gives the mean premultiplied colour, and dividing by a undoes the
      // premultiplication: a mean of 0.5 at alpha 0.5 becomes 255.
      auto straight = [&](double premultiplied) {
        return static_cast<uint8_t>(std::lround(std::clamp(premultiplied / area / a, 0.0, 1.0) * 255.0));
      };
      // The canvas holds b, g, r, a, so red and blue change places here.
      out[0] = straight(sum[2]);
      out[1] = straight(sum[1]);
      out[2] = straight(sum[0]);
      out[3] = static_cast<uint8_t>(std::lround(a * 255.0));
    }
  }
}

}  // namespace

struct EmojiRasterizer::Impl {
  detail::FreeTypeLibraryPtr library;  // declared first: outlives the face
  FT_Face face = nullptr;
  detail::LigatureTable ligatures;
  // Zero when the font has no glyph for the joiner; Render then has nothing to strip.
  FT_UInt joinerGlyph = 0;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }

  // Copies the pixels out because the face has one glyph slot, which the next load overwrites.
  bool LoadImage(FT_UInt glyph, GlyphImage& image) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return false;
    const FT_Bitmap& b = slot->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_BGRA && b.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    image.width = static_cast<int>(b.width);
    image.height = static_cast<int>(b.rows);
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    // The advance is in 26.6 fixed point, so 4352 gives 68 pixels.
    image.advance = static_cast<int>(slot->advance.x >> 6);
    image.bgra.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    const int step = b.pitch < 0 ? -b.pitch : b.pitch;
    for (int y = 0; y < image.height; ++y) {
      // A negative pitch means the rows are stored bottom up; with three rows they are read as 2,
      // 1, 0.
      const int sourceRow = b.pitch < 0 ? image.height - 1 - y : y;
      const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(sourceRow) * step;
      uint8_t* out = &image.bgra[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
      if (b.pixel_mode == FT_PIXEL_MODE_BGRA) {
        std::memcpy(out, row, static_cast<size_t>(image.width) * 4);
      } else {
        for (int x = 0; x < image.width; ++x) std::memset(out + x * 4, row[x], 4);  // white coverage
      }
    }
    return true;
  }
};

std::unique_ptr<EmojiRasterizer> EmojiRasterizer::Load(const std::string& path) {
  auto impl = std::make_unique<Impl>();
  impl->library = detail::AcquireFreeType();
  if (!impl->library) return nullptr;
  FT_Error error = 0;
  impl->face = detail::OpenFace(impl->library.get(), path, error);
  if (!impl->face) {
    Log::Error(Str("[Emoji] Can't load emoji font: ", path, " (FreeType error ", error, ")"));
    return nullptr;
  }
  FT_Face face = impl->face;
  bool sized = false;
  if (FT_HAS_COLOR(face) && face->num_fixed_sizes > 0) {
    // The largest strike gives the sharpest downscale.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
      if (face->available_sizes[i].height > face->available_sizes[best].height) best = i;
    }
    // A fixed-size font has no bitmap to load until a strike is selected, so failure here rejects
    // the font.
    sized = FT_Select_Size(face, best) == 0;
  }
  if (!sized) {
    Log::Error(Str("[Emoji] Not a colour bitmap font: ", path));
    return nullptr;
  }
  FT_ULong length = 0;
  // The first call asks for the length alone and the second fills the buffer. If either fails the
  // ligature table stays empty, which is not an error.
  if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) == 0 && length > 0 &&
      length <= kMaxGsubBytes) {
    std::vector<uint8_t> gsub(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, gsub.data(), &length) == 0) {
      impl->ligatures = detail::LigatureTable::Parse(gsub);
    }
  }
  impl->joinerGlyph = FT_Get_Char_Index(face, kZeroWidthJoiner);
  return std::unique_ptr<EmojiRasterizer>(new EmojiRasterizer(std::move(impl)));
}

// Tries the load once. A failure is remembered too, so later calls return null without opening the
// file or logging again. The static keeps ownership of the result.
EmojiRasterizer* EmojiRasterizer::Default() {
  static std::unique_ptr<EmojiRasterizer> instance;
  static bool tried = false;
  if (!tried) {
    tried = true;
    instance = Load(kDefaultFontPath);
  }
  return instance.get();
}

EmojiRasterizer::EmojiRasterizer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
EmojiRasterizer::~EmojiRasterizer() = default;

bool EmojiRasterizer::HasGlyph(char32_t codePoint) const {
  return FT_Get_Char_Index(impl_->face, codePoint) != 0;
}

int EmojiRasterizer::Render(std::u16string_view sequence, uint8_t* rgba, int width, int height) const {
  return Render(detail::DecodeUtf16(sequence), rgba, width, height);
}

int EmojiRasterizer::Render(std::string_view utf8, uint8_t* rgba, int width, int height) const {
  return Render(detail::DecodeUtf8(utf8), rgba, width, height);
}

// Returns how many images were drawn, or 0 when nothing was. Three people linked by two joiners
// give 1 if the font has a ligature for them, otherwise 3 images side by side.
int EmojiRasterizer::Render(std::u32string_view sequence, uint8_t* rgba, int width, int height) const {
  if (!rgba || width <= 0 || height <= 0) return 0;
  // Cleared first: whatever the memory held before must never reach the screen.
  std::memset(rgba, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);

  // Code points the font does not map (the presentation selector among them) drop out,
  // as a shaper would hide them; ligatures then join what is left.
  std::vector<uint16_t> glyphs;
  for (char32_t cp : sequence) {
    const FT_UInt g = FT_Get_Char_Index(impl_->face, cp);
    // Glyph 0 means unmapped, and the ligature table works with 16-bit ids.
    if (g != 0 && g <= 0xFFFF) glyphs.push_back(static_cast<uint16_t>(g));
  }
  impl_->ligatures.Apply(glyphs);
  // Must follow Apply, because ligature rules can list the joiner among their components. Joiners
  // still here matched no rule.
  if (impl_->joinerGlyph) std::erase(glyphs, static_cast<uint16_t>(impl_->joinerGlyph));

  std::vector<GlyphImage> run;
  for (uint16_t g : glyphs) {
    GlyphImage image;
    if (impl_->LoadImage(g, image) && image.width > 0 && image.height > 0) run.push_back(std::move(image));
  }
  if (run.empty()) return 0;
  Canvas canvas = Compose(run);
  if (canvas.pixels.empty()) return 0;
  Resample(canvas, rgba, width, height);
  return static_cast<int>(run.size());
}

}  // namespace engine
