/*
 * Follows singleton components through an app's life. The first read of an instance creates or
 * adopts one, app.Step() then carries out what waits for the frame, such as a quit or the removal
 * of duplicates, and a read after the quit yields null from the types that keep a closing flag.
 * Each test builds its HeadlessApp first, because its later calls need a running engine.
 */
#include <gtest/gtest.h>

#include "core/ApplicationObserver.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "support/TestSupport.h"

namespace {

using Tarnwick::ApplicationObserver;

TEST(ApplicationObserver, QuitIsRaisedOnlyOnceTheObserverExists) {
  testing_support::HeadlessApp app;
  int quits = 0;
  // Subscribing to the static event does not create the observer, so the count stays at 0.
  ApplicationObserver::Quit.Add([&] { ++quits; });
  engine::Application::Quit();
  app.Step();  // no observer yet: nothing relays the quit
  EXPECT_EQ(quits, 0);
}

TEST(ApplicationObserver, AfterAReadTheNextQuitRaisesQuitOnceAndInstanceYieldsNone) {
  testing_support::HeadlessApp app;
  int quits = 0;
  ApplicationObserver::Quit.Add([&] { ++quits; });
  ASSERT_NE(ApplicationObserver::Instance(), nullptr);
  app.Step();
  engine::Application::Quit();
  app.Step();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ApplicationObserver::Instance(), nullptr);
}

TEST(ApplicationObserver, TwoHandPlacedObserversAreReplacedByOnePersistentOne) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture log;
  engine::GameObject::Create("First")->AddComponent<ApplicationObserver>();
  engine::GameObject::Create("Second")->AddComponent<ApplicationObserver>();
  ApplicationObserver* o = ApplicationObserver::Instance();
  ASSERT_NE(o, nullptr);
  // One warning for the whole lookup, not one for each extra object.
  EXPECT_EQ(
      log.Count(
          "You have more than one ApplicationObserver in the scene. You only need 1, it's a singleton!"),
      1);
  EXPECT_EQ(o->gameObject()->scene(), engine::SceneManager::PersistentScene());
  app.Step();  // the duplicates go at the end of the frame
  EXPECT_EQ(engine::FindObjectsOfType<ApplicationObserver>().size(), 1u);
  EXPECT_EQ(ApplicationObserver::Instance(), o);
}

TEST(ApplicationObserver, OneHandPlacedObserverIsAdoptedRenamedAndDiesWithItsScene) {
  testing_support::HeadlessApp app;
  engine::SceneManager::RegisterScene("Level", [](engine::Scene&) {
    engine::GameObject::Create("Placed")->AddComponent<ApplicationObserver>();
  });
  engine::SceneManager::LoadScene("Level");
  ApplicationObserver* o = ApplicationObserver::Instance();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->gameObject()->name(), "ApplicationObserver");
  EXPECT_EQ(o->gameObject()->scene()->name(), "Level");  // adopted, not made persistent
  // No frame is stepped before the next read, so the unload must already have taken the adopted
  // observer with it.
  engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneByName("Level"));
  ApplicationObserver* again = ApplicationObserver::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->gameObject()->scene(), engine::SceneManager::PersistentScene());
}

TEST(ApplicationObserver, FrameUpdateCarriesTheFramesDeltaAndPausedFollowsTheApp) {
  testing_support::HeadlessApp app;
  std::vector<float> deltas;
  std::vector<bool> pauses;
  ApplicationObserver::FrameUpdate.Add([&](float dt) { deltas.push_back(dt); });
  // Paused belongs to the instance, unlike the static FrameUpdate. This read also creates the
  // observer before the three frames are stepped.
  ApplicationObserver::Instance()->Paused.Add([&](bool p) { pauses.push_back(p); });
  app.Step(3);
  ASSERT_EQ(deltas.size(), 3u);
  EXPECT_FLOAT_EQ(deltas[0], 1.0f / 60.0f);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(ApplicationObserver, InternetCheckNeedsTheNetwork) {
  testing_support::HeadlessApp app;
  engine::Platform::SetNetworkReachableForTests(false);
  int has = 0;
  ApplicationObserver::HasInternet.Add([&] { ++has; });
  EXPECT_FALSE(ApplicationObserver::CheckInternetConnection());
  EXPECT_EQ(has, 0);
  // Reachability is set on the platform, not on this app, so it is put back for later tests.
  engine::Platform::SetNetworkReachableForTests(true);
}

// Two templates share one name: Service derives from the global one, Plain from the one in
// Tarnwick::DesignPatterns. Each class passes itself as the argument, which gives it static state
// of its own.
class Service : public SingletonBehaviour<Service> {};
class Plain : public Tarnwick::DesignPatterns::SingletonBehaviour<Plain> {};

TEST(SingletonBehaviour, EachTypeHasItsOwnInstanceAndClosingFlag) {
  testing_support::HeadlessApp app;
  Service* s = Service::MInstance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "Service");
  EXPECT_EQ(Service::MInstance(), s);
  Plain* p = Plain::MInstance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->gameObject()->name(), "Plain");
  app.Step();
  engine::Application::Quit();
  app.Step();
  EXPECT_EQ(Service::MInstance(), nullptr);
  EXPECT_NE(Plain::MInstance(), nullptr);  // the twin has no closing flag
}

}  // namespace
