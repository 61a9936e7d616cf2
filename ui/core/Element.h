#pragma once
// The base of every UI piece: shorthands on its node and a cached bounding box, from
// which its size and edges come.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace Tarnwick::UI {

class Element : public engine::Behaviour {
 public:
  engine::Vector3 Position() const { return transform()->position(); }
  void SetPosition(engine::Vector3 p) { transform()->SetPosition(p); }
  engine::Vector2 Position2D() const;
  void SetPosition2D(engine::Vector2 p);
  engine::Vector3 LocalPosition() const { return transform()->localPosition(); }
  void SetLocalPosition(engine::Vector3 p) { transform()->SetLocalPosition(p); }
  engine::Vector2 LocalPosition2D() const;
  void SetLocalPosition2D(engine::Vector2 p);
  engine::Vector3 Rotation() const { return transform()->localEulerAngles(); }
  void SetRotation(engine::Vector3 euler) { transform()->SetLocalEulerAngles(euler); }
  engine::Vector3 Scale() const { return transform()->localScale(); }
  void SetScale(engine::Vector3 s) { transform()->SetLocalScale(s); }
  engine::Transform* Parent() const { return transform()->parent(); }
  // Keeps the world position.
  void SetParent(engine::Transform* parent) { transform()->SetParent(parent, true); }

  // The cached box, computed on first use; stays as it is until RecalculateBounds.
  virtual engine::Bounds Bounds();
  virtual engine::Vector2 Size();
  // Nothing in Element; list cells give it meaning.
  virtual void SetSize(engine::Vector2 size) { (void)size; }
  // Local position plus or minus half the world size: exact only under a unit-scale parent.
  virtual float MaxY();
  virtual float MinY();
  virtual float MaxX();
  virtual float MinX();
  float Width() { return Size().x; }
  float Height() { return Size().y; }

  // A box around the element's position and every renderer below it (inactive ones
  // included, particle systems left out).
  engine::Bounds RecalculateBounds();

  const char* TypeName() const override { return "Element"; }

 private:
  std::optional<engine::Bounds> _bounds;
};

}  // namespace Tarnwick::UI
