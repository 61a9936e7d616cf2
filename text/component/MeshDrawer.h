#pragma once
// Draws one mesh with one material at its object's place: the renderer of the outline and
// shadow copies and of inline sprites. When a font is set, the material is drawn with
// that font's atlas texture.
#include <memory>

#include "engine/Font.h"
#include "engine/Renderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"

namespace Tarnwick::UI {

class MeshDrawer : public engine::Renderer {
 public:
  std::shared_ptr<engine::gfx::Mesh> mesh;
  std::shared_ptr<engine::gfx::Material> sharedMaterial;
  std::shared_ptr<engine::Font> font;

  engine::Bounds bounds() const override;
  void Draw(engine::gfx::RenderDevice& device, const engine::Camera& camera) override;
};

}  // namespace Tarnwick::UI
