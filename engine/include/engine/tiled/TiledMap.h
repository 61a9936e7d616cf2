#pragma once
// A loaded Tiled map (orthogonal, fixed size) with its tilesets and layers.
//
// World units: one tile is one unit. Tiled's y runs down from the map's top edge,
// ours runs up, so the map-local world origin is the map's bottom-left corner:
//   world.x = pixel.x / tileWidth
//   world.y = (height * tileHeight - pixel.y) / tileHeight
// The level template places that origin in the scene; nothing here knows where.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperties.h"
#include "engine/tiled/TiledTileset.h"

namespace engine {

struct TiledMap {
  std::string path;  // the file it was loaded from, for messages
  int width = 0;     // in tiles
  int height = 0;
  int tileWidth = 0;  // in pixels
  int tileHeight = 0;
  TiledProperties properties;
  std::vector<TiledTileset> tilesets;  // sorted by firstGid, ranges never overlap
  std::vector<TiledLayer> layers;      // drawing order, bottom first

  // The first layer of that name, or null.
  const TiledLayer* FindLayer(std::string_view name) const;
  // The tileset holding gid (flags cleared), or null.
  const TiledTileset* FindTileset(uint32_t gid) const;
  // Class and properties of a tile, or null when it has none (or is empty).
  const TiledTileInfo* FindTile(TileId tile) const;

  // A point in map pixels to map-local world units (see the top of this file).
  Vector2 PixelToWorld(Vector2 pixel) const;
  // A size or offset in pixels to world units, y flipped (so +y down becomes -y).
  Vector2 PixelDeltaToWorld(Vector2 delta) const;
  // A point given relative to an object's origin (pixels, y down, as polygon points
  // are) to world units, with the object's rotation applied around its origin.
  Vector2 ObjectPointToWorld(const TiledObject& object, Vector2 local) const;
  // The middle of a rectangle, ellipse, text or tile object; the origin of a point,
  // polygon or polyline. Rotation is taken into account.
  Vector2 ObjectCenter(const TiledObject& object) const;
  // The object's size in world units (always positive).
  Vector2 ObjectSize(const TiledObject& object) const;
  // Rotation in degrees counter-clockwise, as our transforms take it.
  static float ObjectRotation(const TiledObject& object) {
    return object.rotation == 0 ? 0 : -object.rotation;
  }
  // The middle of a cell of a tile layer.
  Vector2 CellCenter(int column, int row) const;
};

}  // namespace engine
