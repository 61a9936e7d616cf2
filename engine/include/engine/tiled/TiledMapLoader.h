#pragma once
// Reads Tiled JSON maps (.tmj) and their external tilesets (.tsj).
//
// Accepted: orthogonal, fixed-size (not infinite) maps; tile layers with data as a
// plain array of ids or as uncompressed base64; object layers; embedded and
// external tilesets; properties of type bool, int, float, string, color, file and
// object. Anything else is refused with a message naming the file and the JSON path
// of the offending value (for example "Levels/Hell/1.tmj: /layers/2/data/17: ..."),
// never with a crash or a half-filled map.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledMap.h"

namespace engine {

struct TiledLoadResult {
  std::optional<TiledMap> map;
  std::string error;  // empty on success
  explicit operator bool() const { return map.has_value(); }
};

class TiledMapLoader {
 public:
  // Reads a whole file given its path; nullopt when it cannot be read.
  using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

  // Loads a map from disk. External tilesets are read only from inside the map's
  // folder (symbolic links that lead out of it are refused too).
  static TiledLoadResult Load(const std::string& path);
  // Parses map text. `path` names the map in messages and gives the folder that
  // external tilesets are resolved in; `readFile` reads them (without one, a map
  // with an external tileset is refused).
  static TiledLoadResult Parse(std::string_view json, const std::string& path,
                               const FileReader& readFile = {});

  // The path of `source`, a relative path written in a map, inside `folder`; nullopt
  // when it is empty, absolute, uses backslashes or control characters, or has a
  // ".." component, since a map must never make us read outside its own folder.
  static std::optional<std::string> ResolveInside(const std::string& folder, const std::string& source);
};

}  // namespace engine
