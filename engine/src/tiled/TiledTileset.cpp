/*
 * Finds a tile's record by binary search, so tiles must be sorted by ascending id; an absent id
 * gives nullptr.
 */
#include "engine/tiled/TiledTileset.h"

#include <algorithm>

namespace engine {

const TiledTileInfo* TiledTileset::FindTile(int localId) const {
  auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                             [](const TiledTileInfo& t, int id) { return t.id < id; });
  return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

}  // namespace engine
