/*
 * Scans one edge row of the tile map and joins the columns where neither a tile nor a kill box
 * would stop a runner into inclusive runs.
 */
#include "tools/levelcheck/src/KillFloorCheck.h"

#include <algorithm>
#include <cmath>

namespace levelcheck {

std::vector<KillFloorCheck::Gap> KillFloorCheck::OpenColumns(
    const engine::TiledMap& map, const std::vector<const engine::TiledLayer*>& ground, Edge edge, float fromX,
    float toX, const std::vector<KillBox>& killers) {
  std::vector<Gap> gaps;
  if (map.height <= 0) return gaps;
  // Tile rows count down from the top, while world y counts up from the bottom.
  const int row = edge == Edge::Bottom ? map.height - 1 : 0;
  // A column counts when its centre, c + 0.5, lies in the range: fromX 2.6 starts at column 3, toX
  // 10.4 ends at column 9. A reversed range gives no columns.
  const int first = std::max(0, static_cast<int>(std::ceil(fromX - 0.5f)));
  const int last = std::min(map.width - 1, static_cast<int>(std::floor(toX - 0.5f)));
  for (int c = first; c <= last; ++c) {
    bool solid = false;
    for (const engine::TiledLayer* layer : ground) solid |= !layer->At(c, row).Empty();
    if (solid) continue;
    const float x = c + 0.5f;
    // The box must reach into the edge row itself, or a runner falls past it.
    bool covered = std::any_of(killers.begin(), killers.end(), [&](const KillBox& k) {
      if (x < k.left || x > k.right) return false;
      return edge == Edge::Bottom ? k.bottom <= 1.0f : k.top >= map.height - 1.0f;
    });
    if (covered) continue;
    if (!gaps.empty() && gaps.back().last == c - 1)
      gaps.back().last = c;
    else
      gaps.push_back({c, c});
  }
  return gaps;
}

}  // namespace levelcheck
