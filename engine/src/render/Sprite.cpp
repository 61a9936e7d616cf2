/*
 * Checks a texture rectangle with its scale and borders, then works out once the corners, texture
 * coordinates and triangles of the sprite's quad. Bad input is logged and gives null. The default
 * material is made later, on first request.
 */
#include "engine/render/Sprite.h"

#include "engine/Log.h"
#include "engine/gfx/Shader.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<gfx::Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border,
                                       std::shared_ptr<gfx::Material> material) {
  if (!texture) {
    Log::Error("[Sprite] A sprite needs a texture");
    return nullptr;
  }
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  // Negating the whole condition makes a NaN fail as well; touching the texture's edges is
  // allowed.
  if (!(rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.xMax() <= tw &&
        rect.yMax() <= th)) {
    Log::Error(Str("[Sprite] Rect (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                   ") does not lie inside the ", texture->width(), "x", texture->height(), " texture"));
    return nullptr;
  }
  if (!(pixelsPerUnit > 0)) {
    Log::Error("[Sprite] Pixels per unit must be positive");
    return nullptr;
  }
  if (border.left < 0 || border.right < 0 || border.bottom < 0 || border.top < 0 ||
      border.left + border.right > rect.width || border.bottom + border.top > rect.height) {
    Log::Error("[Sprite] Borders must be non-negative and fit inside the rect");
    return nullptr;
  }
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  s->border_ = border;
  s->material_ = std::move(material);
  // Pixels become fractions of the texture: x 32 and width 64 in a 128 wide texture give 0.25 and
  // 0.5.
  s->uvRect_ = {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
  float w = rect.width / pixelsPerUnit, h = rect.height / pixelsPerUnit;
  // The pivot, a fraction of the rect, lands on the origin: a width of 1 unit with pivot 0.5 runs
  // from -0.5 to 0.5.
  float x0 = -pivot.x * w, y0 = -pivot.y * h;
  s->vertices_ = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
  const Rect& uv = s->uvRect_;
  s->uv_ = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}};
  // Both triangles wind clockwise with y up. bounds() relies on corner 0 being the lowest and
  // corner 3 the highest.
  s->triangles_ = {0, 3, 1, 2, 3, 0};
  return s;
}

Bounds Sprite::bounds() const {
  Vector2 lo = vertices_[0], hi = vertices_[3];
  return Bounds::FromMinMax({lo.x, lo.y, 0}, {hi.x, hi.y, 0});
}

const std::shared_ptr<gfx::Material>& Sprite::material() const {
  if (!material_) {
    // Cached for later calls; if creation fails the pointer stays null and the next call tries
    // again.
    material_ = gfx::Material::Create(gfx::Shader::kUnlit);
    if (material_) material_->mainTexture = texture_;
  }
  return material_;
}

}  // namespace engine
