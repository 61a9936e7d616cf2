/*
 * Registers two small scenes and checks loading, unloading, look-up, messages and process exit on
 * a headless app. LoadScene has built its scene by the time it returns, while the Async calls
 * finish during a later app.Step(). Counter serves as a marker component: its static total tells
 * how many were destroyed, and its hit fields tell which messages arrived.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

class Counter : public engine::Behaviour {
 public:
  int destroyed = 0;
  // Static so that it can still be read after the components are gone. It outlives a test as well,
  // hence the reset in SetUp.
  static int destroyedTotal;
  void OnDestroy() override { ++destroyedTotal; }
  int hits = 0;
  float last = 0;
  void Hit() { ++hits; }
  void HitWith(float v) {
    ++hits;
    last = v;
  }
};
int Counter::destroyedTotal = 0;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::destroyedTotal = 0;
    // The callback builds the scene's objects each time the scene is loaded, not at registration.
    SceneManager::RegisterScene(
        "Level", [](engine::Scene&) { GameObject::Create("LevelRoot")->AddComponent<Counter>(); });
    SceneManager::RegisterScene("Menu", [](engine::Scene&) { GameObject::Create("MenuRoot"); });
  }
  testing_support::HeadlessApp app;
};

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepOtherScenes) {
  ASSERT_TRUE(SceneManager::LoadScene("Menu", LoadSceneMode::Single));
  ASSERT_TRUE(SceneManager::LoadScene("Level", LoadSceneMode::Additive));
  // The Single load replaced what was there, so just Menu and Level count.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("LevelRoot")->scene()->name(), "Level");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");  // additive loads don't take over
  auto op = SceneManager::UnloadSceneAsync("Level");
  // The unload is only queued here; the next frame carries it out.
  EXPECT_FALSE(op.isDone());
  app.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
  EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
  // LevelRoot carries the only Counter in this test.
  EXPECT_EQ(Counter::destroyedTotal, 1);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButPersistentObjectsSurvive) {
  SceneManager::LoadScene("Menu");
  // Created in the active scene, Menu, so it would go with Menu but for the call below.
  GameObject* keeper = GameObject::Create("Keeper");
  engine::DontDestroyOnLoad(keeper);
  engine::Handle<GameObject> hk(keeper);
  // A handle reads null once its object is destroyed, which a raw pointer could not show.
  engine::Handle<GameObject> menuRoot(GameObject::Find("MenuRoot"));
  SceneManager::LoadScene("Level");
  EXPECT_FALSE(menuRoot);
  EXPECT_TRUE(hk);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
}

TEST_F(SceneTest, StepwiseLoadCompletesOnALaterFrameAndUnknownSceneFails) {
  testing_support::LogCapture log;
  auto op = SceneManager::LoadSceneAsync("Level");
  // Nothing of the scene is built until a frame has run.
  EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
  app.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
  // An unregistered name gives false and a log entry that names it.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(log.Has("Nowhere"));
}

TEST_F(SceneTest, SceneCreatedAtRunTimeTakesMovedObjects) {
  engine::Scene* s = SceneManager::CreateScene("Pages");
  ASSERT_NE(s, nullptr);
  GameObject* g = GameObject::Create("Page");
  // The page starts in the scene active at its creation; the move makes it the one root of Pages.
  SceneManager::MoveGameObjectToScene(g, s);
  EXPECT_EQ(g->scene(), s);
  EXPECT_EQ(s->rootCount(), 1);
  EXPECT_EQ(SceneManager::CreateScene("Pages"), nullptr);  // name taken
}

TEST_F(SceneTest, FindsByNameTagAndType) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  b->SetTag("Player");
  b->AddComponent<Counter>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Counter>();
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), b);
  // A slash walks from parent to child, so B is found by bare name and by path.
  EXPECT_EQ(GameObject::Find("A/B"), b);
  // Look-up by name passes over inactive objects.
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  // B's Counter alone by default; passing true adds the one on the inactive Hidden.
  EXPECT_EQ(engine::FindObjectsOfType<Counter>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Counter>(true).size(), 2u);
}

TEST_F(SceneTest, MessagesReachRegisteredReceiversAndUnansweredOnesAreLogged) {
  // Ties a message name to a member function, so that SendMessage can reach it by string.
  engine::Messages::Register<Counter>("Hit", &Counter::Hit);
  engine::Messages::Register<Counter>("HitWith", &Counter::HitWith);
  GameObject* g = GameObject::Create("Target");
  auto* c = g->AddComponent<Counter>();
  g->SendMessage("Hit");
  g->SendMessage("HitWith", 3);  // an int reaches a float parameter
  EXPECT_EQ(c->hits, 2);
  EXPECT_FLOAT_EQ(c->last, 3.0f);
  // Starts after the answered messages, so the single error belongs to "Nobody".
  testing_support::LogCapture log;
  g->SendMessage("Nobody");
  EXPECT_TRUE(log.Has("Nobody"));
  EXPECT_EQ(log.Errors(), 1);
}

// A process that leaves through std::exit with scenes, persistent objects and queued
// destroys still alive exits cleanly: under the sanitizers a teardown that touches freed
// statics would be reported and change the exit code.
TEST_F(SceneTest, ExitWithScenesAliveIsClean) {
  // In this style GoogleTest starts the test binary anew for the child instead of going on from a
  // bare fork, which matters when the process may hold threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child process, so std::exit ends that one and the parent only checks its
  // exit code.
  EXPECT_EXIT(
      {
        SceneManager::LoadScene("Menu");
        SceneManager::LoadScene("Level", LoadSceneMode::Additive);
        GameObject* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Counter>();
        engine::DontDestroyOnLoad(keeper);
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(keeper->transform());
        engine::Destroy(GameObject::Create("Doomed"));
        app.Step(2);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
