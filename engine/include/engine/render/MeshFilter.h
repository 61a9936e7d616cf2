#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/Component.h"
#include "engine/gfx/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const char* TypeName() const override { return "MeshFilter"; }
  // Shared with whoever built it; a renderer draws it as it is at render time.
  std::shared_ptr<gfx::Mesh> sharedMesh;
  // The mesh, made empty on first use when there is none.
  gfx::Mesh& mesh();
};

}  // namespace engine
