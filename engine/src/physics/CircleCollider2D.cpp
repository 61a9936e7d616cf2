/*
 * Describes a circle centred on the collider's offset; a negative radius is stored as given and
 * made positive in GetShapes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "PhysicsWorld.h"

namespace engine {

CircleCollider2D::CircleCollider2D() {
  detail::PhysicsWorld::Get();
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  out.push_back({ColliderShape2D::Kind::Circle, {offset()}, std::fabs(radius_)});
}

}  // namespace engine
