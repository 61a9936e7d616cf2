#pragma once
// A small level on a headless app: a start point at x 0, a finish at x 100, a level
// manager, a bare runner, pool templates for the run's pieces, and recorders for the
// run's events and the analytics they send.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/tween/Tweens.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Skull.h"
#include "gameplay/run/Transition.h"
#include "gameplay/run/Tutorial.h"
#include "services/analytics/Analytics.h"
#include "support/TestSupport.h"
#include "ui/core/Recycler.h"

namespace run_test {

// Every analytics event and tutorial step, in order.
class RecordingAnalytics : public IPrimaryAnalytics {
 public:
  std::vector<std::string> events;
  std::vector<int> steps;
  std::vector<AnalyticsParams> params;
  void SendCustomEvent(const std::string& name, const AnalyticsParams* p) override {
    events.push_back(name);
    params.push_back(p ? *p : AnalyticsParams{});
  }
  void ReportTutorialStep(int step) override { steps.push_back(step); }
};

// The seven run events as short strings: "loaded", "started", "paused:1", "death",
// "restart:0", "finished", "close".
class RunRecorder {
 public:
  std::vector<std::string> log;
  RunRecorder() {
    subs_.push_back(
        {&LevelManager::OnLoaded, LevelManager::OnLoaded.Add([this] { log.push_back("loaded"); })});
    subs_.push_back(
        {&LevelManager::GameStarted, LevelManager::GameStarted.Add([this] { log.push_back("started"); })});
    subs_.push_back(
        {&LevelManager::PlayerDeath, LevelManager::PlayerDeath.Add([this] { log.push_back("death"); })});
    subs_.push_back(
        {&LevelManager::GameFinished, LevelManager::GameFinished.Add([this] { log.push_back("finished"); })});
    subs_.push_back(
        {&LevelManager::CloseStart, LevelManager::CloseStart.Add([this] { log.push_back("close"); })});
    paused_ =
        LevelManager::Paused.Add([this](bool p) { log.push_back(std::string("paused:") + (p ? "1" : "0")); });
    restart_ = LevelManager::Restart.Add(
        [this](bool c) { log.push_back(std::string("restart:") + (c ? "1" : "0")); });
  }
  ~RunRecorder() {
    for (auto& [event, sub] : subs_) event->Remove(sub);
    LevelManager::Paused.Remove(paused_);
    LevelManager::Restart.Remove(restart_);
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& s : log) n += s == what;
    return n;
  }

 private:
  std::vector<std::pair<engine::Event<>*, engine::Subscription>> subs_;
  engine::Subscription paused_, restart_;
};

// The run's pool pieces come from this folder's own small asset root (pool
// configuration and templates), set before the app starts.
struct FixtureAssets {
  FixtureAssets() { setenv("RR_ASSETS_DIR", RR_TEST_DATA_DIR, 1); }
};

class RunTest : public ::testing::Test, private FixtureAssets {
 protected:
  testing_support::HeadlessApp app{""};
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  engine::GameObject* level = nullptr;
  engine::GameObject* runner = nullptr;
  engine::GameObject* runnerChild = nullptr;
  engine::GameObject* deathFx = nullptr;
  PlayerController* player = nullptr;

  void SetUp() override {
    engine::Tweens::Install();
    Analytics::RegisterPrimaryProvider(analytics);
    Tutorial::SetIsOver(true);
    BuildLevel();
  }

  void BuildLevel() {
    level = engine::GameObject::Create("Level");
    level->SetTag("TileMap");
    auto* start = engine::GameObject::Create("Start", level->transform());
    start->SetTag("PlayerStart");
    start->transform()->SetPosition({0, 1, 0});
    auto* finish = engine::GameObject::Create("Finish", level->transform());
    finish->SetTag("Finish");
    finish->transform()->SetPosition({100, 1, 0});
    level->AddComponent<LevelManager>();

    runner = engine::GameObject::Create("Runner");
    runnerChild = engine::GameObject::Create("Body", runner->transform());
    deathFx = engine::GameObject::Create("DeathFX", runner->transform());
    deathFx->SetActive(false);
    player = runner->AddComponent<PlayerController>();
    player->DeathFX = deathFx;
  }

  void Load(int levelIndex = 1) { LevelManager::Init(player, levelIndex); }

  void MoveRunnerTo(float x) {
    auto p = runner->transform()->position();
    runner->transform()->SetPosition({x, p.y, p.z});
  }

  // What the runner's death sequence does, without the physics that leads to it.
  void Die(float atX) {
    MoveRunnerTo(atX);
    player->Death();
  }

  void StoreCheckpointAt(float x) { ::TemporarySaver::Instance().CheckpointPosition = {x, 1.2f, 0}; }

  int LiveSkulls() const {
    int n = 0;
    for (auto& s : LevelManager::Skulls) n += s && !s->InPool();
    return n;
  }
};

}  // namespace run_test
