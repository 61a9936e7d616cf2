#pragma once
// How much a label draws: two pictures of one screen, with and without it, compared in
// the box around its place. A font without the glyphs leaves the box unchanged.
#include <cstdlib>
#include <vector>

#include "engine/Math.h"

namespace testing_support {

// Pixels that changed clearly (summed channel difference above 90) within halfW x halfH of
// (cx, cy) between two width x height pictures.
inline int InkAround(const std::vector<engine::Color32>& with, const std::vector<engine::Color32>& without,
                     int width, int height, int cx, int cy, int halfW, int halfH) {
  int changed = 0;
  for (int y = cy - halfH; y <= cy + halfH; ++y)
    for (int x = cx - halfW; x <= cx + halfW; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const auto& c = with[y * width + x];
      const auto& d = without[y * width + x];
      changed += std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) > 90;
    }
  return changed;
}

}  // namespace testing_support
