#pragma once
// Merged collision outlines of a tile layer: one closed loop per boundary of each
// 4-connected region of solid cells, so the game builds one Box2D chain per loop.
// One box per tile would leave seams that a runner snags on.
//
// Loops are in map-local world units (one tile is one unit, y up, origin at the
// map's bottom-left corner; see TiledMap.h). Outer boundaries run counter-clockwise
// and holes clockwise, so solid ground is always on the left of travel. Only
// corners are kept: points on a straight run are dropped. Where cells touch only at
// a corner the outlines are cut there: loops may share that corner point, but no
// loop crosses another or passes the same point twice. Each loop starts at its
// lowest point (leftmost among equals), and loops are ordered by that start point,
// bottom row first, then left to right (an outline before a hole on a tie).
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledMap.h"

namespace engine {

struct OutlineLoop {
  std::vector<Vector2> points;  // closed: the last point joins the first
  bool hole = false;            // true for a clockwise loop around empty cells
  bool operator==(const OutlineLoop&) const = default;
};

class CollisionOutlines {
 public:
  // A width x height grid whose cell (column, row) is solid when isSolid says so;
  // row 0 is the top row, as Tiled stores it.
  static std::vector<OutlineLoop> Build(int width, int height,
                                        const std::function<bool(int column, int row)>& isSolid);
  // Every non-empty cell of a tile layer is solid. The layer's pixel offset is
  // applied, so the loops line up with the drawn tiles.
  static std::vector<OutlineLoop> Build(const TiledMap& map, const TiledLayer& layer);
};

}  // namespace engine
