#pragma once
// A flat level on a headless app with a level manager, the real runner template and the
// shipped level-object templates; the runner runs through them with real contacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/fx/FxComponents.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tiled/CollisionOutlines.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/objects/Coin.h"
#include "gameplay/objects/FlyingStar.h"
#include "gameplay/objects/FlyingStarsController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"
#include "support/LevelParts.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"

namespace collectibles_test {

constexpr float kGroundTop = 2;
constexpr float kRunnerY = kGroundTop + 0.9f;

// The shipped assets, seen through a folder of links whose pool configuration lists the
// star trail's templates (the shipped one is filled in by the game's own set-up). Set
// before the app starts, since the pool reads its configuration once.
struct PoolAssets {
  testing_support::TempDir dir;
  PoolAssets() {
    namespace fs = std::filesystem;
    engine::RenderSystem::Install();  // the pool's templates name sprites
    const fs::path shipped = RR_ASSETS_DIR;
    const fs::path root = dir.path();
    for (const auto& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "UI") fs::create_directory_symlink(e.path(), root / e.path().filename());
    fs::create_directory(root / "UI");
    for (const auto& e : fs::directory_iterator(shipped / "UI"))
      if (e.path().filename() != "Recycler.json")
        fs::create_symlink(e.path(), root / "UI" / e.path().filename());
    std::ofstream(root / "UI" / "Recycler.json")
        << R"({"recyclables": [{"Count": 1, "Template": "UI/Pool/FlyingStars"},
                               {"Count": 3, "Template": "UI/Pool/FlyingStar"}]})";
    setenv("RR_ASSETS_DIR", root.c_str(), 1);
  }
};

class CollectiblesTest : public ::testing::Test, private PoolAssets {
 protected:
  testing_support::HeadlessApp app{""};
  engine::GameObject* level = nullptr;
  PlayerController* player = nullptr;

  void SetUp() override {
    testing_support::InstallLevelParts();
    engine::Tweens::Install();
    engine::Input::InjectMouseMove({-100, -100});
    Tutorial::SetIsOver(true);
    // One quest of every kind with a target out of reach, so every counted step shows.
    DailyQuestsData counters;
    for (int kind = 0; kind < kQuestTypeCount; ++kind)
      counters.Quests.Add({Tarnwick::DateTime::MinValue(), QuestType(kind), 1 << 30, 0, 350});
    DailyQuestsController::Data = counters;
    LevelsController::Initialize();

    level = engine::GameObject::Create("Level");
    level->SetTag("TileMap");
    auto* start = engine::GameObject::Create("Start", level->transform());
    start->SetTag("PlayerStart");
    start->transform()->SetPosition({5, kRunnerY, 0});
    auto* finish = engine::GameObject::Create("Finish", level->transform());
    finish->SetTag("Finish");
    finish->transform()->SetPosition({250, kRunnerY, 0});
    level->AddComponent<LevelManager>();
    BuildGround(300);

    auto prefab = engine::Resources::Load<engine::Prefab>("General/Character");
    ASSERT_TRUE(prefab);
    engine::GameObject* g = engine::Instantiate(*prefab, {5, kRunnerY, 0});
    player = g->GetComponent<PlayerController>();
    ASSERT_TRUE(player);
  }

  void TearDown() override {
    GameplayHooks::Get() = {};
    DailyQuestsController::Data.reset();
    BoostersManager::Data.Clear();
  }

  void BuildGround(int width) {
    auto loops = engine::CollisionOutlines::Build(width, 2, [](int, int) { return true; });
    engine::GameObject* g = engine::GameObject::Create("Ground");
    g->SetLayer(LayerHelper::Ground);
    g->AddComponent<engine::ChainCollider2D>()->SetOutlines(loops);
  }

  engine::GameObject* Place(const char* templatePath, engine::Vector3 at) {
    auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
    EXPECT_TRUE(prefab) << templatePath;
    return prefab ? engine::Instantiate(*prefab, at, level->transform()) : nullptr;
  }

  // Objects start in the frame after they are made; the run then initialises, as the
  // level loader does once the template is in.
  void Load() {
    app.Step();
    LevelManager::Init(player, 1);
    app.Step();
  }

  float RunnerX() const { return player->transform()->position().x; }

  void FullRestart() {
    if (PlayerController::IsGame) player->Death();
    LevelManager::RestartLevel(false);
  }

  // Starts the run and steps until the runner has passed x (or a few seconds went by).
  void RunTo(float x) {
    if (!LevelManager::IsGameStarted()) LevelManager::StartGame();
    for (int i = 0; i < 60 * 20 && RunnerX() < x && PlayerController::IsGame; ++i) app.Step();
    ASSERT_GE(RunnerX(), x) << "the runner did not get there";
  }

  // The runner dies where it is (a restart always follows a death), then the run
  // restarts at a checkpoint at x.
  void RestartFromCheckpointAt(float x) {
    if (PlayerController::IsGame) player->Death();
    ::TemporarySaver::Instance().CheckpointPosition = {x, kRunnerY, 0};
    LevelManager::RestartLevel(true);
    app.Step();
  }

  static int QuestSteps(QuestType q) {
    for (const QuestData& quest : DailyQuestsController::Data->Quests)
      if (quest.Type == q) return quest.Received;
    return 0;
  }

  static ::TemporarySaver& Record() { return ::TemporarySaver::Instance(); }
};

}  // namespace collectibles_test
