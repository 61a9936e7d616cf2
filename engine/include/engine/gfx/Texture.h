#pragma once
// A 2D texture with a CPU copy of its pixels. Rows run bottom to top (pixel (0, 0) is the
// lower left, as UV (0, 0)); PNG files run top to bottom and are flipped on load and save.
// Pixel edits reach the GPU only after Apply().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/GpuData.h"

namespace engine::gfx {

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture : public GpuResource {
 public:
  // Largest side we accept; keeps a bad file or size from asking for gigabytes.
  static constexpr int kMaxSize = 8192;
  ~Texture();
  // How many textures exist now: a run that draws must not keep making more.
  static int64_t LiveCount();

  // Transparent black (RGB24: opaque black). Null, with an error logged, for a size outside 1..kMaxSize.
  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  // Null, with an error logged, when the file is missing or is not a readable image.
  static std::shared_ptr<Texture> LoadPNG(const std::string& path);
  static std::shared_ptr<Texture> DecodePNG(const uint8_t* data, size_t size, const std::string& nameForLog);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int64_t GetInstanceID() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(const std::string& name) { name_ = name; }

  FilterMode filterMode() const { return filter_; }
  void set_filterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return wrap_; }
  void set_wrapMode(TextureWrapMode mode);

  // Coordinates outside the texture are clamped to the edge.
  Color32 GetPixel(int x, int y) const;
  // Ignored outside the texture. RGB24 keeps alpha at 255.
  void SetPixel(int x, int y, Color32 color);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // False (and logged) unless pixels holds exactly width × height colours.
  bool SetPixels32(const std::vector<Color32>& pixels);
  // Replaces size and pixels from PNG bytes; false (texture unchanged) when they do not decode.
  bool LoadImage(const std::vector<uint8_t>& png);
  // Sends the CPU copy to the GPU before the next draw that uses it.
  void Apply() { ++contentVersion_; }

  std::vector<uint8_t> EncodeToPNG() const;
  // Written atomically: a failed write leaves any old file as it was.
  bool SaveToPNG(const std::string& path) const;

  // The colour buffer of a render target: its pixels live on the GPU and Apply() does nothing.
  bool isRenderTexture() const { return renderTexture_; }

  // Backends compare these with what they uploaded.
  uint32_t contentVersion() const { return contentVersion_; }
  uint32_t samplerVersion() const { return samplerVersion_; }

 private:
  friend class RenderTarget;
  Texture(int width, int height, TextureFormat format);
  static bool ValidSize(int width, int height);

  int width_;
  int height_;
  TextureFormat format_;
  int64_t id_;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
  std::vector<Color32> pixels_;
  uint32_t contentVersion_ = 1;
  uint32_t samplerVersion_ = 1;
  bool renderTexture_ = false;
};

}  // namespace engine::gfx
