#pragma once
// The base of the 2D colliders; the physics module gives it its shapes and body.
#include "engine/Component.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
};

}  // namespace engine
