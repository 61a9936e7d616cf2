#pragma once
// The GPU texture of a font's glyph atlas, one per font and shared by every text that
// uses it. It is refreshed from the atlas whenever the atlas version moves on.
#include <memory>

#include "engine/Font.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"

namespace Tarnwick::UI {

class FontTexture {
 public:
  // The font's texture, brought up to date; null for no font or an empty atlas.
  static std::shared_ptr<engine::gfx::Texture> Get(const engine::Font* font);
  // An unlit material for a font whose text names none.
  static std::shared_ptr<engine::gfx::Material> DefaultMaterial(const engine::Font* font);
  // Forgets a font's texture (the font is going away).
  static void Release(const engine::Font* font);
};

}  // namespace Tarnwick::UI
