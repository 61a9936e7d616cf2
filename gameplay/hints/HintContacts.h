#pragma once
// What both hint kinds ask about the runner.
#include "engine/Component.h"
#include "engine/Transform.h"

class HintContacts {
 public:
  // A restart leaves a hint alone once the runner is placed past it; at its very x it
  // shows again.
  static bool IsBehindRunner(const engine::Transform* hint);

  // The runner's colliders already overlap the hint's trigger. The runner's body is
  // static until the run starts, so a runner placed inside a hint only "enters" it on
  // the first step of the run; that contact is the touch from before the start.
  static bool RunnerOverlaps(const engine::Component* hint);
};
