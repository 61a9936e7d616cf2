#pragma once
// A palette: source colours and, at the same index, the colours that replace them.
// A repaint snaps IN_colors to the texture's exact colours, so using a palette changes it.
#include <vector>

#include "engine/Math.h"

class TileMapColors {
 public:
  std::vector<engine::Color> IN_colors;
  std::vector<engine::Color> OUT_colors;
};
