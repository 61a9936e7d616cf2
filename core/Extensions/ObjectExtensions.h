/*
 * Gives game objects and components the same chainable placement setters that transforms have.
 * Each placement call fetches the transform, hands the work to TransformExtensions and returns the
 * pointer it was given, so a chain stays on the object or component it began with. Parent changes
 * go straight to the transform, and layer changes walk the whole subtree. Nothing is stored
 * between calls, so the order within a chain matters only where one call changes what a later one
 * reads, such as a parent change before a world position.
 */
#pragma once
// The placement setters on an object (acting on its transform), layers and reparenting.
#include "core/Extensions/TransformExtensions.h"

namespace Tarnwick::Extensions::Engine {

// Stateless setters for objects. They use g without a null check, so the caller must pass a live
// object.
class ObjectExtensions {
 public:
  using G = engine::GameObject;
  using V3 = engine::Vector3;
  using TE = TransformExtensions;

  // The world position is set here; the SetLocalPosition family below works relative to the
  // parent. After a change of parent the two can differ for the same numbers.
  static G* SetPosition(G* g, V3 p) {
    TE::SetPosition(g->transform(), p);
    return g;
  }
  // Sets all three components, so unlike the single-axis forms it does not depend on where the
  // object was.
  static G* SetPosition(G* g, float x, float y, float z) {
    TE::SetPosition(g->transform(), x, y, z);
    return g;
  }
  // Reads the current world position first: an object at (1, 2, 3) given 5 ends at (5, 2, 3).
  static G* SetPositionX(G* g, float v) {
    TE::SetPositionX(g->transform(), v);
    return g;
  }
  static G* SetPositionY(G* g, float v) {
    TE::SetPositionY(g->transform(), v);
    return g;
  }
  static G* SetPositionZ(G* g, float v) {
    TE::SetPositionZ(g->transform(), v);
    return g;
  }
  // The arguments follow the letters in the name: a is x and b is y here, a is x and b is z in
  // SetPositionXZ, and a is y and b is z in SetPositionYZ.
  static G* SetPositionXY(G* g, float a, float b) {
    TE::SetPositionXY(g->transform(), a, b);
    return g;
  }
  static G* SetPositionXZ(G* g, float a, float b) {
    TE::SetPositionXZ(g->transform(), a, b);
    return g;
  }
  static G* SetPositionYZ(G* g, float a, float b) {
    TE::SetPositionYZ(g->transform(), a, b);
    return g;
  }
  // Local placement is what ChangeParent carries over to the new parent, so values set here before
  // that call still hold after it.
  static G* SetLocalPosition(G* g, V3 p) {
    TE::SetLocalPosition(g->transform(), p);
    return g;
  }
  static G* SetLocalPosition(G* g, float x, float y, float z) {
    TE::SetLocalPosition(g->transform(), x, y, z);
    return g;
  }
  // The y and z kept are the local ones, not those of the world position.
  static G* SetLocalPositionX(G* g, float v) {
    TE::SetLocalPositionX(g->transform(), v);
    return g;
  }
  static G* SetLocalPositionY(G* g, float v) {
    TE::SetLocalPositionY(g->transform(), v);
    return g;
  }
  static G* SetLocalPositionZ(G* g, float v) {
    TE::SetLocalPositionZ(g->transform(), v);
    return g;
  }
  // Both axes go in with one write to the transform, where chaining the X and Y forms would make
  // two.
  static G* SetLocalPositionXY(G* g, float a, float b) {
    TE::SetLocalPositionXY(g->transform(), a, b);
    return g;
  }
  static G* SetLocalPositionXZ(G* g, float a, float b) {
    TE::SetLocalPositionXZ(g->transform(), a, b);
    return g;
  }
  static G* SetLocalPositionYZ(G* g, float a, float b) {
    TE::SetLocalPositionYZ(g->transform(), a, b);
    return g;
  }
  // Scale has only local setters. The value replaces the old scale and does not multiply it:
  // setting 2 twice leaves 2, not 4.
  static G* SetLocalScale(G* g, V3 s) {
    TE::SetLocalScale(g->transform(), s);
    return g;
  }
  static G* SetLocalScale(G* g, float x, float y, float z) {
    TE::SetLocalScale(g->transform(), x, y, z);
    return g;
  }
  // Changes one axis only, so a uniform scale becomes uneven: (1, 1, 1) given 2 ends at (2, 1, 1).
  static G* SetLocalScaleX(G* g, float v) {
    TE::SetLocalScaleX(g->transform(), v);
    return g;
  }
  static G* SetLocalScaleY(G* g, float v) {
    TE::SetLocalScaleY(g->transform(), v);
    return g;
  }
  static G* SetLocalScaleZ(G* g, float v) {
    TE::SetLocalScaleZ(g->transform(), v);
    return g;
  }
  static G* SetLocalScaleXY(G* g, float a, float b) {
    TE::SetLocalScaleXY(g->transform(), a, b);
    return g;
  }
  static G* SetLocalScaleXZ(G* g, float a, float b) {
    TE::SetLocalScaleXZ(g->transform(), a, b);
    return g;
  }
  static G* SetLocalScaleYZ(G* g, float a, float b) {
    TE::SetLocalScaleYZ(g->transform(), a, b);
    return g;
  }
  // Takes a finished quaternion; the overloads below take Euler angles instead.
  static G* SetLocalRotation(G* g, engine::Quaternion q) {
    TE::SetLocalRotation(g->transform(), q);
    return g;
  }
  // A vector selects this overload, and its x, y and z are Euler angles for the transform to
  // convert.
  static G* SetLocalRotation(G* g, V3 e) {
    TE::SetLocalRotation(g->transform(), e);
    return g;
  }
  static G* SetLocalRotation(G* g, float x, float y, float z) {
    TE::SetLocalRotation(g->transform(), x, y, z);
    return g;
  }
  // Replaces one Euler angle and keeps the other two as the transform reports them. It sets the
  // angle and does not turn by it, so repeating the call adds nothing.
  static G* SetLocalRotationX(G* g, float v) {
    TE::SetLocalRotationX(g->transform(), v);
    return g;
  }
  static G* SetLocalRotationY(G* g, float v) {
    TE::SetLocalRotationY(g->transform(), v);
    return g;
  }
  static G* SetLocalRotationZ(G* g, float v) {
    TE::SetLocalRotationZ(g->transform(), v);
    return g;
  }

  // Reaches the children too, whatever layers they had; to change a single object, call the
  // object's own SetLayer.
  static G* SetLayer(G* g, int layer) {
    SetLayerRecursive(g, layer);
    return g;
  }
  // Depth first: the object, then each child's subtree in order.
  static void SetLayerRecursive(G* g, int layer);
  // Passes true to the transform's SetParent, where ChangeParent passes false and then restores
  // the local placement. It leaves the layers alone, which ChangeParent does not. A null parent
  // makes this the same as RemoveParent.
  static G* SetParent(G* g, engine::Transform* parent) {
    g->transform()->SetParent(parent, true);
    return g;
  }
  // Detaches by setting a null parent, with the same flag as SetParent above.
  static G* RemoveParent(G* g) {
    g->transform()->SetParent(nullptr, true);
    return g;
  }
  // Reparents keeping the local placement it had, and puts the subtree back on the object's own layer.
  static G* ChangeParent(G* g, engine::Transform* newParent);
};

// The same setters for components. Each is a template on the component's own type, so a chain
// returns that type and not a base pointer. They move the transform of the object, so the other
// components on it move too. There are no rotation or layer setters here.
class BehaviourExtensions {
 public:
  using B = engine::Component;
  using V3 = engine::Vector3;
  using TE = TransformExtensions;

  // C is deduced from the argument and needs only a transform() that TransformExtensions accepts.
  template <typename C>
  static C* SetPosition(C* c, V3 p) {
    TE::SetPosition(c->transform(), p);
    return c;
  }
  template <typename C>
  static C* SetPosition(C* c, float x, float y, float z) {
    TE::SetPosition(c->transform(), x, y, z);
    return c;
  }
  // Like the object form, it reads the current world position and replaces one component.
  template <typename C>
  static C* SetPositionX(C* c, float v) {
    TE::SetPositionX(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetPositionY(C* c, float v) {
    TE::SetPositionY(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetPositionZ(C* c, float v) {
    TE::SetPositionZ(c->transform(), v);
    return c;
  }
  // In the two-axis forms a and b follow the order of the letters in the name.
  template <typename C>
  static C* SetPositionXY(C* c, float a, float b) {
    TE::SetPositionXY(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetPositionXZ(C* c, float a, float b) {
    TE::SetPositionXZ(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetPositionYZ(C* c, float a, float b) {
    TE::SetPositionYZ(c->transform(), a, b);
    return c;
  }
  // Relative to the parent, so the same numbers give another world position under another parent.
  template <typename C>
  static C* SetLocalPosition(C* c, V3 p) {
    TE::SetLocalPosition(c->transform(), p);
    return c;
  }
  template <typename C>
  static C* SetLocalPosition(C* c, float x, float y, float z) {
    TE::SetLocalPosition(c->transform(), x, y, z);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionX(C* c, float v) {
    TE::SetLocalPositionX(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionY(C* c, float v) {
    TE::SetLocalPositionY(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionZ(C* c, float v) {
    TE::SetLocalPositionZ(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionXY(C* c, float a, float b) {
    TE::SetLocalPositionXY(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionXZ(C* c, float a, float b) {
    TE::SetLocalPositionXZ(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetLocalPositionYZ(C* c, float a, float b) {
    TE::SetLocalPositionYZ(c->transform(), a, b);
    return c;
  }
  // Replaces the local scale of the whole object, not of this component alone.
  template <typename C>
  static C* SetLocalScale(C* c, V3 s) {
    TE::SetLocalScale(c->transform(), s);
    return c;
  }
  template <typename C>
  static C* SetLocalScale(C* c, float x, float y, float z) {
    TE::SetLocalScale(c->transform(), x, y, z);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleX(C* c, float v) {
    TE::SetLocalScaleX(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleY(C* c, float v) {
    TE::SetLocalScaleY(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleZ(C* c, float v) {
    TE::SetLocalScaleZ(c->transform(), v);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleXY(C* c, float a, float b) {
    TE::SetLocalScaleXY(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleXZ(C* c, float a, float b) {
    TE::SetLocalScaleXZ(c->transform(), a, b);
    return c;
  }
  template <typename C>
  static C* SetLocalScaleYZ(C* c, float a, float b) {
    TE::SetLocalScaleYZ(c->transform(), a, b);
    return c;
  }
  // Reparents the component's object, with all its other components, and keeps the layers as they
  // are.
  template <typename C>
  static C* SetParent(C* c, engine::Transform* parent) {
    c->transform()->SetParent(parent, true);
    return c;
  }
  // Detaches the object itself; the component stays on it.
  template <typename C>
  static C* RemoveParent(C* c) {
    c->transform()->SetParent(nullptr, true);
    return c;
  }
};

}  // namespace Tarnwick::Extensions::Engine
