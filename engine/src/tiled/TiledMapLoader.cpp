/*
 * Turns Tiled's JSON maps into a TiledMap, or into an error text that names the file and, where
 * known, the place in it. Load reads the map from disk and gives Parse a reader for external
 * tilesets that refuses files outside the map's folder. Parse runs MapParser and turns exceptions
 * into the result's error. MapParser reads the map's size, then its tilesets, then its layers,
 * because layers are checked against both. Features such as infinite maps, group layers and object
 * templates fail the load instead of being skipped.
 */
#include "engine/tiled/TiledMapLoader.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JsonNode.h"
#include "TiledParseHelpers.h"

namespace engine {

using nlohmann::json;
using tiled_detail::JsonNode;
using tiled_detail::ParseProperties;
using tiled_detail::TiledParseError;

namespace {

// Limits far above any level we ship, low enough that a broken file can't make us
// allocate without bound.
constexpr int kMaxMapSide = 1 << 16;
// Equals 4096 x 4096 cells. The side limit alone would let 65536 x 65536 through.
constexpr int64_t kMaxMapCells = int64_t{1} << 24;
constexpr int kMaxTileSize = 4096;
constexpr int64_t kMaxGid = ~TileId::kFlagMask;  // ids must leave the flag bits free

// Rethrows the library's error as a TiledParseError with the file name but no JSON pointer, since
// there is no document to point into yet.
json ParseJson(std::string_view text, const std::string& file) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // Strip the library's "[json.exception.parse_error.101] " prefix.
    std::string what = e.what();
    auto bracket = what.find("] ");
    throw TiledParseError(
        file + ": not valid JSON: " + (bracket != std::string::npos ? what.substr(bracket + 2) : what));
  }
}

// A file without a type is accepted; only a type that is present and different fails.
void ExpectType(const JsonNode& root, const char* expected) {
  if (root.Has("type")) {
    std::string type = root["type"].AsString();
    if (type != expected)
      root["type"].Fail(std::string("expected a ") + expected + " file, found type '" + type + "'");
  }
}

class MapParser {
 public:
  MapParser(const std::string& path, const TiledMapLoader::FileReader& readFile)
      : path_(path), folder_(std::filesystem::path(path).parent_path().string()), readFile_(readFile) {}

  TiledMap Parse(const json& document) {
    JsonNode root(document, path_);
    root.ExpectObject();
    ExpectType(root, "map");
    TiledMap map;
    map.path = path_;
    std::string orientation = root["orientation"].AsString();
    if (orientation != "orthogonal") {
      root["orientation"].Fail("only orthogonal maps are supported, found '" + orientation + "'");
    }
    if (root.Bool("infinite", false)) {
      root["infinite"].Fail("infinite maps are not supported: untick \"Infinite\" in the map's properties");
    }
    map.width = root["width"].AsInt(1, kMaxMapSide);
    map.height = root["height"].AsInt(1, kMaxMapSide);
    // Widened before the multiplication, because two sides of 65536 would overflow an int.
    if (int64_t{map.width} * map.height > kMaxMapCells) root["width"].Fail("the map is too large");
    map.tileWidth = root["tilewidth"].AsInt(1, kMaxTileSize);
    map.tileHeight = root["tileheight"].AsInt(1, kMaxTileSize);
    map.properties = ParseProperties(root);

    // A map without tilesets still parses if all its tile ids are empty. CheckTile searches
    // map.tilesets, so this has to come before the layers.
    if (root.Has("tilesets")) ParseTilesets(root["tilesets"], map);
    JsonNode layers = root["layers"];
    layers.ExpectArray();
    for (size_t i = 0; i < layers.Size(); ++i) map.layers.push_back(ParseLayer(layers.At(i), map));
    return map;
  }

 private:
  // Leaves map.tilesets sorted by firstGid, which the binary search in TiledMap::FindTileset
  // needs, and rejects overlapping id ranges. The sort moves indices rather than tilesets, so that
  // paths still matches the order in the file and an error points at the right entry.
  void ParseTilesets(const JsonNode& list, TiledMap& map) {
    list.ExpectArray();
    std::vector<std::string> paths;
    for (size_t i = 0; i < list.Size(); ++i) {
      map.tilesets.push_back(ParseTilesetRef(list.At(i)));
      paths.push_back(list.At(i).path());
    }
    std::vector<size_t> order(map.tilesets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return map.tilesets[a].firstGid < map.tilesets[b].firstGid; });
    for (size_t k = 1; k < order.size(); ++k) {
      const TiledTileset& before = map.tilesets[order[k - 1]];
      const TiledTileset& after = map.tilesets[order[k]];
      // A tileset with 100 tiles from id 1 uses 1 to 100, so the next may start at 101 but not at
      // 100. Gaps are allowed. Once sorted, comparing neighbors is enough to rule out every
      // overlap.
      if (int64_t{before.firstGid} + before.tileCount > after.firstGid) {
        throw TiledParseError(path_, paths[order[k]] + "/firstgid",
                              "tileset '" + after.name + "' starts at id " + std::to_string(after.firstGid) +
                                  ", inside the ids of tileset '" + before.name + "'");
      }
    }
    std::vector<TiledTileset> sorted;
    for (size_t i : order) sorted.push_back(std::move(map.tilesets[i]));
    map.tilesets = std::move(sorted);
  }

  // Without a source the entry itself describes the tileset. With one, the entry gives just the
  // first id and the rest is read from the other file.
  TiledTileset ParseTilesetRef(const JsonNode& node) {
    node.ExpectObject();
    auto firstGid = static_cast<uint32_t>(node["firstgid"].AsInt(1, kMaxGid));
    if (!node.Has("source")) {
      TiledTileset tileset = ParseTilesetBody(node);
      return Finish(std::move(tileset), firstGid, {}, node);
    }
    JsonNode sourceNode = node["source"];
    std::string source = sourceNode.AsString();
    // This judges the spelling of the path only. Links on disk are left to the reader, which is
    // where Load checks them.
    std::optional<std::string> resolved = TiledMapLoader::ResolveInside(folder_, source);
    if (!resolved) {
      sourceNode.Fail("the tileset path '" + source +
                      "' must be relative and stay inside the map's folder (no \"..\", no absolute path)");
    }
    // An empty reader counts as an unreadable file, so a caller that passes none can load maps
    // with embedded tilesets only.
    std::optional<std::string> text = readFile_ ? readFile_(*resolved) : std::nullopt;
    if (!text) {
      sourceNode.Fail("can't read the tileset file '" + *resolved +
                      "' (missing, unreadable, or a link that leads out of the map's folder)");
    }
    // Errors in here name the tileset file, and the catch adds which entry of which map asked for
    // it. The nodes point into document, so they must not be used after this block.
    try {
      json document = ParseJson(*text, *resolved);
      JsonNode root(document, *resolved);
      root.ExpectObject();
      ExpectType(root, "tileset");
      TiledTileset tileset = ParseTilesetBody(root);
      return Finish(std::move(tileset), firstGid, source, root);
    } catch (const TiledParseError& e) {
      throw TiledParseError(std::string(e.what()) + " (tileset of " + path_ + " " + node.path() + ")");
    }
  }

  static TiledTileset Finish(TiledTileset tileset, uint32_t firstGid, std::string source,
                             const JsonNode& node) {
    // The last id is firstGid + tileCount - 1, so ids from 1 with a count of 10 end at 10. The sum
    // is done in 64 bits so that it can't wrap before the comparison.
    if (int64_t{firstGid} + tileset.tileCount - 1 > kMaxGid) {
      node.Fail("the tileset's ids run into the flag bits of a tile id");
    }
    tileset.firstGid = firstGid;
    tileset.source = std::move(source);
    return tileset;
  }

  // Tile size and tile count are required. The image fields fall back to 0 or an empty string, as
  // tiles may name images of their own.
  static TiledTileset ParseTilesetBody(const JsonNode& node) {
    TiledTileset t;
    t.name = node.String("name");
    t.tileWidth = node["tilewidth"].AsInt(1, kMaxTileSize);
    t.tileHeight = node["tileheight"].AsInt(1, kMaxTileSize);
    t.tileCount = node["tilecount"].AsInt(0, kMaxGid);
    t.columns = node.Int("columns", 0, 0, INT_MAX);
    t.image = node.String("image");
    t.imageWidth = node.Int("imagewidth", 0, 0, INT_MAX);
    t.imageHeight = node.Int("imageheight", 0, 0, INT_MAX);
    t.margin = node.Int("margin", 0, 0, INT_MAX);
    t.spacing = node.Int("spacing", 0, 0, INT_MAX);
    t.properties = ParseProperties(node);
    if (node.Has("tiles")) {
      JsonNode tiles = node["tiles"];
      tiles.ExpectArray();
      for (size_t i = 0; i < tiles.Size(); ++i) {
        JsonNode tile = tiles.At(i);
        tile.ExpectObject();
        TiledTileInfo info;
        JsonNode id = tile["id"];
        info.id = id.AsInt(0, INT_MAX);
        // Ids here count from 0 within the tileset, so 64 tiles allow 0 to 63. Global ids appear
        // only once firstGid is added.
        if (info.id >= t.tileCount) {
          id.Fail("tile " + std::to_string(info.id) + " is outside the tileset's " +
                  std::to_string(t.tileCount) + " tiles");
        }
        // Tiled has used both keys for the same thing; "class" wins when both are there.
        info.type = tile.Has("class") ? tile.String("class") : tile.String("type");
        info.image = tile.String("image");
        info.properties = ParseProperties(tile);
        t.tiles.push_back(std::move(info));
      }
      // Stable, so entries that repeat an id stay in file order.
      std::stable_sort(t.tiles.begin(), t.tiles.end(),
                       [](const TiledTileInfo& a, const TiledTileInfo& b) { return a.id < b.id; });
    }
    return t;
  }

  static void ParseLayerCommon(const JsonNode& node, TiledLayer& layer) {
    layer.id = node.Int("id", 0, 0, INT_MAX);
    layer.name = node.String("name");
    layer.visible = node.Bool("visible", true);
    layer.opacity = node.Float("opacity", 1);
    layer.offsetX = node.Float("offsetx", 0);
    layer.offsetY = node.Float("offsety", 0);
    layer.properties = ParseProperties(node);
  }

  TiledLayer ParseLayer(const JsonNode& node, const TiledMap& map) {
    node.ExpectObject();
    std::string type = node["type"].AsString();
    TiledLayer layer;
    if (type == "tilelayer") {
      layer.type = TiledLayerType::Tile;
      ParseLayerCommon(node, layer);
      ParseTileData(node, map, layer);
    } else if (type == "objectgroup") {
      layer.type = TiledLayerType::Object;
      ParseLayerCommon(node, layer);
      // An object layer without this key is valid and simply stays empty.
      if (node.Has("objects")) {
        JsonNode objects = node["objects"];
        objects.ExpectArray();
        for (size_t i = 0; i < objects.Size(); ++i) layer.objects.push_back(ParseObject(objects.At(i), map));
      }
    } else if (type == "group" || type == "imagelayer") {
      node["type"].Fail("layer '" + node.String("name") + "' is a " + type +
                        ", which levels don't use: keep tile and object layers at the top level");
    } else {
      node["type"].Fail("unknown layer type '" + type + "'");
    }
    return layer;
  }

  // The empty tile passes without a lookup. The text in what names the cell, because with base64
  // data the node is the same for all cells of a layer.
  static void CheckTile(TileId tile, const TiledMap& map, const JsonNode& where, const std::string& what) {
    if (!tile.Empty() && map.FindTileset(tile.gid) == nullptr) {
      where.Fail(what + " uses tile id " + std::to_string(tile.gid) + ", which is in no tileset of the map");
    }
  }

  static void ParseTileData(const JsonNode& node, const TiledMap& map, TiledLayer& layer) {
    if (node.Has("chunks"))
      node["chunks"].Fail("chunked tile data belongs to infinite maps, which are not supported");
    layer.width = node["width"].AsInt(1, kMaxMapSide);
    layer.height = node["height"].AsInt(1, kMaxMapSide);
    if (layer.width != map.width || layer.height != map.height) {
      node["width"].Fail("the layer is " + std::to_string(layer.width) + " x " +
                         std::to_string(layer.height) + " tiles but the map is " + std::to_string(map.width) +
                         " x " + std::to_string(map.height));
    }
    // The layer has the map's size by now, so count is at most kMaxMapCells and the reserves below
    // stay bounded.
    size_t count = static_cast<size_t>(layer.width) * layer.height;
    std::string expected = "expected " + std::to_string(count) + " tile ids (" + std::to_string(layer.width) +
                           " x " + std::to_string(layer.height) + ")";
    // Cells run row by row from the top left: in a layer 10 wide, index 23 is column 3, row 2.
    auto cellName = [&](size_t i) {
      return "the cell at column " + std::to_string(i % layer.width) + ", row " +
             std::to_string(i / layer.width);
    };
    // No encoding means "csv", which in a JSON map is an array of numbers and not a text with
    // commas.
    std::string encoding = node.String("encoding", "csv");
    JsonNode data = node["data"];
    if (encoding == "csv") {
      data.ExpectArray();
      // Must come before the loop, since At does not check its index.
      if (data.Size() != count) data.Fail(expected + ", found " + std::to_string(data.Size()));
      layer.tiles.reserve(count);
      for (size_t i = 0; i < count; ++i) {
        JsonNode item = data.At(i);
        TileId tile = TileId::FromRaw(item.AsUint32());
        CheckTile(tile, map, item, cellName(i));
        layer.tiles.push_back(tile);
      }
    } else if (encoding == "base64") {
      std::string compression = node.String("compression");
      if (!compression.empty()) {
        node["compression"].Fail(
            "compressed tile data ('" + compression +
            "') is not supported: set the layer format to \"Base64 (uncompressed)\" or CSV");
      }
      std::optional<std::vector<uint8_t>> bytes = tiled_detail::DecodeBase64(data.AsString());
      if (!bytes) data.Fail("the tile data is not valid base64");
      // Each cell takes 4 bytes, so a 10 x 5 layer needs exactly 200. The loop below reads without
      // further checks and depends on this.
      if (bytes->size() != count * 4) {
        data.Fail(expected + ", found " + std::to_string(bytes->size()) + " bytes, which is not " +
                  std::to_string(count * 4));
      }
      layer.tiles.reserve(count);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = bytes->data() + i * 4;
        // The ids are little-endian. Putting them together byte by byte gives the same result on
        // any host: 01 02 00 00 becomes 1 + 2 * 256 = 513. The bytes are widened first because
        // shifting a plain int by 24 could reach its sign bit.
        uint32_t raw = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        TileId tile = TileId::FromRaw(raw);
        CheckTile(tile, map, data, cellName(i));
        layer.tiles.push_back(tile);
      }
    } else {
      node["encoding"].Fail("unknown tile data encoding '" + encoding + "'");
    }
  }

  // The points stay in pixels relative to the object's position, the form that
  // TiledMap::ObjectPointToWorld takes. An empty list is accepted.
  static std::vector<Vector2> ParsePoints(const JsonNode& list) {
    list.ExpectArray();
    std::vector<Vector2> points;
    points.reserve(list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
      JsonNode p = list.At(i);
      p.ExpectObject();
      points.push_back({p["x"].AsFloat(), p["y"].AsFloat()});
    }
    return points;
  }

  static TiledObject ParseObject(const JsonNode& node, const TiledMap& map) {
    node.ExpectObject();
    if (node.Has("template")) {
      node["template"].Fail(
          "object templates are not supported: detach the template (or export with "
          "--detach-templates)");
    }
    TiledObject o;
    o.id = node["id"].AsInt(0, INT_MAX);
    o.name = node.String("name");
    o.type = node.Has("class") ? node.String("class") : node.String("type");
    o.x = node["x"].AsFloat();
    o.y = node["y"].AsFloat();
    o.width = node.Float("width", 0);
    o.height = node.Float("height", 0);
    o.rotation = node.Float("rotation", 0);
    o.visible = node.Bool("visible", true);
    // The first match wins, so an object with a gid is a tile object even if it has other shape
    // keys too. When nothing matches, shape keeps its default value.
    if (node.Has("gid")) {
      o.shape = TiledObjectShape::Tile;
      o.tile = TileId::FromRaw(node["gid"].AsUint32());
      CheckTile(o.tile, map, node["gid"], "object " + std::to_string(o.id));
    } else if (node.Bool("point", false)) {
      o.shape = TiledObjectShape::Point;
    } else if (node.Bool("ellipse", false)) {
      o.shape = TiledObjectShape::Ellipse;
    } else if (node.Has("polygon")) {
      o.shape = TiledObjectShape::Polygon;
      o.points = ParsePoints(node["polygon"]);
    } else if (node.Has("polyline")) {
      o.shape = TiledObjectShape::Polyline;
      o.points = ParsePoints(node["polyline"]);
    } else if (node.Has("text")) {
      o.shape = TiledObjectShape::Text;
    }
    o.properties = ParseProperties(node);
    return o;
  }

  // The path and the reader are held by reference, so what the constructor was given must outlive
  // the parser.
  const std::string& path_;
  std::string folder_;
  const TiledMapLoader::FileReader& readFile_;
};

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not
// nullopt, so it is reported later as invalid JSON and not as unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

// True when target, with every link followed, lies below folder.
bool StaysInside(const std::string& folder, const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A map path without a folder means the current directory, so "." stands in for it. Failures
  // arrive in ec instead of as exceptions, and each one counts as outside.
  fs::path base = fs::weakly_canonical(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) return false;
  fs::path full = fs::weakly_canonical(target, ec);
  if (ec) return false;
  // Compares whole path components, so "/maps2/a" is not taken to lie below "/maps" as it would be
  // with a text prefix. All of base must match and something must follow it, which rules out the
  // folder itself.
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  return b == base.end() && f != full.end();
}

}  // namespace

// Works on the text alone and never touches the disk: "maps" with "sets/a.json" gives
// "maps/sets/a.json".
std::optional<std::string> TiledMapLoader::ResolveInside(const std::string& folder,
                                                         const std::string& source) {
  if (source.empty() || source.front() == '/') return std::nullopt;
  if (source.size() >= 2 && source[1] == ':') return std::nullopt;  // a drive letter
  for (char c : source) {
    // A backslash separates folders on Windows, so "a\..\b" would slip past the split at '/'
    // below. The cast keeps UTF-8 bytes above 0x7F from counting as negative and being refused as
    // control characters.
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  }
  size_t start = 0;
  while (start <= source.size()) {
    size_t end = source.find('/', start);
    if (end == std::string::npos) end = source.size();
    // Only a whole component is compared: "a/../b" is refused while "a..b" passes.
    if (source.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  return folder.empty() ? source : folder + "/" + source;
}

TiledLoadResult TiledMapLoader::Parse(std::string_view json, const std::string& path,
                                      const FileReader& readFile) {
  TiledLoadResult result;
  try {
    nlohmann::json document = ParseJson(json, path);
    // The catch for TiledParseError has to stay first, since that type derives from
    // std::exception. Its text already includes the file, which the general handler has to add.
    result.map = MapParser(path, readFile).Parse(document);
  } catch (const TiledParseError& e) {
    result.error = e.what();
  } catch (const std::exception& e) {
    // Out of memory and the like: still an answer, never a crash.
    result.error = path + ": " + e.what();
  }
  return result;
}

TiledLoadResult TiledMapLoader::Load(const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    TiledLoadResult result;
    result.error = path + ": can't read the file";
    return result;
  }
  std::string folder = std::filesystem::path(path).parent_path().string();
  // Holds its own copy of the folder. The file arrives already joined to that folder by
  // ResolveInside, and it is checked before it is opened, so a link that leads out is reported
  // like a missing file.
  FileReader reader = [folder](const std::string& file) -> std::optional<std::string> {
    if (!StaysInside(folder, file)) return std::nullopt;
    return ReadWholeFile(file);
  };
  return Parse(*text, path, reader);
}

}  // namespace engine
