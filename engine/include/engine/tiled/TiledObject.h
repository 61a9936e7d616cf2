#pragma once
// One object of an object layer, in Tiled's pixel coordinates (y down). Convert
// positions with TiledMap's helpers.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tiled/TileId.h"
#include "engine/tiled/TiledProperties.h"

namespace engine {

enum class TiledObjectShape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile, Text };

struct TiledObject {
  int id = 0;
  std::string name;
  std::string type;  // the object's class: the level loader picks the template by it
  TiledObjectShape shape = TiledObjectShape::Rectangle;
  // The origin: top-left corner for rectangles, ellipses, texts and polygons,
  // bottom-left corner for tile objects; Tiled rotates around it.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float rotation = 0;  // degrees, clockwise on screen
  bool visible = true;
  TileId tile;                  // tile objects only, flags kept
  std::vector<Vector2> points;  // polygons and polylines: pixels relative to the origin, y down
  TiledProperties properties;
};

}  // namespace engine
