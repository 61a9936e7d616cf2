// The shipped tutorial level: what the map holds, that Tiled itself reads it back the same,
// and that it loads into a playable run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/FxComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tiled/TiledMapLoader.h"
#include "gameplay/camera/CameraMovement.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/level/LevelLoader.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/objects/Killer.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace {

// Checks the first Hell level in two ways: as an instantiated template whose objects and tiles are
// measured, and as a run loaded through LevelLoader. A load is a routine on a host object, so
// nothing happens until the app is stepped, and its callback marks the end. After that the tests
// read the runner, camera and end points from LevelManager's statics. The last test also plays the
// level, with mouse presses injected before each step.
constexpr float kTrackSeconds = 3175200 / 44100.0f;

class Level1Test : public ::testing::Test {
 protected:
  // The map builder has to be installed before any load, since it is what lets Resources::Load
  // return a .tmj map as a template.
  void SetUp() override {
    testing_support::InstallLevelParts();
    LevelMapBuilder::Install();
  }
  testing_support::HeadlessApp app{""};
};

// Path of the raw map, for reading tiles directly instead of through the template.
std::string MapFile() {
  return engine::Resources::Root() + "/Levels/Hell/1.tmj";
}

TEST_F(Level1Test, HoldsAStartAFinishThreeCheckpointsAndAKillFloorUnderEveryPit) {
  auto prefab = engine::Resources::Load<engine::Prefab>("Levels/Hell/1");
  ASSERT_TRUE(prefab);
  // The level origin used by every world number below: map column 0 begins at x -19 and the map's
  // bottom edge is at y -8.
  engine::GameObject* root = engine::Instantiate(*prefab, {-19, -8, 0});
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag(), "TileMap");
  auto starts = engine::GameObject::FindGameObjectsWithTag("PlayerStart");
  auto finishes = engine::GameObject::FindGameObjectsWithTag("Finish");
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(finishes.size(), 1u);
  float startX = starts[0]->transform()->position().x, finishX = finishes[0]->transform()->position().x;
  EXPECT_FLOAT_EQ(finishX - startX, 140 * 6) << "the finish on beat 140";
  // The track lasts 3175200 / 44100 = 72 seconds. At 12 units a second the 840 units take 70,
  // which leaves one second to spare beyond the one subtracted here.
  EXPECT_LE(finishX - startX, (kTrackSeconds - 1) * 12) << "the music outlasts the run";
  EXPECT_FLOAT_EQ(starts[0]->transform()->position().y, -4 + 0.9f) << "standing on the ground top at -4";

  int checkpoints = 0;
  // Matching rfind at position 0 is a prefix test, so names with a suffix after Checkpoint are
  // counted too.
  for (engine::Transform* t : root->transform()->Find("Objects")->children())
    if (t->gameObject()->name().rfind("Checkpoint", 0) == 0) {
      ++checkpoints;
      EXPECT_FLOAT_EQ(t->position().z, 0) << "a checkpoint restart keeps its z";
    }
  EXPECT_EQ(checkpoints, 3);

  // Every column with no ground at the bottom row is a pit and needs a killer below it.
  engine::TiledLoadResult map = engine::TiledMapLoader::Load(MapFile());
  ASSERT_TRUE(map) << map.error;
  const engine::TiledLayer* ground = map.map->FindLayer("Ground");
  ASSERT_TRUE(ground);
  std::vector<Killer*> killers = root->GetComponentsInChildren<Killer>();
  int pits = 0;
  for (int col = 0; col < ground->width; ++col) {
    // Rows count downwards from the top, so height - 1 is the bottom row.
    if (!ground->At(col, ground->height - 1).Empty()) continue;
    ++pits;
    // The middle of the column, with one tile to a unit: column 0 gives -18.5.
    float x = -19 + col + 0.5f;
    bool covered = false;
    for (Killer* k : killers) {
      // A killer counts when it spans the column's middle and its top is no higher than -7, which
      // is 3 units below the ground top at -4.
      engine::Bounds b = k->GetComponent<engine::BoxCollider2D>()->bounds();
      covered |= b.min().x <= x && x <= b.max().x && b.max().y <= -7;
    }
    EXPECT_TRUE(covered) << "pit column " << col << " has no kill floor";
  }
  // Without this, a map with no pits would pass the loop above without checking anything.
  EXPECT_GT(pits, 0);
}

// Runs the loader's stepwise build on a host object, as the level scene would.
class Host : public engine::Behaviour {};

TEST_F(Level1Test, LoadsIntoAReadyRunAtTheStartWithTheMusicAtTimeZero) {
  engine::GameObject* loader = engine::GameObject::Create("LevelLoader");
  loader->AddComponent<LevelLoader>();
  bool done = false;
  loader->AddComponent<Host>()->StartRoutine(LevelLoader::LoadAsync(Zones::Hell, 1, [&] { done = true; }));
  // The limit turns a load that never completes into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 30 && !done; ++i) app.Step();
  ASSERT_TRUE(done);
  EXPECT_TRUE(LevelManager::IsInitialized);
  PlayerController* runner = LevelManager::Player.Get();
  ASSERT_TRUE(runner);
  engine::Vector3 start = LevelManager::StartPoint();
  EXPECT_FLOAT_EQ(start.x, -19 + 10);
  EXPECT_NEAR(runner->transform()->position().x, start.x, 1e-4f);
  EXPECT_NEAR(runner->transform()->position().y, start.y, 1e-3f);
  EXPECT_NEAR(LevelManager::EndPoint().x - start.x, 840, 1e-3f);
  ASSERT_TRUE(LevelManager::Camera);
  EXPECT_FLOAT_EQ(LevelManager::Camera->orthographicSize, 7.5f);
  ASSERT_TRUE(LevelManager::CameraMovement);
  engine::AudioSource* music = MusicManager::GetMusicAudioSource();
  ASSERT_TRUE(music);
  ASSERT_TRUE(LevelManager::Instance);
  EXPECT_EQ(music->clip(), LevelManager::Instance->soundTrack);
  // Loading only prepares the music and the run. Both stay stopped until the game is started.
  EXPECT_EQ(music->timeSamples(), 0);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(PlayerController::IsGame);
}

TEST_F(Level1Test, AMissingLevelLogsAndBuildsNothing) {
  testing_support::LogCapture log;
  engine::GameObject* loader = engine::GameObject::Create("LevelLoader");
  loader->AddComponent<LevelLoader>();
  bool done = false;
  loader->AddComponent<Host>()->StartRoutine(LevelLoader::LoadAsync(Zones::Hell, 11, [&] { done = true; }));
  // The routine needs frames to reach its failure, so the checks on the log and on done mean
  // something only after these steps.
  app.Step(10);
  EXPECT_TRUE(log.Has("Уровень не найден"));
  EXPECT_FALSE(done) << "no completion for a level that is not there";
  EXPECT_FALSE(LevelManager::IsInitialized);
  EXPECT_FALSE(LevelLoader::CheckExistLevel(Zones::Hell, 11));
  EXPECT_TRUE(LevelLoader::CheckExistLevel(Zones::Hell, 1));
  EXPECT_GE(LevelLoader::GetLastLevel(Zones::Hell), 1);
}

TEST_F(Level1Test, TappingOnItsBeatsFinishesTheLevelAndNoInputDiesAtTheFirstBlock) {
  std::ifstream in(std::string(RR_TEST_DATA_DIR) + "/level1.jumps.json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json jumps = nlohmann::json::parse(text.str());
  // Both passes share one app, so the end of the loop has to clear away the first run before the
  // second loads.
  for (bool play : {false, true}) {
    SCOPED_TRACE(play ? "tapping" : "no input");
    engine::GameObject* loader = engine::GameObject::Create("LevelLoader");
    loader->AddComponent<LevelLoader>();
    bool done = false;
    loader->AddComponent<Host>()->StartRoutine(LevelLoader::LoadAsync(Zones::Hell, 1, [&] { done = true; }));
    for (int i = 0; i < 30 && !done; ++i) app.Step();
    ASSERT_TRUE(done);
    PlayerController* runner = LevelManager::Player.Get();
    ASSERT_TRUE(runner);
    float startX = LevelManager::StartPoint().x;
    int finished = 0;
    engine::Subscription s = LevelManager::GameFinished.Add([&] { ++finished; });
    engine::Input::InjectMouseMove({-100, -100});
    LevelManager::StartGame();
    // Built anew for each pass because beats are erased as they are jumped. A set is sorted, so
    // begin() is the next beat to play.
    std::set<int> pending(jumps["jumps"].begin(), jumps["jumps"].end());
    // 4800 frames are 80 seconds, more than the 70 the run takes, so the loop ends even if the run
    // never does.
    for (int frame = 0; frame < 60 * 80 && PlayerController::IsGame; ++frame) {
      // Press from the beat on until the runner is off the ground, as a player keeps a
      // finger down through a landing.
      float beat = (runner->transform()->position().x - startX) / 6;
      bool due = play && !pending.empty() && beat >= static_cast<float>(*pending.begin());
      // An upward speed above 3 shows that the jump has begun. The beat is then dropped and the
      // button released in the same frame, so that the next beat starts a new press.
      if (due && runner->rigidbody2DComp->velocity().y > 3) {
        pending.erase(pending.begin());
        due = false;
      }
      engine::Input::InjectMouseButton(0, due, {-100, -100});
      app.Step();
    }
    // Injected input stays as it was last set, so the button is let go before the next pass.
    engine::Input::InjectMouseButton(0, false, {-100, -100});
    float reached = (runner->transform()->position().x - startX) / 6;
    // The callback writes to finished, which lives only for this pass, so it must be removed
    // before the pass ends.
    LevelManager::GameFinished.Remove(s);
    if (play) {
      EXPECT_EQ(finished, 1) << "reached beat " << reached;
      // 139.8 beats are 838.8 units, which lets the run end up to 1.2 units short of the finish
      // position at 840.
      EXPECT_GE(reached, 139.8f);
    } else {
      EXPECT_EQ(finished, 0);
      // 8 5/6 beats are 53 units from the start, and the tolerance is 1.2 units either way.
      EXPECT_NEAR(reached, 8 + 5.0f / 6, 0.2f) << "stopped by the first block";
    }
    LevelManager::CloseGame();
    engine::DestroyImmediate(loader);
    app.Step(3);
  }
}

}  // namespace
