/*
 * Describes a box as one four-corner polygon centred on the collider's offset and carrying the
 * edge radius; both setters report through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "PhysicsWorld.h"

namespace engine {

BoxCollider2D::BoxCollider2D() {
  detail::PhysicsWorld::Get();
}

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  // A negative size gives the same box as a positive one: (-2, 4) yields half extents 1 and 2.
  float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
  Vector2 o = offset();
  out.push_back({ColliderShape2D::Kind::Polygon,
                 {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}},
                 edgeRadius_});
}

}  // namespace engine
