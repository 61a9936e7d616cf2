/*
 * Loads the fixture maps and checks what the loader keeps and how it is turned into world units.
 * The tests on the small map run twice, on the hand-written file and on its re-export, with a
 * fresh load before each one. Other tests build a bare map in code, so the expected numbers can be
 * worked out from the few values they set. Two conventions run through all of them: cells and
 * pixels count down from the top-left corner, while world positions count up from the bottom-left
 * with one unit per tile.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tiled/CollisionOutlines.h"
#include "engine/tiled/TiledMapLoader.h"

namespace {

using namespace engine;

const std::string kData = RR_TEST_DATA_DIR;

// Allows for float rounding in the conversions and labels the axis that is off.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

// The hand-written map and Tiled's own re-export of it must read the same.
class SmallMap : public testing::TestWithParam<const char*> {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a loaded map.
  void SetUp() override {
    TiledLoadResult result = TiledMapLoader::Load(kData + "/" + GetParam());
    ASSERT_TRUE(result) << result.error;
    map_ = std::move(*result.map);
  }
  // Looks objects up by id, so the tests don't depend on their order in the layer. A miss records
  // a failure and returns a static empty object, which keeps the returned reference valid.
  const TiledObject& Object(int id) {
    for (const auto& o : map_.FindLayer("Objects")->objects) {
      if (o.id == id) return o;
    }
    ADD_FAILURE() << "no object " << id;
    static TiledObject none;
    return none;
  }
  TiledMap map_;
};

INSTANTIATE_TEST_SUITE_P(HandWrittenAndReExported, SmallMap, testing::Values("small.tmj", "small.export.tmj"),
                         [](const auto& info) {
                           // Test names may not contain dots, so the file name can't serve as the
                           // suffix.
                           return std::string(info.param).find("export") == std::string::npos
                                      ? std::string("HandWritten")
                                      : std::string("ExportedByTiled");
                         });

TEST_P(SmallMap, ReadsSizeMapPropertiesAndLayersInOrder) {
  EXPECT_EQ(map_.width, 6);
  EXPECT_EQ(map_.height, 4);
  EXPECT_EQ(map_.tileWidth, 32);
  EXPECT_EQ(map_.tileHeight, 32);
  EXPECT_EQ(map_.properties.GetString("soundTrack"), "Audio/Hell/1");
  EXPECT_EQ(map_.properties.GetInt("bpm"), 120);
  ASSERT_EQ(map_.layers.size(), 3u);
  EXPECT_EQ(map_.layers[0].name, "Ground");
  EXPECT_EQ(map_.layers[1].name, "Back");
  EXPECT_EQ(map_.layers[2].name, "Objects");
  EXPECT_EQ(map_.layers[2].type, TiledLayerType::Object);
}

TEST_P(SmallMap, TileLayersCarryCollisionAndZ) {
  const TiledLayer* ground = map_.FindLayer("Ground");
  const TiledLayer* back = map_.FindLayer("Back");
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(ground->properties.GetBool("collision"));
  EXPECT_EQ(ground->properties.GetString("layer"), "Ground");
  // The fallback differs from the expected value, so a missing property can't pass for a stored 0.
  // The default of true for Back's collision does the same job.
  EXPECT_FLOAT_EQ(ground->properties.GetFloat("z", -1), 0);
  EXPECT_FALSE(back->properties.GetBool("collision", true));
  EXPECT_FLOAT_EQ(back->properties.GetFloat("z"), 1.5f);
  EXPECT_FLOAT_EQ(back->opacity, 0.5f);

  // Arguments are column, then row, with row 0 at the top. The empty cell at (3, 3) is the gap
  // between the two outlines checked further down.
  EXPECT_EQ(ground->At(4, 1).gid, 2u);
  EXPECT_EQ(ground->At(0, 3).gid, 1u);
  EXPECT_TRUE(ground->At(3, 3).Empty());
}

TEST_P(SmallMap, FlagBitsAreClearedForLookupAndKept) {
  const TiledLayer& back = *map_.FindLayer("Back");
  // 0x40000000 is the vertical flag and 0x20000000 the diagonal one; taking both away leaves id 6.
  TileId a = back.At(0, 0);  // raw 0x60000006
  EXPECT_EQ(a.gid, 6u);
  EXPECT_TRUE(a.FlippedVertically());
  EXPECT_TRUE(a.FlippedDiagonally());
  EXPECT_FALSE(a.FlippedHorizontally());
  EXPECT_EQ(a.Raw(), 0x60000006u);
  TileId b = back.At(1, 1);  // raw 0x80000005
  EXPECT_EQ(b.gid, 5u);
  EXPECT_TRUE(b.FlippedHorizontally());
  // A flipped tile still finds its tileset and its own properties.
  TileId lamp = back.At(2, 2);  // raw 0x40000008: tile 3 of the external tileset
  // The lookup uses the cleared id: 8 minus the tileset's first id 5 gives tile 3.
  const TiledTileInfo* info = map_.FindTile(lamp);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->type, "Lamp");
  EXPECT_FLOAT_EQ(info->properties.GetFloat("glow"), 0.75f);
}

TEST_P(SmallMap, ReadsEmbeddedAndExternalTilesets) {
  ASSERT_EQ(map_.tilesets.size(), 2u);
  const TiledTileset& ground = map_.tilesets[0];
  EXPECT_EQ(ground.name, "ground");
  EXPECT_EQ(ground.firstGid, 1u);
  EXPECT_EQ(ground.tileCount, 4);
  EXPECT_EQ(ground.columns, 2);
  EXPECT_EQ(ground.image, "ground.png");
  EXPECT_EQ(ground.imageWidth, 64);
  EXPECT_TRUE(ground.source.empty());
  const TiledTileset& deco = map_.tilesets[1];
  EXPECT_EQ(deco.name, "deco");
  EXPECT_EQ(deco.firstGid, 5u);
  EXPECT_EQ(deco.source, "deco.tsj");
  EXPECT_EQ(deco.image, "deco.png");

  // The first tileset covers ids 1 to 4 and the second 5 to 8, so 4 and 5 test both sides of the
  // border and 9 lies past the end. Comparing addresses shows that the result points into the map
  // and is not a copy.
  EXPECT_EQ(map_.FindTileset(4), &ground);
  EXPECT_EQ(map_.FindTileset(5), &deco);
  EXPECT_EQ(map_.FindTileset(9), nullptr);
  const TiledTileInfo* ice = map_.FindTile(TileId::FromRaw(2));
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->properties.GetString("surface"), "ice");
  EXPECT_EQ(map_.FindTile(TileId::FromRaw(1)), nullptr);  // a tile without properties
}

TEST_P(SmallMap, ObjectPropertiesKeepTheirTypes) {
  const TiledObject& finish = Object(2);
  EXPECT_EQ(finish.type, "Finish");
  const TiledProperties& p = finish.properties;
  EXPECT_EQ(p.size(), 7u);
  EXPECT_TRUE(p.GetBool("enable"));
  EXPECT_FLOAT_EQ(p.GetFloat("Delay"), 2.5f);
  EXPECT_EQ(p.GetInt("lines"), 3);
  EXPECT_EQ(p.GetString("prefab"), "Finish");
  EXPECT_EQ(p.GetColor("tint"), Color32(255, 0, 0, 128));
  EXPECT_EQ(p.GetString("clip"), "sounds/finish.ogg");
  // A file property can be read as a string but still remembers that it is a file.
  EXPECT_EQ(p.Find("clip")->type, TiledPropertyType::File);
  EXPECT_EQ(p.GetObjectId("target"), 1);
  // A value of another type is not reinterpreted.
  EXPECT_EQ(p.GetInt("prefab", -7), -7);
  // The stored 2.5 is not cut down to 2; the fallback comes back instead.
  EXPECT_EQ(p.GetInt("Delay", -7), -7);
  EXPECT_FALSE(p.GetBool("lines"));
}

TEST_P(SmallMap, ObjectsConvertToWorldUnitsWithYUp) {
  const TiledObject& start = Object(1);
  EXPECT_EQ(start.shape, TiledObjectShape::Point);
  ExpectNear(map_.ObjectCenter(start), {0.5f, 1.5f});

  const TiledObject& finish = Object(2);
  EXPECT_EQ(finish.shape, TiledObjectShape::Rectangle);
  ExpectNear(map_.ObjectCenter(finish), {5.5f, 2});
  // One tile wide and the full 4 tiles high, which puts its centre at half the map's height.
  ExpectNear(map_.ObjectSize(finish), {1, 4});

  // Tile objects hang from their bottom-left corner.
  const TiledObject& coin = Object(3);
  EXPECT_EQ(coin.shape, TiledObjectShape::Tile);
  EXPECT_EQ(coin.tile.gid, 3u);
  // For a coin one tile in size, this centre means the stored corner is at (2, 2) in the world.
  ExpectNear(map_.ObjectCenter(coin), {2.5f, 2.5f});

  // Rotation is clockwise in Tiled, counter-clockwise for us.
  const TiledObject& killer = Object(4);
  EXPECT_EQ(killer.shape, TiledObjectShape::Polygon);
  ASSERT_EQ(killer.points.size(), 3u);
  // Turned by -90 degrees, an offset of (1, 0) becomes (0, -1). That is why the second point lies
  // straight below the first, at (3, 0) and not at (4, 1).
  EXPECT_FLOAT_EQ(TiledMap::ObjectRotation(killer), -90);
  ExpectNear(map_.ObjectPointToWorld(killer, killer.points[0]), {3, 1});
  ExpectNear(map_.ObjectPointToWorld(killer, killer.points[1]), {3, 0});
  ExpectNear(map_.ObjectPointToWorld(killer, killer.points[2]), {3.5f, 0.5f});

  const TiledObject& glow = Object(5);
  EXPECT_EQ(glow.shape, TiledObjectShape::Ellipse);
  // Hidden objects are still loaded, with the flag kept for the caller to act on.
  EXPECT_FALSE(glow.visible);
  ExpectNear(map_.ObjectCenter(glow), {2, 3.5f});

  // Row 3 is the bottom row of 4, so its centre is half a unit above the world's zero.
  ExpectNear(map_.CellCenter(0, 3), {0.5f, 0.5f});
}

TEST_P(SmallMap, GroundOutlinesFollowTheTiles) {
  std::vector<OutlineLoop> loops = CollisionOutlines::Build(map_, *map_.FindLayer("Ground"));
  // The first loop is columns 0 to 2 of the bottom row. The second covers columns 4 and 5 for two
  // rows and then column 4 alone for a third, which gives the step at (5, 2). Points run
  // counter-clockwise from the lowest left corner, and false marks an outline that is not a hole.
  std::vector<OutlineLoop> expected = {
      {{{0, 0}, {3, 0}, {3, 1}, {0, 1}}, false},
      {{{4, 0}, {6, 0}, {6, 2}, {5, 2}, {5, 3}, {4, 3}}, false},
  };
  EXPECT_EQ(loops, expected);
}

TEST(TiledMapLoader, LayerOffsetMovesTheOutlines) {
  TiledMap map;
  map.width = 1;
  map.height = 1;
  map.tileWidth = 16;
  map.tileHeight = 16;
  TiledLayer layer;
  layer.width = 1;
  layer.height = 1;
  // The map has no tilesets, so the outline follows from the cell being filled and not from what
  // its id refers to.
  layer.tiles = {TileId::FromRaw(1)};
  layer.offsetX = 8;
  layer.offsetY = 16;  // down in Tiled, so down in the world as well
  std::vector<OutlineLoop> loops = CollisionOutlines::Build(map, layer);
  ASSERT_EQ(loops.size(), 1u);
  // With 16-pixel tiles the offset is half a unit right and one unit down, which moves the unit
  // square to x 0.5..1.5 and y -1..0.
  EXPECT_EQ(loops[0].points, (std::vector<Vector2>{{0.5f, -1}, {1.5f, -1}, {1.5f, 0}, {0.5f, 0}}));
}

TEST(TiledMapLoader, ReadsUncompressedBase64Data) {
  for (const char* file : {"base64.tmj", "base64.export.tmj"}) {
    SCOPED_TRACE(file);
    TiledLoadResult result = TiledMapLoader::Load(kData + "/" + file);
    ASSERT_TRUE(result) << result.error;
    const TiledLayer& layer = result.map->layers.at(0);
    // Three columns by two rows, stored row by row: (0, 1) is the fourth entry and (2, 1) the
    // last.
    ASSERT_EQ(layer.tiles.size(), 6u);
    EXPECT_EQ(layer.At(0, 0), TileId::FromRaw(1));
    EXPECT_EQ(layer.At(1, 0).gid, 2u);
    EXPECT_TRUE(layer.At(1, 0).FlippedHorizontally());
    EXPECT_TRUE(layer.At(2, 0).Empty());
    EXPECT_EQ(layer.At(0, 1).gid, 3u);
    // Diagonal flip plus the hexagonal bit: both cleared from the id, both kept.
    EXPECT_EQ(layer.At(2, 1).gid, 1u);
    EXPECT_TRUE(layer.At(2, 1).FlippedDiagonally());
    EXPECT_TRUE(layer.At(2, 1).RotatedHexagonal120());
    // 0x20000000 for the diagonal flip, 0x10000000 for the hexagonal turn and id 1 add up to the
    // stored value.
    EXPECT_EQ(layer.At(2, 1).Raw(), 0x30000001u);
  }
}

// World x is pixel x over the tile width; world y is the map height minus pixel y over the tile
// height. For (48, 24) that is 48 / 32 = 1.5 and 5 - 24 / 16 = 3.5. Tiles that aren't square catch
// a mix-up of the two sizes.
TEST(TiledMapLoader, PixelConversionIsDocumentedFormula) {
  TiledMap map;
  map.width = 10;
  map.height = 5;
  map.tileWidth = 32;
  map.tileHeight = 16;
  ExpectNear(map.PixelToWorld({0, 0}), {0, 5});      // top-left corner of the map
  ExpectNear(map.PixelToWorld({320, 80}), {10, 0});  // bottom-right corner
  ExpectNear(map.PixelToWorld({48, 24}), {1.5f, 3.5f});
  // A distance has no origin, so the map height plays no part and just the sign of y changes.
  ExpectNear(map.PixelDeltaToWorld({32, 16}), {1, -1});
}

}  // namespace
