/*
 * Repaints a texture's flat colours without scanning it again. The constructor copies the source
 * and files its opaque, non-white pixels under their colours; a later repaint writes just to the
 * pixels filed under the colour asked for. Painting leaves those lists alone, so the keys stay the
 * source's colours and a new palette can be laid over an earlier one. The texture returned is the
 * same shared copy from call to call, changed in place.
 */
#include <cmath>

#include "gameplay/effects/ChangeColors.h"

namespace {
// Compares channels exactly, so a merely similar colour is not found; ApplyColors has to snap a
// palette before Find can match it.
std::array<float, 4> Key(engine::Color c) {
  return {c.r, c.g, c.b, c.a};
}
constexpr engine::Color32 kWhite{255, 255, 255, 255};
}  // namespace

ChangeColors::Painter::Painter(const std::shared_ptr<engine::gfx::Texture>& sourceTex) {
  if (!sourceTex) return;
  const int width = sourceTex->width();
  const int height = sourceTex->height();
  RepaintedTexture = engine::gfx::Texture::Create(width, height);
  if (!RepaintedTexture) return;
  RepaintedTexture->set_filterMode(engine::gfx::FilterMode::Point);
  RepaintedTexture->set_wrapMode(engine::gfx::TextureWrapMode::Clamp);
  RepaintedTexture->SetPixels32(sourceTex->GetPixels32());
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const engine::Color32 pixel = sourceTex->GetPixel(x, y);
      // Semi-transparent and white pixels are never repainted.
      if (pixel.a != 255 || pixel == kWhite) continue;
      const engine::Color color = pixel;
      // Data.size() is the slot a new colour is about to take. The map holds slots rather than
      // pointers because Data may reallocate as it grows.
      auto [it, added] = index_.try_emplace(Key(color), Data.size());
      if (added) Data.emplace_back(color, std::vector<engine::Vector2>{});
      Data[it->second].second.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
  }
  RepaintedTexture->Apply();
}

std::vector<engine::Color> ChangeColors::Painter::OriginColors() const {
  std::vector<engine::Color> out;
  out.reserve(Data.size());
  for (const auto& entry : Data) out.push_back(entry.first);
  return out;
}

const std::vector<engine::Vector2>* ChangeColors::Painter::Find(engine::Color color) const {
  auto it = index_.find(Key(color));
  return it == index_.end() ? nullptr : &Data[it->second].second;
}

void ChangeColors::Painter::Paint(const std::vector<engine::Vector2>& pixels, engine::Color color) {
  const engine::Color32 c(color);
  for (const engine::Vector2& p : pixels)
    RepaintedTexture->SetPixel(static_cast<int>(p.x), static_cast<int>(p.y), c);
}

// A palette colour with no similar entry is left as it is.
void ChangeColors::Painter::ApplyColors(TileMapColors& colors) const {
  for (engine::Color& in : colors.IN_colors) {
    for (const auto& entry : Data) {
      if (IsColorSimilar(entry.first, in)) {
        in = entry.first;
        break;
      }
    }
  }
}

std::shared_ptr<engine::gfx::Texture> ChangeColors::Painter::ChangeColors(TileMapColors& colors) {
  if (!RepaintedTexture) return nullptr;
  ApplyColors(colors);
  // Stopping early keeps what is already painted: if the second of three source colours is
  // missing, the first is repainted and the third still shows its previous colour. When two source
  // colours snap to the same entry, the later replacement wins.
  for (size_t i = 0; i < colors.IN_colors.size(); ++i) {
    const std::vector<engine::Vector2>* pixels = Find(colors.IN_colors[i]);
    // A source colour the texture lacks ends the repaint; so does a palette short of
    // replacement colours (rather than reading past its end).
    if (!pixels || i >= colors.OUT_colors.size()) break;
    Paint(*pixels, colors.OUT_colors[i]);
  }
  RepaintedTexture->Apply();
  return RepaintedTexture;
}

std::shared_ptr<engine::gfx::Texture> ChangeColors::Painter::ChangeColor(engine::Color originColor,
                                                                         engine::Color targetColor) {
  if (!RepaintedTexture) return nullptr;
  // The colour must be the source's own, not one painted since, and must match exactly; otherwise
  // the copy comes back unchanged.
  const std::vector<engine::Vector2>* pixels = Find(originColor);
  if (!pixels) return RepaintedTexture;
  Paint(*pixels, targetColor);
  RepaintedTexture->Apply();
  return RepaintedTexture;
}
