#pragma once
// One tileset of a map, embedded in it or read from an external .tsj file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tiled/TiledProperties.h"

namespace engine {

// The class and properties of one tile, for the tiles that have any.
struct TiledTileInfo {
  int id = 0;         // local id inside the tileset
  std::string type;   // the tile's class ("type" in Tiled's JSON)
  std::string image;  // own image of an image-collection tile, else empty
  TiledProperties properties;
};

struct TiledTileset {
  uint32_t firstGid = 1;
  std::string name;
  // The external file as written in the map (relative to the map's folder), or
  // empty for a tileset embedded in the map. `image` is relative to that file.
  std::string source;
  int tileWidth = 0;
  int tileHeight = 0;
  int tileCount = 0;
  int columns = 0;
  std::string image;
  int imageWidth = 0;
  int imageHeight = 0;
  int margin = 0;
  int spacing = 0;
  TiledProperties properties;
  std::vector<TiledTileInfo> tiles;  // sorted by id

  // True when gid (flags cleared) is one of this tileset's tiles.
  bool Contains(uint32_t gid) const {
    return gid >= firstGid && gid - firstGid < static_cast<uint32_t>(tileCount);
  }
  // Class and properties of a local tile id, or null when the tile has none.
  const TiledTileInfo* FindTile(int localId) const;
};

}  // namespace engine
