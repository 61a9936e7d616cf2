/*
 * Sets position, scale and rotation on a transform, whole or by axis. The by-axis forms read the
 * current value, overwrite the named components and pass the result to the whole-value overload,
 * which makes the one write to the transform. The object and component setters elsewhere forward
 * to these, so a change here reaches them as well. Layers are the exception: that call goes the
 * other way, to the object helpers.
 */
#pragma once
// Placement setters on a transform: each replaces the named components and keeps the
// rest, and returns the transform so calls chain.
#include <string>

#include "engine/GameObject.h"

namespace Tarnwick::Extensions::Engine {

// Stateless. The transform is used without a null check, so it must be live.
class TransformExtensions {
 public:
  using T = engine::Transform;
  using V3 = engine::Vector3;

  // The overload the other world-position setters end in.
  static T* SetPosition(T* t, V3 p) {
    t->SetPosition(p);
    return t;
  }
  static T* SetPosition(T* t, float x, float y, float z) { return SetPosition(t, V3{x, y, z}); }
  // Works on a copy and writes it back: (1, 2, 3) given x = 5 becomes (5, 2, 3). The world axes
  // count here, so under a rotated parent the local position may change on several axes.
  static T* SetPositionX(T* t, float x) {
    V3 p = t->position();
    p.x = x;
    return SetPosition(t, p);
  }
  static T* SetPositionY(T* t, float y) {
    V3 p = t->position();
    p.y = y;
    return SetPosition(t, p);
  }
  static T* SetPositionZ(T* t, float z) {
    V3 p = t->position();
    p.z = z;
    return SetPosition(t, p);
  }
  // One read and one write for both axes, so no half-moved position is set in between.
  static T* SetPositionXY(T* t, float x, float y) {
    V3 p = t->position();
    p.x = x;
    p.y = y;
    return SetPosition(t, p);
  }
  static T* SetPositionXZ(T* t, float x, float z) {
    V3 p = t->position();
    p.x = x;
    p.z = z;
    return SetPosition(t, p);
  }
  static T* SetPositionYZ(T* t, float y, float z) {
    V3 p = t->position();
    p.y = y;
    p.z = z;
    return SetPosition(t, p);
  }

  // The local setters end here, with values relative to the parent.
  static T* SetLocalPosition(T* t, V3 p) {
    t->SetLocalPosition(p);
    return t;
  }
  static T* SetLocalPosition(T* t, float x, float y, float z) { return SetLocalPosition(t, V3{x, y, z}); }
  // Must read localPosition(), not position(): mixing the two would put world y and z into a local
  // value.
  static T* SetLocalPositionX(T* t, float x) {
    V3 p = t->localPosition();
    p.x = x;
    return SetLocalPosition(t, p);
  }
  static T* SetLocalPositionY(T* t, float y) {
    V3 p = t->localPosition();
    p.y = y;
    return SetLocalPosition(t, p);
  }
  static T* SetLocalPositionZ(T* t, float z) {
    V3 p = t->localPosition();
    p.z = z;
    return SetLocalPosition(t, p);
  }
  static T* SetLocalPositionXY(T* t, float x, float y) {
    V3 p = t->localPosition();
    p.x = x;
    p.y = y;
    return SetLocalPosition(t, p);
  }
  static T* SetLocalPositionXZ(T* t, float x, float z) {
    V3 p = t->localPosition();
    p.x = x;
    p.z = z;
    return SetLocalPosition(t, p);
  }
  static T* SetLocalPositionYZ(T* t, float y, float z) {
    V3 p = t->localPosition();
    p.y = y;
    p.z = z;
    return SetLocalPosition(t, p);
  }

  // Replaces the scale and does not multiply by the old one.
  static T* SetLocalScale(T* t, V3 s) {
    t->SetLocalScale(s);
    return t;
  }
  static T* SetLocalScale(T* t, float x, float y, float z) { return SetLocalScale(t, V3{x, y, z}); }
  // From (2, 2, 2), x = 3 gives (3, 2, 2).
  static T* SetLocalScaleX(T* t, float x) {
    V3 s = t->localScale();
    s.x = x;
    return SetLocalScale(t, s);
  }
  static T* SetLocalScaleY(T* t, float y) {
    V3 s = t->localScale();
    s.y = y;
    return SetLocalScale(t, s);
  }
  static T* SetLocalScaleZ(T* t, float z) {
    V3 s = t->localScale();
    s.z = z;
    return SetLocalScale(t, s);
  }
  static T* SetLocalScaleXY(T* t, float x, float y) {
    V3 s = t->localScale();
    s.x = x;
    s.y = y;
    return SetLocalScale(t, s);
  }
  static T* SetLocalScaleXZ(T* t, float x, float z) {
    V3 s = t->localScale();
    s.x = x;
    s.z = z;
    return SetLocalScale(t, s);
  }
  static T* SetLocalScaleYZ(T* t, float y, float z) {
    V3 s = t->localScale();
    s.y = y;
    s.z = z;
    return SetLocalScale(t, s);
  }

  // The only rotation setter that bypasses Euler angles.
  static T* SetLocalRotation(T* t, engine::Quaternion q) {
    t->SetLocalRotation(q);
    return t;
  }
  // The remaining rotation overloads end here and leave the conversion to the transform.
  static T* SetLocalRotation(T* t, V3 euler) {
    t->SetLocalEulerAngles(euler);
    return t;
  }
  static T* SetLocalRotation(T* t, float x, float y, float z) { return SetLocalRotation(t, V3{x, y, z}); }
  // The y and z angles written back are those localEulerAngles() reports, so the result depends on
  // the form in which it gives them.
  static T* SetLocalRotationX(T* t, float x) {
    V3 e = t->localEulerAngles();
    e.x = x;
    return SetLocalRotation(t, e);
  }
  static T* SetLocalRotationY(T* t, float y) {
    V3 e = t->localEulerAngles();
    e.y = y;
    return SetLocalRotation(t, e);
  }
  static T* SetLocalRotationZ(T* t, float z) {
    V3 e = t->localEulerAngles();
    e.z = z;
    return SetLocalRotation(t, e);
  }

  // Applies to the whole subtree, not just this transform's object.
  static T* SetLayer(T* t, int layer);
  // Passes true as the second argument, unlike ObjectExtensions::ChangeParent; a null parent has
  // the effect of RemoveParent.
  static T* SetNewParent(T* t, T* parent) {
    t->SetParent(parent, true);
    return t;
  }
  static T* RemoveParent(T* t) {
    t->SetParent(nullptr, true);
    return t;
  }
};

}  // namespace Tarnwick::Extensions::Engine
