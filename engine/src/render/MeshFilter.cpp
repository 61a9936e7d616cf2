/*
 * Hands out the shared mesh, creating an empty one on first use.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

gfx::Mesh& MeshFilter::mesh() {
  if (!sharedMesh) sharedMesh = std::make_shared<gfx::Mesh>();
  return *sharedMesh;
}

}  // namespace engine
