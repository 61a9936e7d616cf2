#pragma once
// A flat level on a headless app with a level manager, the real runner template and the
// shipped hint templates; the runner runs through them with real contacts. Tweens are
// not installed on the frame loop: tests advance them by hand to read exact times.
#include <gtest/gtest.h>

#include <string>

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
#include "gameplay/hints/HintObject.h"
#include "gameplay/hints/HoldHintObject.h"
#include "gameplay/objects/FlyingStar.h"
#include "gameplay/objects/FlyingStarsController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"

namespace hints_test {

constexpr float kGroundTop = 2;
constexpr float kRunnerY = kGroundTop + 0.9f;
constexpr float kStartX = 5;

// The render and effect components must be known before the app starts: the pool reads
// its templates when the first scene has loaded.
struct EngineParts {
  EngineParts() {
    engine::RenderSystem::Install();
    engine::fx::RegisterFxComponents();
  }
};

class HintsTest : public ::testing::Test, private EngineParts {
 protected:
  testing_support::HeadlessApp app{""};
  engine::GameObject* level = nullptr;
  PlayerController* player = nullptr;

  void SetUp() override {
    LayerHelper::SetupLayers();
    engine::Tweens::Init();
    engine::Input::InjectMouseMove({-100, -100});
    Tutorial::SetIsOver(true);
    Pool<FlyingStarsController>("UI/Pool/FlyingStars");
    Pool<FlyingStar>("UI/Pool/FlyingStar");

    level = engine::GameObject::Create("Level");
    level->SetTag("TileMap");
    auto* start = engine::GameObject::Create("Start", level->transform());
    start->SetTag("PlayerStart");
    start->transform()->SetPosition({kStartX, kRunnerY, 0});
    auto* finish = engine::GameObject::Create("Finish", level->transform());
    finish->SetTag("Finish");
    finish->transform()->SetPosition({150, kRunnerY, 0});
    level->AddComponent<LevelManager>();
    BuildGround(200);
  }

  template <typename T>
  static void Pool(const char* path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    ASSERT_TRUE(prefab) << path;
    Tarnwick::UI::Recycler::Instance();
    Tarnwick::UI::Recycler::Add(prefab, typeid(T));
  }

  static void BuildGround(int width) {
    auto loops = engine::CollisionOutlines::Build(width, 2, [](int, int) { return true; });
    engine::GameObject* g = engine::GameObject::Create("Ground");
    g->SetLayer(LayerHelper::Ground);
    g->AddComponent<engine::ChainCollider2D>()->SetOutlines(loops);
  }

  engine::GameObject* Place(const std::string& templatePath, float x) {
    auto prefab = engine::Resources::Load<engine::Prefab>(templatePath);
    EXPECT_TRUE(prefab) << templatePath;
    return prefab ? engine::Instantiate(*prefab, {x, kRunnerY, 0}, level->transform()) : nullptr;
  }

  // The runner comes in with the level, as the loader does; objects start in the frame
  // after they are made, then the run initialises.
  void Load() {
    auto prefab = engine::Resources::Load<engine::Prefab>("General/Character");
    ASSERT_TRUE(prefab);
    player = engine::Instantiate(*prefab, {kStartX, kRunnerY, 0})->GetComponent<PlayerController>();
    ASSERT_TRUE(player);
    app.Step();
    LevelManager::Init(player, 1);
    app.Step();
  }

  float RunnerX() const { return player->transform()->position().x; }

  void RunTo(float x) {
    if (!LevelManager::IsGameStarted()) LevelManager::StartGame();
    for (int i = 0; i < 60 * 20 && RunnerX() < x && PlayerController::IsGame; ++i) app.Step();
    ASSERT_GE(RunnerX(), x) << "the runner did not get there";
  }

  // Puts the runner at a stored checkpoint; nothing is stepped afterwards.
  static void RestartFromCheckpointAt(float x) {
    ::TemporarySaver::Instance().CheckpointPosition = {x, kRunnerY, 0};
    LevelManager::RestartLevel(true);
  }

  // The hint's visuals are shown (whichever hint kind the object carries).
  static bool Shown(engine::GameObject* hint) {
    engine::GameObject* container = nullptr;
    if (auto* h = hint->GetComponent<HintObject>()) container = h->_container.Get();
    if (auto* h = hint->GetComponent<HoldHintObject>()) container = h->_container.Get();
    return container && container->activeInHierarchy();
  }
  static bool Animating(engine::GameObject* hint) {
    auto* h = hint->GetComponent<HintObject>();
    return h && h->_sequence.IsActive() && h->_sequence.IsPlaying();
  }
};

}  // namespace hints_test
