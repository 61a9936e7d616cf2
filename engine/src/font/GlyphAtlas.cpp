/*
 * Packs 8-bit glyph bitmaps into one texture, in rows called shelves. Add asks Place for room and
 * calls Grow until the glyph fits or the size limit is reached. Growth keeps glyph positions while
 * Clear discards them; both raise rebuildCount_, which tells users that their texture coordinates
 * are stale.
 */
#include "engine/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// One empty pixel between glyphs, so filtering never bleeds a neighbour in.
constexpr int kPadding = 1;
constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 8192;

// Gives 512 for 300, 16 for 5 and 8192 for 10000.
int PowerOfTwoAtLeast(int value) {
  int p = kSmallestSize;
  while (p < value && p < kLargestSize) p *= 2;
  return p;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize) {
  maxSize_ = PowerOfTwoAtLeast(maxSize);
  width_ = height_ = std::min(PowerOfTwoAtLeast(initialSize), maxSize_);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

std::optional<GlyphAtlas::Rect> GlyphAtlas::Add(const uint8_t* bitmap, int width, int height, int pitch) {
  // A blank glyph such as a space succeeds with an empty rect and takes no room.
  if (width <= 0 || height <= 0) return Rect{};
  // Turns away what could not fit even at full size, before Grow enlarges the atlas in vain.
  if (!bitmap || width + kPadding > maxSize_ || height + kPadding > maxSize_) return std::nullopt;
  std::optional<Rect> rect = Place(width, height);
  while (!rect) {
    if (!Grow()) return std::nullopt;
    rect = Place(width, height);
  }
  const int step = pitch < 0 ? -pitch : pitch;
  for (int row = 0; row < height; ++row) {
    const int sourceRow = pitch < 0 ? height - 1 - row : row;
    const uint8_t* source = bitmap + static_cast<ptrdiff_t>(sourceRow) * step;
    uint8_t* target = pixels_.data() + static_cast<size_t>(rect->y + row) * static_cast<size_t>(width_) +
                      static_cast<size_t>(rect->x);
    std::memcpy(target, source, static_cast<size_t>(width));
  }
  ++version_;
  return rect;
}

std::optional<GlyphAtlas::Rect> GlyphAtlas::Place(int width, int height) {
  const int needW = width + kPadding;
  const int needH = height + kPadding;
  // The lowest shelf that takes the glyph without wasting more than half its height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_) {
    // A glyph needing 20 rows accepts shelves 20 to 30 high.
    if (s.height >= needH && s.height * 2 <= needH * 3 && width_ - s.used >= needW &&
        (!best || s.height < best->height)) {
      best = &s;
    }
  }
  if (!best) {
    // Shelves span the full width and are stacked downward, so a new one needs free height below
    // the last.
    if (nextShelfY_ + needH > height_ || needW > width_) return std::nullopt;
    shelves_.push_back({nextShelfY_, needH, 0});
    nextShelfY_ += needH;
    best = &shelves_.back();
  }
  Rect r{best->used, best->y, width, height};
  best->used += needW;
  return r;
}

bool GlyphAtlas::Grow() {
  if (width_ >= maxSize_ && height_ >= maxSize_) return false;
  // Alternate sides: a wider atlas lengthens every shelf, a taller one makes room for new shelves.
  const int newWidth = width_ <= height_ && width_ < maxSize_ ? width_ * 2 : width_;
  // From 256x256 the atlas goes to 512x256, then 512x512.
  const int newHeight = newWidth == width_ ? height_ * 2 : height_;
  std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), 0);
  // Rows are copied one by one because the row length may have changed; pixels keep their x and y,
  // so rects stay valid.
  for (int row = 0; row < height_; ++row) {
    std::memcpy(grown.data() + static_cast<size_t>(row) * static_cast<size_t>(newWidth),
                pixels_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_),
                static_cast<size_t>(width_));
  }
  pixels_ = std::move(grown);
  width_ = newWidth;
  height_ = newHeight;
  ++version_;
  ++rebuildCount_;
  return true;
}

// Keeps the current size; rects handed out earlier no longer hold.
void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelves_.clear();
  nextShelfY_ = 0;
  ++version_;
  ++rebuildCount_;
}

}  // namespace engine
