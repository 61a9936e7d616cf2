#pragma once
// A box around the offset; edgeRadius rounds its corners and grows it by the radius.
#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D();
  const char* TypeName() const override { return "BoxCollider2D"; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);
  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  Vector2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace engine
