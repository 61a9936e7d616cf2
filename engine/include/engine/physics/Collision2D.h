#pragma once
// What the contact hooks receive. The pointers are valid for the duration of the
// callback only: keep handles, never the pointers.
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the incoming collider towards this one
  float separation = 0;
  Collider2D* collider = nullptr;       // the incoming collider
  Collider2D* otherCollider = nullptr;  // the collider on the receiving object
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  Vector2 relativeVelocity;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the incoming collider
  Collider2D* otherCollider = nullptr;  // the collider on the receiving object
  Rigidbody2D* rigidbody = nullptr;     // the incoming collider's body, if any
  Rigidbody2D* otherRigidbody = nullptr;
  // Touching points at the time of the event; none on exit.
  std::vector<ContactPoint2D> contacts;
  // The incoming body's velocity relative to the receiving one.
  Vector2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

}  // namespace engine
