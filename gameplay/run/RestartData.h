#pragma once
// One checkpoint position of the loaded level, for the debug checkpoint list.
#include "engine/Math.h"

class RestartData {
 public:
  engine::Vector3 Position{};
};
