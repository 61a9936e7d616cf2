// Loading the level scene through SceneLoader: a fresh scene each time, the callbacks.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/fx/FxComponents.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"

namespace {

// Starts level loads and steps a headless app until the completion callback has counted, then
// reads the outcome from the static state of LevelManager and PlayerController. The app is a
// fixture member, so it exists before SetUp installs the level parts and the map builder that the
// loads rely on. One test loads the same level twice and compares the runners; the other asks for
// a level that has no map.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::InstallLevelParts();
    LevelMapBuilder::Install();
  }
  testing_support::HeadlessApp app{""};
};

TEST_F(SceneLoaderTest, LoadsTheLevelSceneAndReloadsItFromAFreshCopy) {
  int loaded = 0, completed = 0;
  engine::Subscription s = SceneLoader::Loaded.Add([&] { ++loaded; });
  SceneLoader::Load(1, false, [&] { ++completed; });
  // The 120-frame cap turns a load that never completes into a failed check instead of a hang.
  for (int i = 0; i < 120 && !completed; ++i) app.Step();
  ASSERT_EQ(completed, 1);
  EXPECT_EQ(loaded, 1);
  engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneLoader::SceneName);
  ASSERT_TRUE(scene && scene->isLoaded());
  EXPECT_TRUE(LevelManager::IsInitialized);
  // Held as a handle, so it can still be tested after the reload has destroyed its object.
  engine::Handle<PlayerController> first = LevelManager::Player;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject()->scene(), scene) << "the runner lives in the level scene";

  SceneLoader::Load(1, false, [&] { ++completed; });
  // The counter carries over from the first load, so this waits for 2.
  for (int i = 0; i < 120 && completed < 2; ++i) app.Step();
  ASSERT_EQ(completed, 2);
  EXPECT_EQ(loaded, 2);
  EXPECT_FALSE(first) << "the first runner went with the old scene";
  ASSERT_TRUE(LevelManager::Player);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("TileMap").size(), 1u) << "one level at a time";
  SceneLoader::Loaded.Remove(s);
}

TEST_F(SceneLoaderTest, AMissingLevelStillEndsTheLoadButLeavesNothingToStart) {
  testing_support::LogCapture log;
  int completed = 0;
  SceneLoader::Load(11, false, [&] { ++completed; });
  for (int i = 0; i < 120 && !completed; ++i) app.Step();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(log.Has("Уровень не найден"));
  EXPECT_FALSE(LevelManager::IsInitialized);
  // Starting after the failed load must leave the game flag down.
  LevelManager::StartGame();
  EXPECT_FALSE(PlayerController::IsGame);
}

}  // namespace
