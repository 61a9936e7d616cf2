#pragma once

namespace Tarnwick::UI {

// Where the text block sits in its box and how its lines align.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};

}  // namespace Tarnwick::UI
