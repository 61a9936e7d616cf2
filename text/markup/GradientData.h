#pragma once
#include <string>

namespace Tarnwick::UI {

// A named gradient of the text configuration. Name is the name of its asset, which
// the colour tag matches. The colour keys themselves come with the engine's colour
// gradient type.
struct GradientData {
  enum class GradientDirection { Horizontal = 0, Vertical = 1 };

  std::string Name;
  GradientDirection Direction = GradientDirection::Horizontal;
  bool SmoothGradient = true;   // each vertex samples; false: one sample per character
  float GradientSpread = 0.1f;  // gradient positions per em
  float ScrollSpeed = 0.0f;     // added to every gradient position
};

}  // namespace Tarnwick::UI
