#pragma once
// Solid polygons, one per path. A path may be concave: it is split into convex pieces
// of at most eight corners. Self-crossing paths are not supported (logged, dropped).
#include <vector>

#include "engine/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  const char* TypeName() const override { return "PolygonCollider2D"; }
  int pathCount() const { return static_cast<int>(paths_.size()); }
  void SetPathCount(int count);
  std::vector<Vector2> GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  // The first path (the common single-path case).
  std::vector<Vector2> points() const { return GetPath(0); }
  void SetPoints(std::vector<Vector2> points);
  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<std::vector<Vector2>> paths_;
  mutable std::vector<std::vector<Vector2>> pieces_;  // convex pieces of every path
  mutable bool piecesValid_ = false;
};

}  // namespace engine
