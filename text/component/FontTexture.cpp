/*
 * Caches a texture and a default material per font in one map entry. Get copies the atlas into the
 * texture when their versions differ. The key is a bare pointer that owns nothing, so Release must
 * run when a font goes away, or a later font at the same address would inherit its entry.
 */
#include "text/component/FontTexture.h"

#include <unordered_map>

namespace Tarnwick::UI {
namespace {

struct Entry {
  std::shared_ptr<engine::gfx::Texture> texture;
  uint64_t version = 0;
  std::shared_ptr<engine::gfx::Material> material;
};

std::unordered_map<const engine::Font*, Entry>& Entries() {
  static std::unordered_map<const engine::Font*, Entry> entries;
  return entries;
}

}  // namespace

std::shared_ptr<engine::gfx::Texture> FontTexture::Get(const engine::Font* font) {
  if (!font) return nullptr;
  const engine::GlyphAtlas& atlas = font->atlas();
  if (atlas.width() <= 0 || atlas.height() <= 0) return nullptr;
  Entry& e = Entries()[font];
  // The texture is tested too, since a fresh entry has version 0 and could match an atlas at 0.
  if (e.texture && e.version == atlas.version()) return e.texture;
  // With an unchanged size the same texture is refilled, so those who hold it see the new glyphs.
  // A resized atlas gets a new texture, and holders must call Get again.
  if (!e.texture || e.texture->width() != atlas.width() || e.texture->height() != atlas.height()) {
    e.texture = engine::gfx::Texture::Create(atlas.width(), atlas.height());
    if (!e.texture) return nullptr;
    e.texture->set_name(font->name() + " atlas");
  }
  // Atlas row y is texture row y: the glyph records' texture coordinates address both alike.
  std::vector<engine::Color32> pixels(static_cast<size_t>(atlas.width()) * atlas.height());
  const auto& coverage = atlas.pixels();
  for (size_t i = 0; i < pixels.size() && i < coverage.size(); ++i) pixels[i] = {255, 255, 255, coverage[i]};
  e.texture->SetPixels32(pixels);
  e.texture->Apply();
  e.version = atlas.version();
  return e.texture;
}

std::shared_ptr<engine::gfx::Material> FontTexture::DefaultMaterial(const engine::Font* font) {
  Entry& e = Entries()[font];
  if (!e.material) {
    e.material = engine::gfx::Material::Create(engine::gfx::Shader::kUnlit);
    if (e.material && font) e.material->name = font->name() + " default";
  }
  return e.material;
}

void FontTexture::Release(const engine::Font* font) {
  Entries().erase(font);
}

}  // namespace Tarnwick::UI
