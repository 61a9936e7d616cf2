#pragma once
// 3D ray queries over the box colliders of the loaded scenes.
#include "engine/Camera.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  // The box collider for templates. Idempotent.
  static void RegisterComponents();
  // The nearest hit along the ray within maxDistance, over every enabled box collider on an
  // active object whose layer is in layerMask (triggers included). A ray that starts inside
  // a box hits it at distance 0.
  static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
};

}  // namespace engine
