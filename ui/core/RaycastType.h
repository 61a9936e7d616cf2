#pragma once

namespace Tarnwick::UI {

// How a UI camera hit-tests a screen point.
enum class RaycastType { Physics3D = 0, Physics2D = 1 };

}  // namespace Tarnwick::UI
