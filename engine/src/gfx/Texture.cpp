/*
 * Keeps texture pixels on the CPU as bottom-up rows of Color32 and converts them to and from PNG,
 * whose rows run top-down. Files and byte buffers both pass through DecodeRgba, which checks the
 * data and size before a texture takes the pixels. RGB24 textures hold four channels too, with
 * alpha forced to 255 on writing. A render texture has no CPU copy, so the pixel functions test
 * for that first.
 */
#include "engine/gfx/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <climits>

#include "InstanceIds.h"
#include "engine/File.h"
#include "engine/Log.h"

namespace engine::gfx {

// fetch_sub returns the value from before the subtraction, so the callers get -1, -2, -3 and so
// on. Textures, meshes and materials share this counter, and being atomic it can't give two
// threads the same id.
int64_t NextInstanceId() {
  static std::atomic<int64_t> next{-1};
  return next.fetch_sub(1);
}

namespace {
std::atomic<int64_t> liveTextures{0};
}  // namespace

int64_t Texture::LiveCount() {
  return liveTextures.load();
}
Texture::~Texture() {
  --liveTextures;
}

// Doesn't check the size; callers do that first. New pixels are black, opaque in RGB24 and fully
// transparent in RGBA32.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(width),
      height_(height),
      format_(format),
      id_(NextInstanceId()),
      pixels_(static_cast<size_t>(width) * height,
              format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0)) {
  ++liveTextures;
}

bool Texture::ValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
  if (!ValidSize(width, height)) {
    Log::Error(Str("[Texture] Invalid size ", width, "x", height));
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(width, height, format));
}

namespace {

// Decodes to bottom-up RGBA rows; checks the header's size before stb allocates for it.
bool DecodeRgba(const uint8_t* data, size_t size, const std::string& nameForLog, int& w, int& h,
                std::vector<Color32>& out) {
  // stb takes the length as an int, so a larger size must be turned away before the cast below.
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    Log::Error(Str("[Texture] Can't decode image ", nameForLog, ": no data"));
    return false;
  }
  int len = static_cast<int>(size), comp = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
    Log::Error(Str("[Texture] Can't decode image ", nameForLog, ": ", stbi_failure_reason()));
    return false;
  }
  if (w < 1 || h < 1 || w > Texture::kMaxSize || h > Texture::kMaxSize) {
    Log::Error(Str("[Texture] Image ", nameForLog, " is too large: ", w, "x", h));
    return false;
  }
  // The 4 makes stb expand whatever the file holds to RGBA, so the loop can count on four bytes
  // per pixel.
  stbi_uc* rgba = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
  if (rgba == nullptr) {
    Log::Error(Str("[Texture] Can't decode image ", nameForLog, ": ", stbi_failure_reason()));
    return false;
  }
  out.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Flips the rows: with h = 3, output row 0 comes from stb's row 2, and row 2 from its row 0.
    const stbi_uc* row = rgba + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = row + x * 4;
      out[static_cast<size_t>(y) * w + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  }
  stbi_image_free(rgba);
  return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::DecodePNG(const uint8_t* data, size_t size, const std::string& nameForLog) {
  int w = 0, h = 0;
  std::vector<Color32> pixels;
  if (!DecodeRgba(data, size, nameForLog, w, h, pixels)) return nullptr;
  auto texture = std::shared_ptr<Texture>(new Texture(w, h, TextureFormat::RGBA32));
  texture->pixels_ = std::move(pixels);
  texture->name_ = nameForLog;
  return texture;
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
  auto bytes = File::ReadAllBytes(path);
  if (!bytes) {
    Log::Error(Str("[Texture] Can't read image file: ", path));
    return nullptr;
  }
  return DecodePNG(bytes->data(), bytes->size(), path);
}

bool Texture::LoadImage(const std::vector<uint8_t>& png) {
  if (renderTexture_) return false;
  int w = 0, h = 0;
  std::vector<Color32> pixels;
  // Decoding into locals means a bad image leaves the texture as it was.
  if (!DecodeRgba(png.data(), png.size(), name_.empty() ? "(bytes)" : name_, w, h, pixels)) return false;
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  // The size follows the image but the format doesn't, so an RGB24 texture drops the image's
  // alpha.
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
  Apply();
  return true;
}

void Texture::set_filterMode(FilterMode mode) {
  filter_ = mode;
  // Goes up on every call, even for the same mode. Comparing it with the last value seen tells
  // whether the sampler settings may have changed.
  ++samplerVersion_;
}

void Texture::set_wrapMode(TextureWrapMode mode) {
  wrap_ = mode;
  ++samplerVersion_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (renderTexture_) return Color32(0, 0, 0, 0);  // no CPU copy
  // Reads outside the texture take the nearest edge pixel: at width 4, x = 9 reads column 3.
  // SetPixel ignores such coordinates instead.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (renderTexture_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (format_ == TextureFormat::RGB24) color.a = 255;
  pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

bool Texture::SetPixels32(const std::vector<Color32>& pixels) {
  // Needs exactly width times height colours, bottom row first; on a mismatch the old pixels stay.
  if (renderTexture_ || pixels.size() != pixels_.size()) {
    Log::Error(Str("[Texture] SetPixels32 needs ", pixels_.size(), " colours, got ", pixels.size()));
    return false;
  }
  pixels_ = pixels;
  if (format_ == TextureFormat::RGB24)
    for (auto& p : pixels_) p.a = 255;
  return true;
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
  if (renderTexture_) {
    Log::Error("[Texture] A render texture has no CPU copy to encode; read its pixels first");
    return {};
  }
  const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
  std::vector<uint8_t> raw(static_cast<size_t>(width_) * height_ * channels);
  for (int y = 0; y < height_; ++y) {
    // The same flip as in decoding, the other way: our bottom row is written last.
    uint8_t* row = raw.data() + static_cast<size_t>(height_ - 1 - y) * width_ * channels;
    for (int x = 0; x < width_; ++x) {
      const Color32& c = pixels_[static_cast<size_t>(y) * width_ + x];
      uint8_t* p = row + x * channels;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      if (channels == 4) p[3] = c.a;
    }
  }
  std::vector<uint8_t> png;
  // stb hands over the encoded bytes through this callback. It captures nothing, so it converts to
  // the plain function pointer stb wants, and the vector travels as the context.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, width_, height_, channels, raw.data(), width_ * channels)) {
    Log::Error(Str("[Texture] PNG encoding failed for ", name_));
    // An empty vector is how SaveToPNG sees the failure, so partial output is dropped.
    png.clear();
  }
  return png;
}

bool Texture::SaveToPNG(const std::string& path) const {
  std::vector<uint8_t> png = EncodeToPNG();
  if (png.empty()) return false;
  // The string is built from a range, so zero bytes in the PNG don't cut it short.
  return File::WriteAllTextAtomic(path, std::string(png.begin(), png.end()));
}

}  // namespace engine::gfx
