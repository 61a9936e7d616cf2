#pragma once
#include <memory>

#include "engine/Font.h"
#include "engine/gfx/Material.h"

namespace Tarnwick::UI {

// A material a text may use with a font.
struct MaterialData {
  MaterialData() = default;
  MaterialData(std::shared_ptr<engine::Font> font, std::shared_ptr<engine::gfx::Material> material)
      : Font(std::move(font)), Material(std::move(material)) {}
  std::shared_ptr<engine::Font> Font;
  std::shared_ptr<engine::gfx::Material> Material;
};

}  // namespace Tarnwick::UI
