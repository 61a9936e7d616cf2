/*
 * Reports the mesh's extent in world space and submits it for drawing, skipping a drawer that
 * lacks a mesh, a material or triangles.
 */
#include "text/component/MeshDrawer.h"

#include "engine/Transform.h"
#include "engine/gfx/RenderDevice.h"
#include "text/component/FontTexture.h"

namespace Tarnwick::UI {

engine::Bounds MeshDrawer::bounds() const {
  if (!mesh || mesh->vertexCount() == 0) return {transform()->position(), {}};
  auto b = mesh->bounds();
  auto m = transform()->localToWorldMatrix();
  engine::Vector3 lo = m.MultiplyPoint(b.min()), hi = m.MultiplyPoint(b.max());
  // A mirroring scale can swap the two corners, so each axis is sorted again.
  engine::Vector3 mn{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::min(lo.z, hi.z)};
  engine::Vector3 mx{std::max(lo.x, hi.x), std::max(lo.y, hi.y), std::max(lo.z, hi.z)};
  return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
}

void MeshDrawer::Draw(engine::gfx::RenderDevice& device, const engine::Camera&) {
  if (!mesh || !sharedMaterial || mesh->triangles().empty()) return;
  // Fetched at each draw, because a resized atlas gets a new texture object.
  if (font) sharedMaterial->mainTexture = FontTexture::Get(font.get());
  device.Submit(*mesh, *sharedMaterial, transform()->localToWorldMatrix());
}

}  // namespace Tarnwick::UI
