#pragma once
// Splits a simple polygon (either winding, concave allowed) into convex pieces of at
// most maxCorners corners: ear clipping, then merging neighbours while they stay convex.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::detail {

// The area of a closed path: positive when it winds anticlockwise.
float SignedArea(const std::vector<Vector2>& path);

// Empty (with error set) when the path has no area or crosses itself.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path, int maxCorners,
                                                  std::string& error);

}  // namespace engine::detail
