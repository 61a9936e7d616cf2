#pragma once
// Quad meshes for the sprite draw modes. Positions are local, in world units, with the
// sprite's pivot at the origin; scale multiplies them (it is not the transform's scale).
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine::render_detail {

// What the builders need of a sprite, whichever kind of definition it came from.
struct SpriteFrame {
  Rect uv;       // region in texture coordinates
  Vector2 size;  // pixels
  Vector2 pivot;
  float pixelsPerUnit = 100;
  SpriteBorder border;
};

inline Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}

class QuadBuilder {
 public:
  // 16-bit indices: four corners a quad.
  static constexpr size_t kMaxQuads = gfx::Mesh::kMaxVertices / 4;
  // Corners in local units and their UVs; empty quads are skipped. False once full.
  bool Add(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);
  // Replaces the mesh's contents, every vertex in colour.
  void Fill(gfx::Mesh& mesh, Color32 color) const;
  size_t quads() const { return vertices_.size() / 4; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<uint16_t> triangles_;
};

// The whole sprite, or the part of it inside clip (fractions of the sprite, from its lower left).
void BuildSimple(const SpriteFrame& f, Vector2 scale, Rect clip, QuadBuilder& out);
// Nine parts: corners keep their size, edges stretch one way, the centre both. dimensions
// are pixels; borders that do not fit shrink in proportion.
void BuildSliced(const SpriteFrame& f, Vector2 dimensions, Vector2 scale, QuadBuilder& out);
// The sprite repeated from the box's lower left, the last row and column cut to fit.
// False, with nothing built, when the box would need more quads than a mesh holds.
bool BuildTiled(const SpriteFrame& f, Vector2 dimensions, Vector2 scale, QuadBuilder& out);

// World box of a mesh under a transform; a point at the object's position for an empty mesh.
Bounds MeshWorldBounds(const Transform& transform, const gfx::Mesh& mesh);
// The same, through kept (recomputed only when the matrix or the mesh's bounds changed).
Bounds MeshWorldBounds(const Transform& transform, const gfx::Mesh& mesh, Renderer::KeptBox& kept);

}  // namespace engine::render_detail
