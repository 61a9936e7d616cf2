/*
 * Builds the transparent, unlit material that effects draw with, from a named PNG or, failing
 * that, from a generated dot kept for the whole run.
 */
#include "FxDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace engine::fx::detail {

namespace {
// A white disc whose alpha falls off towards the rim: a pleasant default spark.
std::shared_ptr<gfx::Texture> SoftDot() {
  // Made on first use and then shared by every material that falls back to it, so a change to its
  // pixels would show in all of them.
  static std::shared_ptr<gfx::Texture> dot = [] {
    constexpr int kSize = 32;
    auto t = gfx::Texture::Create(kSize, kSize);
    if (!t) return t;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Maps texel centres to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875.
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // The clamp keeps corners, where d exceeds 1, fully clear. Squaring softens the edge: d =
        // 0.5 gives alpha 64, not 128.
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        t->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(a * a * 255))));
      }
    t->set_name("SoftDot");
    t->Apply();
    return t;
  }();
  return dot;
}
}  // namespace

std::shared_ptr<gfx::Material> MakeEffectMaterial(const std::string& texturePath) {
  auto material = gfx::Material::Create(gfx::Shader::kUnlit);
  if (!material) return nullptr;
  material->renderQueue = gfx::RenderQueue::Transparent;
  if (!texturePath.empty()) {
    std::string file = Resources::Resolve(texturePath, {".png"});
    if (!file.empty()) material->mainTexture = gfx::Texture::LoadPNG(file);
    // An empty path is a normal choice and falls back without a warning.
    if (!material->mainTexture) Log::Warning("[FX] No texture '" + texturePath + "', drawing a soft dot");
  }
  if (!material->mainTexture) material->mainTexture = SoftDot();
  return material;
}

}  // namespace engine::fx::detail
