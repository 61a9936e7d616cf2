#include "text/component/EmojiTexture.h"

#include <algorithm>

#include "engine/EmojiRasterizer.h"

namespace Tarnwick::UI {

std::vector<const void*> EmojiTexture::BufferRef;

EmojiTexture::EmojiTexture(const std::u16string& text, int width, int height) {
  width = std::clamp(width, 8, 256);
  height = std::clamp(height, 8, 256);
  _texture = engine::gfx::Texture::Create(width, height);
  _bufferSize = width * height * 4;
  // Zeroed: a sequence the rasteriser cannot draw shows as transparent, never as
  // whatever memory held before.
  _buffer.assign(static_cast<size_t>(_bufferSize), 0);
  BufferRef.push_back(_buffer.data());
  Render(text);
  Length = static_cast<int>(text.size());
}

EmojiTexture::~EmojiTexture() {
  std::erase(BufferRef, static_cast<const void*>(_buffer.data()));
}

void EmojiTexture::Render(const std::u16string& text) {
  if (!_texture) return;
  int w = _texture->width(), h = _texture->height();
  if (engine::EmojiRasterizer* rasterizer = engine::EmojiRasterizer::Default())
    rasterizer->Render(std::u16string_view(text), _buffer.data(), w, h);
  // The bitmap comes first row first; texture rows run bottom up.
  std::vector<engine::Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = _buffer.data() + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  _texture->SetPixels32(pixels);
  _texture->Apply();
}

}  // namespace Tarnwick::UI
