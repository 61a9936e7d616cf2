#pragma once
// Finds the columns a runner could fall out of the map through: no Ground tile in the
// map's edge row (the bottom one, or the top one for a runner whose gravity is reversed)
// and no Killer box reaching that edge over the column.
#include <vector>

#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledMap.h"

namespace levelcheck {

// A Killer's box in map-local world units (y up from the map's bottom edge).
struct KillBox {
  float left = 0, right = 0, bottom = 0, top = 0;
};

class KillFloorCheck {
 public:
  enum class Edge { Bottom, Top };
  struct Gap {
    int first = 0;  // columns, inclusive
    int last = 0;
  };
  // Runs of uncovered columns whose centre lies in [fromX, toX].
  static std::vector<Gap> OpenColumns(const engine::TiledMap& map,
                                      const std::vector<const engine::TiledLayer*>& ground, Edge edge,
                                      float fromX, float toX, const std::vector<KillBox>& killers);
};

}  // namespace levelcheck
