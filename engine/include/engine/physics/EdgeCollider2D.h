/*
 * Keeps a point list and a radius behind setters, and reports them as collider shapes through the
 * GetShapes override.
 */
#pragma once
// An open polyline, solid from both sides.
#include <vector>

#include "engine/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  const char* TypeName() const override { return "EdgeCollider2D"; }
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);
  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  // Two points before SetPoints is called: a flat segment one unit long, 0.5 - (-0.5) = 1.
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius_ = 0;
};

}  // namespace engine
