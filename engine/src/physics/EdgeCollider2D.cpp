#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "PhysicsWorld.h"

namespace engine {
namespace {
std::vector<Vector2> Shifted(const std::vector<Vector2>& points, Vector2 offset) {
  std::vector<Vector2> out(points);
  for (Vector2& p : out) p += offset;
  return out;
}
}  // namespace

EdgeCollider2D::EdgeCollider2D() {
  detail::PhysicsWorld::Get();
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void EdgeCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  if (points_.size() >= 2)
    out.push_back({ColliderShape2D::Kind::Edges, Shifted(points_, offset()), edgeRadius_});
}

}  // namespace engine
