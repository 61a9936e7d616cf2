/*
 * Turns a sprite with its color, draw mode and size into a quad mesh and submits that mesh for
 * drawing. The setters only store a value and mark the mesh stale. mesh() rebuilds it on the next
 * request, and since bounds() and Draw() both go through mesh(), several changes in a row cost one
 * rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include "SpriteGeometry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/gfx/RenderDevice.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  dirty_ = true;
}

void SpriteRenderer::SetColor(Color color) {
  color_ = color;
  dirty_ = true;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  drawMode_ = mode;
  dirty_ = true;
}

void SpriteRenderer::SetSize(Vector2 size) {
  size_ = size;
  dirty_ = true;
}

// The flag is cleared before the build, so a size that needs too many tiles logs its error once
// per change, not on every call.
const gfx::Mesh& SpriteRenderer::mesh() const {
  if (!dirty_) return mesh_;
  dirty_ = false;
  render_detail::QuadBuilder quads;
  if (sprite_) {
    const Rect r = sprite_->rect();
    render_detail::SpriteFrame f{sprite_->uvRect(),
                                 {r.width, r.height},
                                 sprite_->pivot(),
                                 sprite_->pixelsPerUnit(),
                                 sprite_->border()};
    // World units to sprite pixels: a size of 2x1 at 100 pixels per unit gives 200x100.
    Vector2 pixels = size_ * sprite_->pixelsPerUnit();
    switch (drawMode_) {
      case SpriteDrawMode::Simple:
        render_detail::BuildSimple(f, {1, 1}, {0, 0, 1, 1}, quads);
        break;
      case SpriteDrawMode::Sliced:
        render_detail::BuildSliced(f, pixels, {1, 1}, quads);
        break;
      case SpriteDrawMode::Tiled:
        if (!render_detail::BuildTiled(f, pixels, {1, 1}, quads))
          Log::Error(Str("[SpriteRenderer] ", name(), ": a size of ", size_.x, "x", size_.y,
                         " needs more tiles than one mesh holds; nothing drawn"));
        break;
    }
  }
  // Also reached without a sprite, then with a builder that got no quads.
  quads.Fill(mesh_, Color32(color_));
  return mesh_;
}

Bounds SpriteRenderer::bounds() const {
  return render_detail::MeshWorldBounds(*transform(), mesh(), keptBox_);
}

void SpriteRenderer::Draw(gfx::RenderDevice& device, const Camera&) {
  const gfx::Mesh& m = mesh();
  if (m.vertexCount() == 0 || !sprite_ || !sprite_->material()) return;
  device.Submit(m, *sprite_->material(), transform()->localToWorldMatrix(), sortingOrder);
}

}  // namespace engine
