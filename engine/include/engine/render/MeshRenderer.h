#pragma once
// Draws the mesh of the object's MeshFilter with a shared material.
#include <memory>

#include "engine/Renderer.h"
#include "engine/gfx/Material.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const char* TypeName() const override { return "MeshRenderer"; }
  std::shared_ptr<gfx::Material> sharedMaterial;
  Bounds bounds() const override;
  void Draw(gfx::RenderDevice& device, const Camera& camera) override;
};

}  // namespace engine
