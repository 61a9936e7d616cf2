#pragma once
// A tile layer or an object layer of a map, in the map's drawing order.
#include <string>
#include <vector>

#include "engine/tiled/TileId.h"
#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledProperties.h"

namespace engine {

enum class TiledLayerType { Tile, Object };

struct TiledLayer {
  TiledLayerType type = TiledLayerType::Tile;
  int id = 0;
  std::string name;
  bool visible = true;
  float opacity = 1;
  // Pixels, y down. CollisionOutlines applies it; TiledMap's object helpers don't, so
  // add PixelDeltaToWorld({offsetX, offsetY}) to objects of an offset layer.
  float offsetX = 0;
  float offsetY = 0;
  // The level loader reads "collision" (bool) and "z" (float) here.
  TiledProperties properties;

  // Tile layers: width x height cells, row-major, row 0 at the top as Tiled draws it.
  int width = 0;
  int height = 0;
  std::vector<TileId> tiles;
  // Object layers.
  std::vector<TiledObject> objects;

  TileId At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return {};
    return tiles[static_cast<size_t>(row) * width + column];
  }
};

}  // namespace engine
