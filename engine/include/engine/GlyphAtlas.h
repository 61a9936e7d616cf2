#pragma once
// CPU-side glyph atlas: one 8-bit coverage buffer that glyph bitmaps are packed
// into on shelves. It grows (doubling one side at a time, old glyphs keep their
// pixel positions) until it reaches its largest size. The renderer makes the GPU
// texture from pixels() and re-uploads whenever version() changes.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GlyphAtlas {
 public:
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Sizes are rounded up to powers of two; the initial size is clamped to the largest.
  GlyphAtlas(int initialSize, int maxSize);

  int width() const { return width_; }
  int height() const { return height_; }
  int maxSize() const { return maxSize_; }
  // width × height bytes, first row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Changes whenever the pixels or the size change.
  uint64_t version() const { return version_; }
  // Times the atlas grew or was cleared: each of these invalidates earlier texture coordinates.
  int rebuildCount() const { return rebuildCount_; }

  // Copies a width × height bitmap (pitch bytes from one row to the next, negative for
  // bottom-up rows) into free space, growing when needed. An empty bitmap takes no space.
  // Returns nothing when it does not fit even at the largest size.
  std::optional<Rect> Add(const uint8_t* bitmap, int width, int height, int pitch);

  // Drops every glyph; the size stays.
  void Clear();

  // Texture coordinate of a pixel corner: (0, 0) is the first byte of pixels(), v grows
  // with the row.
  Vector2 Uv(int x, int y) const {
    return {static_cast<float>(x) / static_cast<float>(width_),
            static_cast<float>(y) / static_cast<float>(height_)};
  }

 private:
  struct Shelf {
    int y, height, used;
  };
  std::optional<Rect> Place(int width, int height);
  bool Grow();

  int width_, height_, maxSize_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  uint64_t version_ = 1;
  int rebuildCount_ = 0;
};

}  // namespace engine
