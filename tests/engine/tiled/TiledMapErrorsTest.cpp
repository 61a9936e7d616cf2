// Broken maps must give one clear message naming the file and the JSON path of the
// bad value, and no map at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/tiled/TiledMapLoader.h"
#include "support/TestSupport.h"

namespace {

using engine::TiledLoadResult;
using engine::TiledMapLoader;
using nlohmann::json;

// Parse gets the map as text, so no such file has to exist. The path appears in messages, and its
// folder is the base for external tilesets: "sets/tiles.tsj" becomes "maps/sets/tiles.tsj".
const std::string kMapPath = "maps/level.tmj";

// A small map that loads, so that a test which spoils one value knows what caused the error. Its
// tileset is embedded and owns ids 1 to 4; the layer's four ids run row by row, with 0 for an
// empty cell. A fresh copy is built on each call, so changes don't leak between cases.
json ValidMap() {
  return json::parse(R"({
    "type": "map", "orientation": "orthogonal", "infinite": false,
    "width": 2, "height": 2, "tilewidth": 32, "tileheight": 32,
    "tilesets": [ { "firstgid": 1, "name": "g", "tilewidth": 32, "tileheight": 32, "tilecount": 4,
                    "columns": 2, "image": "g.png", "imagewidth": 64, "imageheight": 64 } ],
    "layers": [
      { "id": 1, "name": "Ground", "type": "tilelayer", "width": 2, "height": 2, "data": [1, 0, 0, 2],
        "properties": [ { "name": "collision", "type": "bool", "value": true } ] },
      { "id": 2, "name": "Objects", "type": "objectgroup",
        "objects": [ { "id": 1, "type": "Coin", "x": 0, "y": 0,
                       "properties": [ { "name": "tint", "type": "color", "value": "#ff00ff00" } ] } ] }
    ] })");
}

// One way to break the valid map. The spoil function edits the JSON in place; the message must
// begin with expectedStart and contain expectedText somewhere.
struct BadMap {
  const char* name;
  std::function<void(json&)> spoil;
  std::string expectedStart;  // file and JSON path
  std::string expectedText;   // what is wrong
};

// GoogleTest finds this overload by its argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const BadMap& c, std::ostream* os) {
  *os << c.name;
}

class BadMaps : public testing::TestWithParam<BadMap> {};

// Spoils a fresh map, turns it back into text and parses that, so each case goes through the same
// path as a real file. Both halves of the message are checked, along with the absence of a map.
TEST_P(BadMaps, AreRefusedWithFileAndPath) {
  const BadMap& c = GetParam();
  json map = ValidMap();
  c.spoil(map);
  int reads = 0;
  // Counts requests and supplies nothing. The tileset path cases must be refused before the reader
  // is asked, and the other cases use an embedded tileset and need no file at all.
  TiledMapLoader::FileReader reader = [&](const std::string&) -> std::optional<std::string> {
    ++reads;
    return std::nullopt;
  };
  TiledLoadResult result = TiledMapLoader::Parse(map.dump(), kMapPath, reader);
  EXPECT_FALSE(result.map.has_value());
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // "starts with" check.
  EXPECT_EQ(result.error.rfind(c.expectedStart, 0), 0u) << result.error;
  EXPECT_NE(result.error.find(c.expectedText), std::string::npos) << result.error;
  EXPECT_EQ(reads, 0) << "a refused path must never be opened";
}

// Swaps the id array for encoded text and leaves the layer at 2 x 2. Each id takes 4 bytes, so the
// decoded data would have to be 16 bytes long to be accepted.
void SetBase64(json& m, const char* data) {
  m["layers"][0]["encoding"] = "base64";
  m["layers"][0]["data"] = data;
}

// Paths in the expected messages count from 0, as JSON pointers do. Index 3 of the layer data is
// therefore the fourth cell, which in a map 2 wide is column 1, row 1. In the flipped case
// 0x80000009 is the horizontal flip bit plus id 9. Ids inside a tileset also start at 0, so with 4
// tiles the last one is 3 and an id of 4 is already outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMaps,
    testing::Values(
        BadMap{"DataTooShort", [](json& m) { m["layers"][0]["data"].erase(3); },
               "maps/level.tmj: /layers/0/data: ", "expected 4 tile ids (2 x 2), found 3"},
        BadMap{
            "UnknownGid", [](json& m) { m["layers"][0]["data"][3] = 9; },
            "maps/level.tmj: /layers/0/data/3: ", "column 1, row 1 uses tile id 9, which is in no tileset"},
        // The flags are cleared first, so the message names the real id.
        BadMap{"UnknownFlippedGid", [](json& m) { m["layers"][0]["data"][1] = 0x80000009u; },
               "maps/level.tmj: /layers/0/data/1: ", "tile id 9,"},
        BadMap{"NegativeGid", [](json& m) { m["layers"][0]["data"][0] = -1; },
               "maps/level.tmj: /layers/0/data/0: ", "can't be negative"},
        BadMap{"UnknownObjectGid", [](json& m) { m["layers"][1]["objects"][0]["gid"] = 77; },
               "maps/level.tmj: /layers/1/objects/0/gid: ", "tile id 77"},
        BadMap{"UnknownPropertyType", [](json& m) { m["layers"][0]["properties"][0]["type"] = "vector"; },
               "maps/level.tmj: /layers/0/properties/0/type: ",
               "property 'collision' has unknown type 'vector'"},
        BadMap{"ClassProperty", [](json& m) { m["layers"][0]["properties"][0]["type"] = "class"; },
               "maps/level.tmj: /layers/0/properties/0/type: ", "unknown type 'class'"},
        BadMap{"PropertyValueOfWrongKind", [](json& m) { m["layers"][0]["properties"][0]["value"] = "yes"; },
               "maps/level.tmj: /layers/0/properties/0/value: ", "expected true or false, found a string"},
        BadMap{"BadColor", [](json& m) { m["layers"][1]["objects"][0]["properties"][0]["value"] = "#12345"; },
               "maps/level.tmj: /layers/1/objects/0/properties/0/value: ", "expected a colour"},
        BadMap{"TilesetPathClimbsOut",
               [](json& m) {
                 // Replaces the whole embedded tileset with a reference to a file, since it is the
                 // source value that is under test.
                 m["tilesets"][0] = {{"firstgid", 1}, {"source", "../secret.tsj"}};
               },
               "maps/level.tmj: /tilesets/0/source: ", "'../secret.tsj' must be relative and stay inside"},
        BadMap{"TilesetPathClimbsOutMidway",
               [](json& m) {
                 // Goes down one folder and then up two, ending above the map's folder. A check
                 // that looked just at the start of the path would miss it.
                 m["tilesets"][0] = {{"firstgid", 1}, {"source", "sets/../../x.tsj"}};
               },
               "maps/level.tmj: /tilesets/0/source: ", "stay inside the map's folder"},
        BadMap{"TilesetPathAbsolute",
               [](json& m) {
                 // An absolute path ignores the map's folder altogether, with no ".." in it to
                 // give it away.
                 m["tilesets"][0] = {{"firstgid", 1}, {"source", "/etc/tiles.tsj"}};
               },
               "maps/level.tmj: /tilesets/0/source: ", "stay inside the map's folder"},
        BadMap{"TilesetPathWithBackslashes",
               [](json& m) {
                 // The escaped pair is a single backslash in the value. Windows treats it as a
                 // separator while POSIX systems allow it in a file name, so the refusal must not
                 // depend on the platform.
                 m["tilesets"][0] = {{"firstgid", 1}, {"source", "..\\x.tsj"}};
               },
               "maps/level.tmj: /tilesets/0/source: ", "stay inside the map's folder"},
        BadMap{"Base64WrongLength", [](json& m) { SetBase64(m, "AQAAAA=="); },
               "maps/level.tmj: /layers/0/data: ", "expected 4 tile ids (2 x 2), found 4 bytes"},
        BadMap{"Base64Garbage", [](json& m) { SetBase64(m, "AQAA*AAA"); },
               "maps/level.tmj: /layers/0/data: ", "not valid base64"},
        BadMap{"Base64Compressed",
               [](json& m) {
                 // The expected path is the compression key and not the data: the reader of the
                 // message should learn that the format is unsupported, not that the bytes look
                 // wrong.
                 SetBase64(m, "eJxjZGBgYAAAAAUAAQ==");
                 m["layers"][0]["compression"] = "zlib";
               },
               "maps/level.tmj: /layers/0/compression: ", "compressed tile data ('zlib') is not supported"},
        BadMap{"Infinite", [](json& m) { m["infinite"] = true; },
               "maps/level.tmj: /infinite: ", "infinite maps are not supported"},
        BadMap{"Isometric", [](json& m) { m["orientation"] = "isometric"; },
               "maps/level.tmj: /orientation: ", "only orthogonal maps"},
        BadMap{"MissingWidth", [](json& m) { m.erase("width"); }, "maps/level.tmj: /width: ", "missing"},
        BadMap{"ZeroHeight", [](json& m) { m["height"] = 0; }, "maps/level.tmj: /height: ", "at least 1"},
        BadMap{"HugeMap",
               [](json& m) {
                 // The product is 2 to the power 32, which wraps to 0 in 32-bit unsigned
                 // arithmetic. The size has to be refused as such, before it is compared with the
                 // number of ids in a layer.
                 m["width"] = 65536;
                 m["height"] = 65536;
               },
               "maps/level.tmj: /width: ", "too large"},
        BadMap{"LayerSizeDiffers", [](json& m) { m["layers"][0]["width"] = 1; },
               "maps/level.tmj: /layers/0/width: ", "the layer is 1 x 2 tiles but the map is 2 x 2"},
        BadMap{"GroupLayer", [](json& m) { m["layers"][1]["type"] = "group"; },
               "maps/level.tmj: /layers/1/type: ", "layer 'Objects' is a group"},
        BadMap{"ObjectTemplate", [](json& m) { m["layers"][1]["objects"][0]["template"] = "coin.tx"; },
               "maps/level.tmj: /layers/1/objects/0/template: ", "templates are not supported"},
        BadMap{"OverlappingTilesets",
               [](json& m) {
                 // Copies the first tileset, which owns ids 1 to 4, and starts the copy at 3. The
                 // two ranges then share ids 3 and 4, and the error belongs to the second entry.
                 json second = m["tilesets"][0];
                 second["firstgid"] = 3;
                 second["name"] = "h";
                 m["tilesets"].push_back(second);
               },
               "maps/level.tmj: /tilesets/1/firstgid: ", "inside the ids of tileset 'g'"},
        BadMap{"TileIdOutsideTileset",
               [](json& m) { m["tilesets"][0]["tiles"] = json::parse(R"([{"id": 4}])"); },
               "maps/level.tmj: /tilesets/0/tiles/0/id: ", "outside the tileset's 4 tiles"},
        BadMap{"NotAnObject",
               [](json& m) {
                 // Replaces the whole document, so the path in the message is the root, written as
                 // a lone slash.
                 m = json::array({1, 2});
               },
               "maps/level.tmj: /: ", "expected an object, found an array"},
        BadMap{"TilesetFileGivenAsMap", [](json& m) { m["type"] = "tileset"; },
               "maps/level.tmj: /type: ", "expected a map file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiledMapErrors, TextThatIsNotJsonNamesTheFileAndPlace) {
  // The colon after "height" is missing, on the second line of the text. The reader argument is
  // left out, as parsing stops before a tileset could be needed.
  TiledLoadResult result = TiledMapLoader::Parse("{ \"width\": 2,\n  \"height\" 3 }", kMapPath);
  EXPECT_FALSE(result.map.has_value());
  EXPECT_EQ(result.error.rfind("maps/level.tmj: not valid JSON: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find("line 2"), std::string::npos) << result.error;
}

TEST(TiledMapErrors, EmptyInputIsRefused) {
  // Empty text is not a JSON document, so it fails in the parser like any other malformed input
  // and gives no empty map.
  TiledLoadResult result = TiledMapLoader::Parse("", kMapPath);
  EXPECT_FALSE(result.map.has_value());
  EXPECT_EQ(result.error.rfind("maps/level.tmj: not valid JSON", 0), 0u) << result.error;
}

// Errors inside an external tileset name that file, then the map entry that uses it.
TEST(TiledMapErrors, ExternalTilesetProblemsNameBothFiles) {
  json map = ValidMap();
  map["tilesets"][0] = {{"firstgid", 1}, {"source", "sets/tiles.tsj"}};
  struct Case {
    std::optional<std::string> file;
    std::string expected;
  };
  // The blame moves with how far loading gets. An unreadable file is the map entry's fault; broken
  // JSON is reported against the tileset file; a missing field names the tileset file first and
  // then the map entry that uses it.
  std::vector<Case> cases = {
      {std::nullopt, "maps/level.tmj: /tilesets/0/source: can't read the tileset file 'maps/sets/tiles.tsj'"},
      {std::string("{ oops"), "maps/sets/tiles.tsj: not valid JSON: "},
      {std::string(R"({"type": "tileset", "name": "t", "tileheight": 32, "tilecount": 4})"),
       "maps/sets/tiles.tsj: /tilewidth: missing (tileset of maps/level.tmj /tilesets/0)"},
  };
  for (const auto& c : cases) {
    // Records each path requested, so the check below also proves that the file is asked for once,
    // with the map's folder put in front.
    std::vector<std::string> asked;
    TiledLoadResult result = TiledMapLoader::Parse(
        map.dump(), kMapPath, [&](const std::string& path) -> std::optional<std::string> {
          asked.push_back(path);
          return c.file;
        });
    EXPECT_FALSE(result.map.has_value());
    EXPECT_EQ(result.error.rfind(c.expected, 0), 0u) << result.error;
    EXPECT_EQ(asked, std::vector<std::string>{"maps/sets/tiles.tsj"});
  }
}

TEST(TiledMapErrors, ExternalTilesetInASubfolderLoads) {
  json map = ValidMap();
  map["tilesets"][0] = {{"firstgid", 1}, {"source", "./sets/tiles.tsj"}};
  // Has no columns or image, so a tileset loads without them. Its 4 tiles cover the ids 1 and 2
  // used by the map.
  std::string tileset =
      R"({"type": "tileset", "name": "t", "tilewidth": 32, "tileheight": 32, "tilecount": 4})";
  TiledLoadResult result = TiledMapLoader::Parse(map.dump(), kMapPath, [&](const std::string& path) {
    // Answers to one exact spelling. The folder and the source are joined as written, keeping the
    // "./"; a tidied path would get nothing back and fail the load.
    return path == "maps/./sets/tiles.tsj" ? std::optional<std::string>(tileset) : std::nullopt;
  });
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(result.map->tilesets.at(0).name, "t");
  // The source is kept as the map wrote it, not as the joined path.
  EXPECT_EQ(result.map->tilesets.at(0).source, "./sets/tiles.tsj");
}

TEST(TiledMapErrors, MissingFileIsReported) {
  TiledLoadResult result = TiledMapLoader::Load("/nonexistent/level.tmj");
  EXPECT_FALSE(result.map.has_value());
  // Compared in full: with nothing parsed there is no JSON path to add after the file name.
  EXPECT_EQ(result.error, "/nonexistent/level.tmj: can't read the file");
}

// A link inside the map's folder that points outside it is refused like "..".
TEST(TiledMapErrors, SymbolicLinkOutOfTheFolderIsRefused) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "maps");
  // The temporary stream closes at the end of the statement, so the text is on disk before the map
  // is loaded. The map file below is written the same way.
  std::ofstream(dir / "outside.tsj")
      << R"({"type": "tileset", "name": "t", "tilewidth": 32, "tileheight": 32, "tilecount": 4})";
  std::filesystem::create_symlink(dir / "outside.tsj", dir / "maps/tiles.tsj");
  json map = ValidMap();
  // The name itself holds no ".." and looks harmless, so the refusal can come only from following
  // the link to its real place.
  map["tilesets"][0] = {{"firstgid", 1}, {"source", "tiles.tsj"}};
  std::ofstream(dir / "maps/level.tmj") << map.dump();

  TiledLoadResult result = TiledMapLoader::Load(dir / "maps/level.tmj");
  EXPECT_FALSE(result.map.has_value());
  // Searched for inside the message, because the text before it is the path of the temporary
  // folder.
  EXPECT_NE(result.error.find("/tilesets/0/source: can't read the tileset file"), std::string::npos)
      << result.error;

  // The same tileset as a real file inside the folder loads.
  std::filesystem::remove(dir / "maps/tiles.tsj");
  // The contents are the same as those behind the link, so success here shows that the location
  // was the reason for the refusal.
  std::filesystem::copy_file(dir / "outside.tsj", dir / "maps/tiles.tsj");
  TiledLoadResult ok = TiledMapLoader::Load(dir / "maps/level.tmj");
  EXPECT_TRUE(ok) << ok.error;
}

}  // namespace
