#pragma once
// The base of the 2D colliders. A collider describes its shapes in its own local
// space; the physics module turns them into Box2D fixtures on the nearest enabled
// Rigidbody2D above it, or on an implicit static body that follows its transform.
//
// The virtual hooks below are inline and reach the physics module through a small
// table it installs when it starts, so code that only names Collider2D (the core
// extension helpers) links without the physics library.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

// One shape in collider-local units (offset already applied).
struct ColliderShape2D {
  enum class Kind {
    Circle,   // points[0] is the centre
    Polygon,  // convex, at most 8 points
    Edges,    // an open polyline, solid on both sides
    Loop,     // a closed chain, solid on the left of travel
  };
  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;
  float radius = 0;  // circle radius, or the rounding of polygons and edges
};

namespace detail {
struct ColliderState;
struct Collider2DHooks {
  void (*enable)(Collider2D&);
  void (*disable)(Collider2D&);
  void (*destroyed)(Collider2D&);
  void (*release)(Collider2D&);
};
inline const Collider2DHooks* collider2DHooks = nullptr;
}  // namespace detail

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override {
    if (auto* h = detail::collider2DHooks) h->release(*this);
  }

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  PhysicsMaterial2D sharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicsMaterial2D material);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }

  // The exact world box around the shapes (not Box2D's fattened proxy), also while disabled.
  Bounds bounds() const;
  // The enabled Rigidbody2D this collider rides on; null on the implicit static body.
  Rigidbody2D* attachedRigidbody() const;

  // The shapes in collider-local space; derived colliders fill them in.
  virtual void GetShapes(std::vector<ColliderShape2D>& out) const { (void)out; }

  void OnEnable() override {
    if (auto* h = detail::collider2DHooks) h->enable(*this);
  }
  void OnDisable() override {
    if (auto* h = detail::collider2DHooks) h->disable(*this);
  }
  void OnDestroy() override {
    if (auto* h = detail::collider2DHooks) h->destroyed(*this);
  }

 protected:
  // Derived colliders call it after a change of their geometry.
  void ShapeChanged();

 private:
  friend class PhysicsAccess;
  bool isTrigger_ = false;
  Vector2 offset_{};
  PhysicsMaterial2D material_{};
  detail::ColliderState* state_ = nullptr;
};

}  // namespace engine
