// Level maps become level templates: tile layers, merged chains, objects as template
// copies, the music-events sidecar, and bad maps refused with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/fx/FxComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/tiled/TiledMapLoader.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "gameplay/level/TileMapRenderer.h"
#include "gameplay/music/EventsSystem.h"
#include "gameplay/music/MusicEvents.h"
#include "gameplay/objects/Killer.h"
#include "gameplay/run/LevelManager.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace {

// Checks how a Tiled map becomes a level by sending small fixture maps through the whole chain:
// TiledMapLoader reads the map, LevelMapBuilder turns it and its events sidecar into template
// JSON, and Prefab makes the template that is instantiated. BuildFixture runs these steps in order
// and stops at the first that fails, returning null with a message. Expected positions are written
// as the level origin (-19, -8) plus a distance in tiles, one tile being one unit. A few tests
// call a single stage directly, such as the mesh builder or the sidecar reader.
std::string Fixture(const std::string& name) {
  return std::string(RR_TEST_DATA_DIR) + "/" + name;
}

// A file that cannot be opened gives a null value, which the builder takes as having no sidecar.
// Broken JSON gives a discarded value instead of an exception, because the last argument of parse
// turns exceptions off.
nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) return nullptr;
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str(), nullptr, false);
}

class LevelMapTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::InstallLevelParts(); }

  // The fixture map built into a template and instantiated at the level origin.
  engine::GameObject* BuildFixture(const std::string& map, std::string* errorOut = nullptr) {
    engine::TiledLoadResult loaded = engine::TiledMapLoader::Load(Fixture(map));
    if (!loaded) {
      if (errorOut) *errorOut = loaded.error;
      return nullptr;
    }
    // Cuts the four characters of the extension, so small.tmj leads to small.events.json. A map
    // name passed in must therefore end in .tmj. The sidecar may be absent.
    std::string events = map.substr(0, map.size() - 4) + ".events.json";
    nlohmann::json json;
    std::string error;
    if (!LevelMapBuilder::Build(*loaded.map, ReadJson(Fixture(events)), json, error)) {
      if (errorOut) *errorOut = error;
      return nullptr;
    }
    auto prefab = engine::Prefab::FromJson(json, map);
    if (!prefab) {
      if (errorOut) *errorOut = "template refused";
      return nullptr;
    }
    return engine::Instantiate(*prefab, {-19, -8, 0});
  }

  testing_support::HeadlessApp app{""};
};

TEST_F(LevelMapTest, TheRootCarriesTheLevelsComponentsAndTag) {
  engine::GameObject* root = BuildFixture("small.tmj");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag(), "TileMap");
  LevelManager* manager = root->GetComponent<LevelManager>();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->soundTrack) << "the map's soundTrack property names the clip";
  // One colour step is 1/255, about 0.004, so the tolerance of 0.001 still tells neighbouring
  // values apart.
  EXPECT_NEAR(manager->backgroundCameraColor.r, 0x10 / 255.0f, 1e-3f);
  EXPECT_NEAR(manager->backgroundCameraColor.b, 0x30 / 255.0f, 1e-3f);
  // The reference must lead to the component on this same instance, not to one in the template or
  // in another copy.
  EXPECT_EQ(manager->musicEvents.Get(), root->GetComponent<MusicEvents>());
  EXPECT_TRUE(manager->eventSystem);
}

TEST_F(LevelMapTest, TheEventsSidecarFillsMusicEventsInSampleOrder) {
  engine::GameObject* root = BuildFixture("small.tmj");
  ASSERT_TRUE(root);
  auto& events = root->GetComponent<MusicEvents>()->eventsList;
  // Asserted before the indexing below, which would read past the end of a shorter list.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].position, 0);
  // Positions are counted in audio samples, so 44100 is one second into a 44.1 kHz track.
  EXPECT_EQ(events[1].position, 44100);
  ASSERT_EQ(events[1].actions.size(), 1u);
  EXPECT_EQ(events[1].actions[0].methodName, "WhiteScreen");
  EXPECT_FLOAT_EQ(events[1].actions[0].floatValue, 0.6f);
}

TEST_F(LevelMapTest, GroundBecomesOneChainLoopPerSolidRegionOnTheNamedLayer) {
  engine::GameObject* root = BuildFixture("small.tmj");
  ASSERT_TRUE(root);
  engine::Transform* ground = root->transform()->Find("Ground");
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->gameObject()->layer(), LayerHelper::Ground);
  auto* chain = ground->gameObject()->GetComponent<engine::ChainCollider2D>();
  ASSERT_TRUE(chain);
  // Left of the pit (with the block on it) and right of it: two regions, never a box per tile.
  EXPECT_EQ(chain->loops().size(), 2u);
  // The bounds cover both loops together, so they span the full 12 columns with the pit included.
  // The height of 4 is the two floor rows plus the two up to the block's top.
  engine::Bounds b = chain->bounds();
  EXPECT_NEAR(b.min().x, -19, 1e-4f);
  EXPECT_NEAR(b.max().x, -19 + 12, 1e-4f);
  EXPECT_NEAR(b.min().y, -8, 1e-4f);
  EXPECT_NEAR(b.max().y, -8 + 4, 1e-4f) << "the block's top, two rows above the floor";
  engine::Transform* back = root->transform()->Find("Back");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->gameObject()->GetComponent<engine::ChainCollider2D>()) << "decoration has no collision";
  // The layer keeps its own depth: the level is placed at z 0, so the 2 comes from the map.
  EXPECT_FLOAT_EQ(back->position().z, 2);
}

TEST_F(LevelMapTest, TileLayersDrawOneQuadPerTileWithASharedMaterial) {
  engine::GameObject* root = BuildFixture("small.tmj");
  ASSERT_TRUE(root);
  auto* ground = root->transform()->Find("Ground")->gameObject();
  auto* back = root->transform()->Find("Back")->gameObject();
  auto* groundFilter = ground->GetComponent<engine::MeshFilter>();
  ASSERT_TRUE(groundFilter && groundFilter->sharedMesh);
  // 12 x 2 floor minus the 2 x 2 pit, plus the 2-tile block.
  EXPECT_EQ(groundFilter->sharedMesh->vertexCount(), (24 - 4 + 2) * 4);
  auto* r1 = ground->GetComponent<TileMapRenderer>();
  auto* r2 = back->GetComponent<TileMapRenderer>();
  ASSERT_TRUE(r1 && r2);
  // Compares the materials themselves, so both layers' images must lead to one and the same
  // material.
  EXPECT_EQ(TileMapRenderer::SharedMaterial(r1->image), TileMapRenderer::SharedMaterial(r2->image));
}

TEST_F(LevelMapTest, FlippedTilesKeepTheirTileAndMirrorTheirImage) {
  // Filled in by hand, without a map or a game object, because BuildMeshes works from these fields
  // alone.
  TileMapRenderer r;
  r.columns = 4;
  r.tileCount = 4;
  r.imageWidth = 128;
  r.imageHeight = 32;
  r.width = 2;
  r.height = 1;
  // Tile numbers start at 1, so 2 is the second of the four tiles in the strip. The flip is a high
  // bit of the same number. It is combined as unsigned and then widened to 64 bits, so the value
  // stays positive.
  r.tiles = {2, static_cast<int64_t>(2u | engine::TileId::kFlippedHorizontally)};
  auto meshes = r.BuildMeshes();
  ASSERT_EQ(meshes.size(), 1u);
  const auto& uv = meshes[0]->uv();
  // Two quads with four corners each: indices 0 to 3 belong to the plain tile and 4 to 7 to the
  // flipped one.
  ASSERT_EQ(uv.size(), 8u);
  // Tile 2 covers 0.25 to 0.5 of the strip, and the inset of about 0.004 keeps sampling from
  // picking up the tile beside it.
  const float texel = 0.5f / 128;  // sampled half a texel inside the tile
  EXPECT_FLOAT_EQ(uv[0].x, 0.25f + texel) << "tile 2 starts a quarter into the strip";
  EXPECT_FLOAT_EQ(uv[1].x, 0.5f - texel);
  EXPECT_FLOAT_EQ(uv[4].x, 0.5f - texel) << "the flipped copy runs right to left";
  EXPECT_FLOAT_EQ(uv[5].x, 0.25f + texel);
}

TEST_F(LevelMapTest, ObjectsBecomeTemplateCopiesWithTheirPlaceSizeAndFields) {
  engine::GameObject* root = BuildFixture("small.tmj");
  ASSERT_TRUE(root);
  engine::GameObject* start = engine::GameObject::FindWithTag("PlayerStart");
  ASSERT_TRUE(start);
  EXPECT_NEAR(start->transform()->position().x, -19 + 1, 1e-4f);
  // Two units above the map's bottom edge, which is the top of the two-row floor.
  EXPECT_NEAR(start->transform()->position().y, -8 + 2, 1e-4f);
  engine::GameObject* finish = engine::GameObject::FindWithTag("Finish");
  ASSERT_TRUE(finish);
  EXPECT_NEAR(finish->transform()->position().x, -19 + 11.5f, 1e-4f);
  EXPECT_EQ(finish->layer(), LayerHelper::LevelObjects);
  engine::Transform* killer = root->transform()->Find("Objects/PitKiller");
  ASSERT_TRUE(killer);
  auto* box = killer->gameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FLOAT_EQ(box->size().x, 2) << "the rectangle sizes the kill floor";
  EXPECT_FLOAT_EQ(box->size().y, 0.5f);
  // The object's position is the middle of its rectangle. With a width of 2 it covers columns 6
  // and 7, and with a height of 0.5 its lower edge lies on the map's bottom edge.
  EXPECT_NEAR(killer->position().x, -19 + 7, 1e-4f);
  EXPECT_NEAR(killer->position().y, -8 + 0.25f, 1e-4f);
  EXPECT_EQ(killer->gameObject()->GetComponent<Killer>()->beatType, Killer::OnBeatType::ChangeColor);
}

TEST_F(LevelMapTest, BadMapsAreRefusedWithAMessage) {
  struct Case {
    const char* map;
    const char* message;
  } cases[] = {
      {"unknown_class.tmj", "Prefabs/NoSuchThing"},
      {"bad_layer.tmj", "unknown engine layer"},
      {"broken.tmj", "broken.tmj"},
  };
  // The message is searched for a fragment only, so its wording may change as long as it still
  // names what was wrong.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(BuildFixture(c.map, &error)) << c.map;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.map << ": " << error;
  }
}

TEST_F(LevelMapTest, ABadEventsSidecarIsRefused) {
  nlohmann::json list;
  std::string error;
  // The first call has a negative position and the second has a number where the list belongs.
  // Null is what ReadJson returns for a missing file, so it has to be accepted and leave the list
  // empty.
  EXPECT_FALSE(LevelMapBuilder::ReadEvents({{"events", {{{"position", -5}}}}}, list, error));
  EXPECT_FALSE(LevelMapBuilder::ReadEvents({{"events", 3}}, list, error));
  EXPECT_TRUE(LevelMapBuilder::ReadEvents(nullptr, list, error)) << "no sidecar: no events";
  EXPECT_TRUE(list.empty());
}

TEST_F(LevelMapTest, ABadLevelFileLogsAndLoadsNothing) {
  // The other tests call the builder directly. This one goes through Resources::Load, which
  // handles maps only once the builder is installed.
  LevelMapBuilder::Install();
  // A level folder of its own holding a broken map; templates still come from the assets.
  testing_support::TempDir dir;
  // Kept so that the root can be put back at the end, since it is shared by the whole process.
  std::string assets = engine::Resources::Root();
  std::filesystem::create_directories(dir.path() + "/Levels/Hell");
  std::filesystem::copy_file(Fixture("broken.tmj"), dir.path() + "/Levels/Hell/5.tmj");
  // The root is about to move, so the plain template loaded at the end needs a copy in the new
  // folder.
  std::filesystem::copy_file(assets + "/Prefabs/Killer.json", dir.path() + "/Killer.json");
  engine::Resources::SetRoot(dir.path());
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::Resources::Load<engine::Prefab>("Levels/Hell/5"));
  EXPECT_TRUE(log.Has("[LevelMap]")) << "the broken map is reported";
  EXPECT_FALSE(engine::Resources::Load<engine::Prefab>("Levels/Hell/6")) << "a missing one is simply absent";
  // Ordinary JSON templates still load through the same loader.
  EXPECT_TRUE(engine::Resources::Load<engine::Prefab>("Killer"));
  // The checks above are EXPECTs, which carry on after a failure, so a failed one does not skip
  // this restore.
  engine::Resources::SetRoot(assets);
}

}  // namespace
