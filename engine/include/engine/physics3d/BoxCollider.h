#pragma once
// A 3D box collider for ray queries (the UI hit-tests touches through its cameras with
// them). The box is axis-aligned in its node's frame: center and size are local units.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider : public Behaviour {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  bool isTrigger = false;

  const char* TypeName() const override { return "BoxCollider"; }
};

}  // namespace engine
