#pragma once
// A picture cut out of a texture: its rectangle, pivot and slicing borders in pixels, and
// a ready two-triangle mesh in world units (pixels divided by pixels-per-unit).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Widths of the parts a sliced draw keeps unstretched, in pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  // rect is in texture pixels with (0, 0) at the lower left; pivot is a fraction of the
  // rect from its lower left. Null, with an error logged, for a rect outside the texture,
  // a non-positive pixels-per-unit or borders wider than the rect. material may be null:
  // an unlit material for the texture is made on first use.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<gfx::Texture> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit, SpriteBorder border = {},
                                        std::shared_ptr<gfx::Material> material = nullptr);

  std::string name;
  const std::shared_ptr<gfx::Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  SpriteBorder border() const { return border_; }
  // The texture region as UVs (x, y: lower left; width, height).
  Rect uvRect() const { return uvRect_; }
  // Mesh of the whole rect, pivot at the origin: four corners (lower left, lower right,
  // upper left, upper right), two triangles.
  const std::vector<Vector2>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& triangles() const { return triangles_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  // Local box of the mesh, in world units.
  Bounds bounds() const;
  const std::shared_ptr<gfx::Material>& material() const;

 private:
  Sprite() = default;
  std::shared_ptr<gfx::Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100;
  SpriteBorder border_;
  Rect uvRect_;
  std::vector<Vector2> vertices_;
  std::vector<uint16_t> triangles_;
  std::vector<Vector2> uv_;
  mutable std::shared_ptr<gfx::Material> material_;
};

}  // namespace engine
