#pragma once
// Draws an engine sprite: whole (simple), nine-sliced or tiled over a size in world units.
#include <memory>

#include "engine/Renderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  const char* TypeName() const override { return "SpriteRenderer"; }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Color color() const { return color_; }
  void SetColor(Color color);
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode);
  // The box sliced and tiled modes fill, in world units; simple mode ignores it.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  Bounds bounds() const override;
  void Draw(gfx::RenderDevice& device, const Camera& camera) override;
  const gfx::Mesh& mesh() const;

 private:
  friend struct SpriteFieldReaders;
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
  mutable gfx::Mesh mesh_;
  mutable bool dirty_ = true;
};

}  // namespace engine
