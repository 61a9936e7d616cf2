/*
 * Finds layers, tilesets and tiles of a map, and converts Tiled's pixels, with y down from the
 * top, to world units, where a cell is 1 x 1 and y goes up from the map's bottom edge. Tile lookup
 * needs the tilesets sorted by firstGid. Object points are rotated in pixels first and converted
 * afterwards, because the two axes may scale differently.
 */
#include "engine/tiled/TiledMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
  for (const auto& layer : layers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

const TiledTileset* TiledMap::FindTileset(uint32_t gid) const {
  if (gid == 0) return nullptr;
  // The last tileset starting at or before gid is the only candidate.
  auto it = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                             [](uint32_t g, const TiledTileset& t) { return g < t.firstGid; });
  // With tilesets starting at 1 and 101, id 50 picks the first; Contains then rejects an id that
  // lies in a gap after its last tile.
  if (it == tilesets.begin()) return nullptr;
  --it;
  return it->Contains(gid) ? &*it : nullptr;
}

const TiledTileInfo* TiledMap::FindTile(TileId tile) const {
  const TiledTileset* tileset = FindTileset(tile.gid);
  return tileset != nullptr ? tileset->FindTile(static_cast<int>(tile.gid - tileset->firstGid)) : nullptr;
}

// With 16-pixel tiles and a map 10 rows high, pixel (32, 16) becomes (2, 9).
Vector2 TiledMap::PixelToWorld(Vector2 pixel) const {
  return {pixel.x / static_cast<float>(tileWidth),
          (static_cast<float>(height) * static_cast<float>(tileHeight) - pixel.y) /
              static_cast<float>(tileHeight)};
}

// A difference has no origin, so y only changes sign and the map height stays out.
Vector2 TiledMap::PixelDeltaToWorld(Vector2 delta) const {
  return {delta.x / static_cast<float>(tileWidth), -delta.y / static_cast<float>(tileHeight)};
}

Vector2 TiledMap::ObjectPointToWorld(const TiledObject& object, Vector2 local) const {
  Vector2 offset = local;
  if (object.rotation != 0) {
    // Clockwise on screen is the plain rotation formula in y-down pixels.
    float r = object.rotation * kDeg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    offset = {local.x * c - local.y * s, local.x * s + local.y * c};
  }
  return PixelToWorld({object.x + offset.x, object.y + offset.y});
}

Vector2 TiledMap::ObjectCenter(const TiledObject& object) const {
  switch (object.shape) {
    case TiledObjectShape::Rectangle:
    case TiledObjectShape::Ellipse:
    case TiledObjectShape::Text:
      return ObjectPointToWorld(object, {object.width / 2, object.height / 2});
    case TiledObjectShape::Tile:
      // Tile objects hang from their bottom-left corner.
      return ObjectPointToWorld(object, {object.width / 2, -object.height / 2});
    case TiledObjectShape::Point:
    case TiledObjectShape::Polygon:
    case TiledObjectShape::Polyline:
      break;
  }
  // Points, polygons and polylines give the object's own position, not the middle of their points.
  return ObjectPointToWorld(object, {0, 0});
}

Vector2 TiledMap::ObjectSize(const TiledObject& object) const {
  return {std::fabs(object.width) / static_cast<float>(tileWidth),
          std::fabs(object.height) / static_cast<float>(tileHeight)};
}

// Row 0 is the top one: in a map 10 rows high, cell (0, 0) has its center at (0.5, 9.5).
Vector2 TiledMap::CellCenter(int column, int row) const {
  return {static_cast<float>(column) + 0.5f, static_cast<float>(height - row) - 0.5f};
}

}  // namespace engine
