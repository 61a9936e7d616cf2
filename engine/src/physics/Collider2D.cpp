/*
 * Holds settings common to the 2D colliders and marks the collider dirty in the physics world when
 * they are set.
 */
#include "engine/Collider2D.h"

#include "PhysicsWorld.h"
#include "ShapeBuilder.h"

namespace engine {

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
  material_ = material;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  detail::PhysicsWorld::Get().MarkDirty(*this);
}

Bounds Collider2D::bounds() const {
  return detail::WorldBounds(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Null when the collider has no state, no body, or a body without a Rigidbody2D.
  return state_ && state_->body ? state_->body->rigidbody : nullptr;
}

}  // namespace engine
