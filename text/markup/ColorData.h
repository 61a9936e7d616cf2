#pragma once
#include <string>

#include "engine/Math.h"

namespace Tarnwick::UI {

// A named colour of the text configuration, used by the colour tag.
struct ColorData {
  engine::Color Color{1, 1, 1, 1};
  std::string Name = "Color";
};

}  // namespace Tarnwick::UI
