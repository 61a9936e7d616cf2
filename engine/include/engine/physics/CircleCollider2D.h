#pragma once
// A circle around the offset; the object's larger scale axis scales the radius.
#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D();
  const char* TypeName() const override { return "CircleCollider2D"; }
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
