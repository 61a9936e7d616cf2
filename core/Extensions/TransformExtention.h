/*
 * Static setters that change part of a transform and leave the rest as it was. The one-axis and XY
 * setters read the whole vector, replace the named components and write it back, in local space or
 * in world space. The position and parent setters use t without a null check, so callers must pass
 * a live transform.
 */
#pragma once
// The game's own transform helpers.
#include "engine/GameObject.h"

namespace Tarnwick::Extensions::EngineObjects {

class TransformExtention {
 public:
  using T = engine::Transform;
  using V3 = engine::Vector3;
  static void SetLocalPosition(T* t, V3 p) { t->SetLocalPosition(p); }
  static void SetLocalPositionX(T* t, float x) {
    V3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
  }
  static void SetLocalPositionY(T* t, float y) {
    V3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
  }
  static void SetLocalPositionZ(T* t, float z) {
    V3 p = t->localPosition();
    p.z = z;
    t->SetLocalPosition(p);
  }
  // Writes both axes in one go and keeps z: a local position of (1, 2, 3) with x = 5 and y = 6
  // becomes (5, 6, 3).
  static void SetLocalPositionXY(T* t, float x, float y) {
    V3 p = t->localPosition();
    p.x = x;
    p.y = y;
    t->SetLocalPosition(p);
  }
  static void SetPosition(T* t, V3 p) { t->SetPosition(p); }
  static void SetPositionX(T* t, float x) {
    V3 p = t->position();
    p.x = x;
    t->SetPosition(p);
  }
  static void SetPositionY(T* t, float y) {
    V3 p = t->position();
    p.y = y;
    t->SetPosition(p);
  }
  static void SetPositionZ(T* t, float z) {
    V3 p = t->position();
    p.z = z;
    t->SetPosition(p);
  }
  static void SetPositionXY(T* t, float x, float y) {
    V3 p = t->position();
    p.x = x;
    p.y = y;
    t->SetPosition(p);
  }
  static void SetParent(T* t, T* parent, V3 localPosition) {
    // The parent comes first, so that localPosition is measured from the new parent and replaces
    // whatever offset the move left.
    t->SetParent(parent);
    t->SetLocalPosition(localPosition);
  }
  static void SetParent(T* t, T* parent, V3 localPosition, V3 localScale) {
    SetParent(t, parent, localPosition);
    t->SetLocalScale(localScale);
  }
  // The first renderer and the first 2D collider of every object of the hierarchy.
  static void ActiveComponents(T* root, bool isActive);
  static void Show(T* root) { ActiveComponents(root, true); }
  static void Hide(T* root) { ActiveComponents(root, false); }
};

}  // namespace Tarnwick::Extensions::EngineObjects
