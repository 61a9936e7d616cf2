#pragma once
// The bitmap of one emoji sequence, drawn once by the emoji rasteriser and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

namespace Tarnwick::UI {

class EmojiTexture {
 public:
  // The pixel buffers of all living bitmaps.
  static std::vector<const void*> BufferRef;

  // Sides are clamped to [8, 256].
  EmojiTexture(const std::u16string& text, int width, int height);
  EmojiTexture(const std::u16string& text, int size) : EmojiTexture(text, size, size) {}
  ~EmojiTexture();
  EmojiTexture(const EmojiTexture&) = delete;
  EmojiTexture& operator=(const EmojiTexture&) = delete;

  int Length = 0;  // of the sequence, in UTF-16 units
  const std::shared_ptr<engine::gfx::Texture>& texture() const { return _texture; }
  operator std::shared_ptr<engine::gfx::Texture>() const { return _texture; }

 private:
  void Render(const std::u16string& text);

  std::vector<uint8_t> _buffer;
  int _bufferSize = 0;
  std::shared_ptr<engine::gfx::Texture> _texture;
};

}  // namespace Tarnwick::UI
