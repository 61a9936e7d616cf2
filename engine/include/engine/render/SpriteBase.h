#pragma once
// The common ground of the sprite toolkit's sprites: a sprite of a collection chosen by
// id or name, a colour, and a scale of its own (applied to the mesh, apart from the
// transform's). The kinds differ in the mesh they build: simple, sliced, tiled, clipped.
#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

namespace render_detail {
class QuadBuilder;
struct SpriteFrame;
}  // namespace render_detail

class SpriteBase : public Renderer {
 public:
  const std::shared_ptr<SpriteCollection>& collection() const { return collection_; }
  int spriteId() const;
  // The current sprite's definition; null without a collection.
  const SpriteDefinition* CurrentSprite() const;
  const std::string& spriteName() const;

  // Ids out of range are logged and ignored.
  void SetSprite(int id);
  // Unknown names log an error and show sprite 0, as the collection's lookup does.
  void SetSprite(const std::string& name);
  void SetSprite(std::shared_ptr<SpriteCollection> collection, int id);
  void SetSprite(std::shared_ptr<SpriteCollection> collection, const std::string& name);
  // The id of a name in this sprite's collection (0, logged, when missing or without one).
  int GetSpriteIdByName(const std::string& name) const;

  Color color() const { return color_; }
  void SetColor(Color color);
  Vector3 scale() const { return scale_; }
  void SetScale(Vector3 scale);

  // The mesh's local box including the sprite scale, before the transform.
  Bounds GetBounds() const;
  // The current definition's box at scale 1.
  Bounds GetUntransformedBounds() const;
  Bounds bounds() const override;
  void Draw(gfx::RenderDevice& device, const Camera& camera) override;
  // The mesh as it will be drawn (rebuilt first when something changed).
  const gfx::Mesh& mesh() const;

 protected:
  SpriteBase() = default;
  // Called after the sprite changed, before the mesh is rebuilt.
  virtual void OnSpriteChanged() {}
  virtual void Build(const render_detail::SpriteFrame& frame, render_detail::QuadBuilder& out) const = 0;
  void MarkDirty() { dirty_ = true; }
  // Template reading: the sprite may be named before its collection is known.
  friend struct SpriteFieldReaders;

 private:
  void Resolve() const;
  std::shared_ptr<SpriteCollection> collection_;
  mutable int id_ = 0;
  mutable std::string pendingName_;
  Color color_ = Color::white();
  Vector3 scale_{1, 1, 1};
  mutable gfx::Mesh mesh_;
  mutable bool dirty_ = true;
};

}  // namespace engine
