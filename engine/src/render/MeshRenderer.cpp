/*
 * Draws and measures the mesh held by a MeshFilter, looking the filter up on each call so that a
 * swapped mesh takes effect at once.
 */
#include "engine/render/MeshRenderer.h"

#include "SpriteGeometry.h"
#include "engine/GameObject.h"
#include "engine/gfx/RenderDevice.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  // Without a mesh the bounds sit at the transform's position.
  if (!filter || !filter->sharedMesh) return {transform()->position(), {}};
  return render_detail::MeshWorldBounds(*transform(), *filter->sharedMesh, keptBox_);
}

void MeshRenderer::Draw(gfx::RenderDevice& device, const Camera&) {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh || !sharedMaterial) return;
  device.Submit(*filter->sharedMesh, *sharedMaterial, transform()->localToWorldMatrix(), sortingOrder);
}

}  // namespace engine
