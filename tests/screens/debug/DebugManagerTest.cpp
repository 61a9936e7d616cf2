// The level test scene's own logic: its checkpoint order and which buttons a run's events
// show. The scene object is kept inactive, so the tests drive its handlers without loading.
#include <gtest/gtest.h>

#include <optional>

#include "engine/GameObject.h"
#include "screens/debug/DebugManager.h"
#include "support/TestSupport.h"
#include "ui/core/Button.h"

namespace {

TEST(DebugManagerOrder, CheckpointsAreListedFromTheStartOfTheLevel) {
  const std::vector<engine::Vector3> sorted = DebugManager::SortedByX({{40, 1, 0}, {10, 2, 0}, {25, 3, 0}});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].x, 10);
  EXPECT_EQ(sorted[1].x, 25);
  EXPECT_EQ(sorted[2].x, 40);
  EXPECT_EQ(sorted[0].y, 2) << "each position is kept whole";
  EXPECT_TRUE(DebugManager::SortedByX({}).empty());
}

class DebugManagerButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    app.emplace();
    scene = engine::GameObject::Create("DebugScene");
    scene->SetActive(false);  // no Awake: nothing loads, nothing else is destroyed
    manager = scene->AddComponent<DebugManager>();
    manager->_startButton = Make("Start");
    manager->_restartButton = Make("Restart");
    manager->_unpauseButton = Make("Unpause");
  }
  engine::Handle<Tarnwick::UI::Button> Make(const char* name) {
    auto* o = engine::GameObject::Create(name);
    o->transform()->SetParent(scene->transform(), false);
    o->SetActive(false);
    return engine::Handle<Tarnwick::UI::Button>(o->AddComponent<Tarnwick::UI::Button>());
  }
  bool Shown(engine::Handle<Tarnwick::UI::Button>& b) { return b->gameObject()->activeSelf(); }

  std::optional<testing_support::HeadlessApp> app;
  engine::GameObject* scene = nullptr;
  DebugManager* manager = nullptr;
};

// A death offers the restarts; a restart of either kind takes them away and offers the
// start again; any pause event, resume included, offers the unpause button.
TEST_F(DebugManagerButtons, ARunsEventsShowTheButtonsThatFitIt) {
  manager->OnDeath();
  EXPECT_TRUE(Shown(manager->_restartButton));
  EXPECT_FALSE(Shown(manager->_startButton));
  for (bool fromCheckpoint : {true, false}) {
    manager->OnDeath();
    manager->OnRestart(fromCheckpoint);
    EXPECT_FALSE(Shown(manager->_restartButton)) << fromCheckpoint;
    EXPECT_TRUE(Shown(manager->_startButton)) << fromCheckpoint;
  }
  for (bool paused : {true, false}) {
    manager->_unpauseButton->gameObject()->SetActive(false);
    manager->OnPaused(paused);
    EXPECT_TRUE(Shown(manager->_unpauseButton)) << paused;
  }
}

}  // namespace
