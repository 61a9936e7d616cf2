/*
 * Rasterises characters on request into a font's glyph atlas and reports where they landed.
 * Request passes to Serve, which draws what is not cached yet and notes whether the atlas grew or
 * was emptied. Either change makes texture coordinates read earlier stale, so NotifyRebuilt raises
 * TextureRebuilt. Requests made by its handlers wait in a global queue until the round of notices
 * ends, then are served and may cause another round. GetCharacterInfo looks up the cache and draws
 * nothing.
 */
#include "engine/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "FreeTypeLibrary.h"
#include "Utf.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Light hinting keeps advances close to the design widths, which the layout adds up.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

// Packs the style into the low 8 bits, the size into the next 16 and the character above them.
// Character 0x41 at size 32 with style 1 gives 0x41002001.
uint64_t GlyphKey(char32_t character, int size, FontStyle style) {
  return (static_cast<uint64_t>(character) << 24) | (static_cast<uint64_t>(size) << 8) |
         static_cast<uint64_t>(style);
}

// The mask keeps the result within 0 to 3, as it indexes faces and kOrder: 1 is bold, 2 italic, 3
// both.
int StyleBits(FontStyle style) {
  return static_cast<int>(style) & 3;
}

// Owns a copy of the characters, since the caller's view may be gone when the queue is served. A
// null font marks a request to skip.
struct PendingRequest {
  Font* font;
  std::u32string characters;
  int size;
  FontStyle style;
};

// The notice in progress, what was requested meanwhile, and the fonts to tell; a font
// destroyed meanwhile is blanked out of both lists.
bool g_inNotice = false;
std::vector<PendingRequest> g_pending;
std::vector<Font*> g_toTell;

}  // namespace

// Holds the FreeType side of a font. A font built from bare metrics has no Impl, so the methods
// that draw or look up glyphs test for it first.
struct Font::Impl {
  struct Face {
    FT_Face face = nullptr;
    // The size last set on this face, or 0 before the first; SetSize uses it to skip repeated
    // calls.
    int pixelSize = 0;
  };
  struct Glyph {
    // False records a character that could not be drawn, so it is not tried again; rect then means
    // nothing.
    bool found = false;
    CharacterInfo info;
    GlyphAtlas::Rect rect;
  };
  struct Bitmap {
    // Borrowed from the face's glyph slot, so Serve copies it into the atlas before drawing the
    // next glyph.
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
  };

  detail::FreeTypeLibraryPtr library;  // declared first: outlives the faces
  Face faces[4];                       // indexed by style bits
  std::unordered_map<uint64_t, Glyph> glyphs;
  // The two flags limit each warning to one per font.
  bool warnedFull = false;
  bool warnedSize = false;

  ~Impl() {
    for (Face& f : faces) {
      if (f.face) FT_Done_Face(f.face);
    }
  }

  bool SetSize(Face& f, int size) {
    if (f.pixelSize == size) return true;
    if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(size))) return false;
    f.pixelSize = size;
    return true;
  }

  // Draws one glyph; the bitmap stays valid until the face loads another.
  bool Rasterise(char32_t character, int size, FontStyle style, CharacterInfo& info, Bitmap& bitmap) {
    const int wanted = StyleBits(style);
    // Faces to try, best first: the exact style, then the nearest one, then regular.
    static constexpr int kOrder[4][4] = {{0, -1, -1, -1}, {1, 0, -1, -1}, {2, 0, -1, -1}, {3, 1, 2, 0}};
    int faceIndex = -1;
    FT_UInt glyphIndex = 0;
    // Takes the first loaded face that maps the character. A face that lacks it is passed over, so
    // two characters of one string may come from different faces.
    for (int candidate : kOrder[wanted]) {
      if (candidate < 0) break;
      if (!faces[candidate].face) continue;
      glyphIndex = FT_Get_Char_Index(faces[candidate].face, character);
      if (glyphIndex != 0) {
        faceIndex = candidate;
        break;
      }
    }
    if (faceIndex < 0) return false;
    Face& f = faces[faceIndex];
    // The size must be set before the load, which scales the outline to it.
    if (!SetSize(f, size) || FT_Load_Glyph(f.face, glyphIndex, kLoadFlags)) return false;
    FT_GlyphSlot slot = f.face->glyph;
    // Whatever the chosen face lacks of the style is synthesised: a shear, then emboldening.
    const int missing = wanted & ~faceIndex;
    // Both changes act on the outline and so come before rendering. For bold italic drawn from the
    // bold face, missing is 3 & ~1 = 2, so the glyph is sheared but not emboldened again.
    if (missing & static_cast<int>(FontStyle::Italic)) FT_GlyphSlot_Oblique(slot);
    if (missing & static_cast<int>(FontStyle::Bold)) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return false;

    const FT_Bitmap& b = slot->bitmap;
    bitmap = {b.buffer, static_cast<int>(b.width), static_cast<int>(b.rows), b.pitch};
    info = CharacterInfo{};
    info.index = static_cast<int>(character);
    info.minX = slot->bitmap_left;
    info.maxX = slot->bitmap_left + bitmap.width;
    info.maxY = slot->bitmap_top;
    // Y grows upward from the baseline: a top of 10 and a height of 12 put minY at -2.
    info.minY = slot->bitmap_top - bitmap.height;
    // Adding 32 rounds the 26.6 advance to the nearest pixel: 500, or 7.8 pixels, becomes 8.
    info.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    info.glyphWidth = bitmap.width;
    info.size = size;
    info.style = style;
    return true;
  }
};

// Derives the style files from the regular name, so Sans.ttf leads to Sans-Bold.ttf beside it. A
// style with no such file keeps an empty path, which Load skips.
FontFaces Font::FindStyleFaces(const std::string& regularPath) {
  namespace fs = std::filesystem;
  FontFaces faces;
  faces.regular = regularPath;
  if (regularPath.empty()) return faces;
  const fs::path path(regularPath);
  const std::string stem = (path.parent_path() / path.stem()).string();
  const std::string ext = path.extension().string();
  auto first = [&](std::initializer_list<const char*> suffixes) {
    for (const char* suffix : suffixes) {
      std::string candidate = stem + suffix + ext;
      std::error_code ec;
      // The error_code overload reports failure without throwing, so a path that can't be examined
      // counts as absent.
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::string();
  };
  faces.bold = first({"-Bold"});
  faces.italic = first({"-Oblique", "-Italic"});
  faces.boldItalic = first({"-BoldOblique", "-BoldItalic"});
  return faces;
}

std::unique_ptr<Font> Font::Load(const std::string& path, const FontOptions& options) {
  return Load(FindStyleFaces(path), options);
}

std::unique_ptr<Font> Font::Load(const FontFaces& paths, const FontOptions& options) {
  auto impl = std::make_unique<Impl>();
  impl->library = detail::AcquireFreeType();
  if (!impl->library) return nullptr;
  const std::string* files[4] = {&paths.regular, &paths.bold, &paths.italic, &paths.boldItalic};
  for (int i = 0; i < 4; ++i) {
    // An empty regular path is still tried, so that it ends in the logged error below.
    if (files[i]->empty() && i != 0) continue;
    FT_Error error = 0;
    impl->faces[i].face = detail::OpenFace(impl->library.get(), *files[i], error);
    // Glyphs are loaded without embedded bitmaps and at arbitrary sizes, which needs outlines.
    // Clearing the pointer keeps the Impl destructor from closing the face twice.
    if (impl->faces[i].face && !FT_IS_SCALABLE(impl->faces[i].face)) {
      FT_Done_Face(impl->faces[i].face);
      impl->faces[i].face = nullptr;
      // OpenFace succeeded and left the code at 0, so the log needs one set here.
      error = FT_Err_Invalid_File_Format;
    }
    if (!impl->faces[i].face) {
      if (i == 0) {
        Log::Error(Str("[Font] Can't load font: ", *files[i], " (FreeType error ", error, ")"));
        return nullptr;
      }
      Log::Warning(Str("[Font] Can't load style face ", *files[i], "; the style is synthesised"));
    }
  }
  std::string name = std::filesystem::path(paths.regular).stem().string();
  return std::unique_ptr<Font>(new Font(std::move(name), options, std::move(impl)));
}

Font::Font(std::string name, const FontOptions& options, std::unique_ptr<Impl> impl)
    : name_(std::move(name)),
      fontSize_(std::clamp(options.fontSize, 1, kMaxPixelSize)),
      atlas_(options.atlasSize, options.maxAtlasSize),
      impl_(std::move(impl)) {
  // Load returns a font only if its regular face opened, so this face is not null.
  Impl::Face& regular = impl_->faces[0];
  if (impl_->SetSize(regular, fontSize_)) {
    const FT_Size_Metrics& m = regular.face->size->metrics;
    lineHeight_ = static_cast<int>((m.height + 32) >> 6);
    ascent_ = static_cast<int>((m.ascender + 32) >> 6);
  }
}

// Builds a font with metrics but no faces: requests add nothing and GetCharacterInfo returns
// false.
Font::Font(std::string name, int fontSize, int lineHeight, int ascent)
    : name_(std::move(name)),
      fontSize_(std::clamp(fontSize, 1, kMaxPixelSize)),
      lineHeight_(lineHeight),
      ascent_(ascent),
      atlas_(FontOptions{}.atlasSize, FontOptions{}.maxAtlasSize) {}

// Entries are blanked, not erased, because a handler may destroy a font while NotifyRebuilt is
// walking g_toTell.
Font::~Font() {
  for (PendingRequest& p : g_pending) {
    if (p.font == this) p.font = nullptr;
  }
  std::replace(g_toTell.begin(), g_toTell.end(), this, static_cast<Font*>(nullptr));
}

bool Font::HasStyleFace(FontStyle style) const {
  return impl_ && impl_->faces[StyleBits(style)].face;
}

void Font::RequestCharactersInTexture(std::u32string_view characters, int size, FontStyle style) {
  Request(characters, size, style);
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style) {
  Request(detail::DecodeUtf16(characters), size, style);
}

void Font::RequestCharactersInTexture(std::string_view utf8, int size, FontStyle style) {
  Request(detail::DecodeUtf8(utf8), size, style);
}

void Font::Request(std::u32string_view characters, int size, FontStyle style) {
  if (size <= 0) size = fontSize_;
  if (size > kMaxPixelSize) {
    if (impl_ && !impl_->warnedSize) {
      impl_->warnedSize = true;
      Log::Warning(Str("[Font] ", name_, ": pixel size ", size, " is above ", kMaxPixelSize, "; no glyphs"));
    }
    return;
  }
  if (characters.empty()) return;
  // Serving now could move or empty the atlas while handlers are still reading from it.
  if (g_inNotice) {
    g_pending.push_back({this, std::u32string(characters), size, style});
    return;
  }
  ServeResult result = Serve(characters, size, style, true);
  if (result.rebuilt) NotifyRebuilt(this, result.cleared);
}

// Runs in rounds: tell the listed fonts, serve what their handlers queued, then list the fonts
// that must be told again. The emptied list holds fonts whose atlas was cleared and not yet
// refilled.
void Font::NotifyRebuilt(Font* font, bool cleared) {
  std::vector<Font*> emptied;
  if (cleared) emptied.push_back(font);
  g_toTell = {font};
  while (!g_toTell.empty()) {
    g_inNotice = true;
    for (size_t i = 0; i < g_toTell.size(); ++i) {
      // Null when the font was destroyed by an earlier handler in this round.
      if (Font* f = g_toTell[i]) TextureRebuilt.Raise(f);
    }
    g_inNotice = false;
    // The queue is taken whole, so requests from the next round start a fresh one.
    std::vector<PendingRequest> pending = std::move(g_pending);
    g_pending.clear();
    std::vector<Font*> again;
    for (PendingRequest& p : pending) {
      if (!p.font) continue;
      // No emptying here: an atlas is only reset by a request of its own, so this ends.
      ServeResult r = p.font->Serve(p.characters, p.size, p.style, false);
      // After a clear, the first round makes texts queue their characters again. Adding those
      // glyphs earns the font a second round, even if the atlas did not grow, so the texts can
      // read the new positions.
      const bool refilled = r.added && std::find(emptied.begin(), emptied.end(), p.font) != emptied.end();
      if ((r.rebuilt || refilled) && std::find(again.begin(), again.end(), p.font) == again.end()) {
        again.push_back(p.font);
      }
    }
    // A refilled font is told once more; what it gains after that needs no notice.
    for (Font* f : again) std::erase(emptied, f);
    g_toTell = std::move(again);
  }
}

Font::ServeResult Font::Serve(std::u32string_view characters, int size, FontStyle style, bool mayClear) {
  ServeResult result;
  if (!impl_) return result;
  const int rebuildsBefore = atlas_.rebuildCount();
  for (size_t i = 0; i < characters.size(); ++i) {
    const uint64_t key = GlyphKey(characters[i], size, style);
    // Entries marked as missing count here as well, so they cost no second attempt.
    if (impl_->glyphs.count(key)) continue;
    Impl::Glyph glyph;
    Impl::Bitmap bitmap;
    if (!impl_->Rasterise(characters[i], size, style, glyph.info, bitmap)) {
      impl_->glyphs.emplace(key, glyph);  // remembered as missing
      continue;
    }
    std::optional<GlyphAtlas::Rect> rect =
        atlas_.Add(bitmap.pixels, bitmap.width, bitmap.height, bitmap.pitch);
    if (!rect) {
      if (mayClear) {
        // Full at the largest size: start over with just this request; the notice makes
        // every text ask again for what it shows.
        impl_->glyphs.clear();
        // The cache and the atlas are emptied together, since a cached rect would point at space
        // about to be reused.
        atlas_.Clear();
        result.cleared = true;
        // One clear per call: if this request alone overflows the atlas, the next failure goes to
        // the warning instead of looping.
        mayClear = false;
        // The loop's ++i wraps this to 0, so the request starts again from its first character,
        // including those placed before the clear.
        i = static_cast<size_t>(-1);
        continue;
      }
      if (!impl_->warnedFull) {
        impl_->warnedFull = true;
        Log::Warning(Str("[Font] ", name_, ": glyph atlas is full; some characters are not drawn"));
      }
      continue;  // not remembered, so a later request may place it
    }
    glyph.found = true;
    glyph.rect = *rect;
    impl_->glyphs.emplace(key, glyph);
    result.added = true;
  }
  // The count changes on growth and on clearing, so one comparison covers both.
  result.rebuilt = atlas_.rebuildCount() != rebuildsBefore;
  return result;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const {
  if (!impl_) return false;
  // Resolves the default size as Request does, so both build the same key.
  if (size <= 0) size = fontSize_;
  if (size > kMaxPixelSize) return false;
  auto it = impl_->glyphs.find(GlyphKey(character, size, style));
  if (it == impl_->glyphs.end() || !it->second.found) return false;
  const Impl::Glyph& g = it->second;
  info = g.info;
  const GlyphAtlas::Rect& r = g.rect;
  // Texture coordinates are worked out per call from the stored pixel rect, because growth changes
  // the atlas size but not the rect.
  info.uvTopLeft = atlas_.Uv(r.x, r.y);
  info.uvTopRight = atlas_.Uv(r.x + r.width, r.y);
  info.uvBottomRight = atlas_.Uv(r.x + r.width, r.y + r.height);
  info.uvBottomLeft = atlas_.Uv(r.x, r.y + r.height);
  return true;
}

}  // namespace engine
