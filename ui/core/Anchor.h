#pragma once

namespace Tarnwick {

// Nine points of a rectangle.
enum class Anchor {
  LowerLeft = 0,
  LowerCenter = 1,
  LowerRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  UpperLeft = 6,
  UpperCenter = 7,
  UpperRight = 8
};

void RegisterAnchorNames();

}  // namespace Tarnwick
