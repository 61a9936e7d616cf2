/*
 * Turns its points into one Edges shape moved by the collider's offset; fewer than two points
 * yield no shape, and a negative edge radius is raised to zero.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

#include "PhysicsWorld.h"

namespace engine {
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
    out.push_back({ColliderShape2D::Kind::Edges, detail::Shifted(points_, offset()), edgeRadius_});
}

}  // namespace engine
