/*
 * Steps a headless app frame by frame and checks which hooks a behaviour gets, and in what order.
 * A Recorder writes "name.Hook" into the vector that gLog points at; the fixture aims gLog at its
 * own log, and the tests compare that log after app.Step(). Where a frame in mid-run matters, a
 * test first lets earlier hooks pass and clears the log, so that only the frame under test is left
 * in it. Callbacks stored in onUpdate let a test create, activate, destroy or throw from inside a
 * running frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestSupport.h"

namespace {

// TearDown nulls this before the fixture's members are destroyed, so a hook that runs while app
// goes away is dropped by the check in Rec.
std::vector<std::string>* gLog = nullptr;

// Records every hook it gets, with its name, so order can be checked.
class Recorder : public engine::Behaviour {
 public:
  std::string tag_;
  std::function<void(Recorder*)> onUpdate;
  std::function<void(Recorder*)> onAwake;
  void Rec(const char* hook) {
    if (gLog) gLog->push_back(name() + "." + hook);
  }
  void Awake() override {
    Rec("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void FixedUpdate() override { Rec("FixedUpdate"); }
  // Logs before calling onUpdate, so the entry is there even when the callback throws.
  void Update() override {
    Rec("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};

// On an active object AddComponent runs Awake and OnEnable at once, so both entries are in the log
// by the time this returns.
Recorder* Make(const std::string& name, engine::Transform* parent = nullptr) {
  auto* g = engine::GameObject::Create(name, parent);
  auto* r = g->AddComponent<Recorder>();
  r->tag_ = name;
  return r;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  // Declared before app, so it is destroyed after it.
  std::vector<std::string> log;
  testing_support::HeadlessApp app;
};

TEST_F(LifecycleTest, HooksRunInOrderAndObjectsKeepCreationOrder) {
  Make("A");
  Make("B");
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  log.clear();
  app.Step();
  // Start waits for the first frame. Each phase then goes through all objects before the next
  // phase begins, hence A.Update, B.Update, A.LateUpdate and not A's hooks in one run.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                           "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameGetsItsFirstUpdateNextFrame) {
  Recorder* a = Make("A");
  a->onUpdate = [](Recorder* self) {
    self->onUpdate = nullptr;
    // Runs inside A.Update: C awakes at once, but its Start and first Update wait for the next
    // frame.
    Make("C");
  };
  app.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.LateUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.Awake"), 1);
  log.clear();
  app.Step();
  // A started a frame ago, so C.Start is the only Start due, and it comes ahead of A.FixedUpdate.
  EXPECT_EQ(log.front(), "C.Start");
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.Update"), 1);
}

TEST_F(LifecycleTest, ActivationAndDeactivationDuringAFrame) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  b->gameObject()->SetActive(false);
  // SetActive calls the hook before it returns; no frame is needed.
  EXPECT_EQ(log.back(), "B.OnDisable");
  app.Step();
  log.clear();
  // A re-activates B during Update: B's next Update comes a frame later.
  a->onUpdate = [b](Recorder* self) {
    self->onUpdate = nullptr;
    b->gameObject()->SetActive(true);
  };
  app.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnEnable"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 0);
  log.clear();
  app.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 1);
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
  auto* g = engine::GameObject::Create("Off");
  g->SetActive(false);
  auto* r = g->AddComponent<Recorder>();
  r->tag_ = "Off";
  // Adding a component to an inactive object runs no hook. The first activation then brings Awake
  // and OnEnable together.
  EXPECT_TRUE(log.empty());
  g->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Off.Awake", "Off.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyDepthFirstAndHandlesReadNull) {
  Recorder* parent = Make("P");
  Recorder* child = Make("C", parent->transform());
  engine::Handle<Recorder> hp(parent), hc(child);
  engine::Handle<engine::GameObject> hg(parent->gameObject());
  app.Step();
  log.clear();
  engine::Destroy(parent->gameObject());
  EXPECT_TRUE(hp);  // deferred to the end of the frame
  app.Step();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hg);
  // Both objects still get frame hooks before the queued destroy runs, so only the last four
  // entries are compared.
  std::vector<std::string> tail(log.end() - 4, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheDestroyedLaterInTheSameFrame) {
  Recorder* a = Make("A");
  Recorder* b = Make("B");
  engine::Handle<Recorder> hb(b);
  app.Step();
  a->onUpdate = [hb](Recorder*) {
    // A was created first and updates first, so B is gone before its own turn comes. The handle
    // test guards later updates, when B no longer exists.
    if (hb) engine::DestroyImmediate(hb->gameObject());
  };
  log.clear();
  app.Step();
  EXPECT_FALSE(hb);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateButStaysAwake) {
  Recorder* a = Make("A");
  app.Step();
  a->SetEnabled(false);
  log.clear();
  app.Step();
  EXPECT_TRUE(log.empty());
  a->SetEnabled(true);
  // Enabling again brings OnEnable alone; Awake and Start are not repeated.
  EXPECT_EQ(log, (std::vector<std::string>{"A.OnEnable"}));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndOthersStillRun) {
  testing_support::LogCapture capture;
  Recorder* a = Make("A");
  Make("B");
  a->onUpdate = [](Recorder*) { throw std::runtime_error("broken update"); };
  app.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.Update"), 1);
  EXPECT_TRUE(capture.Has("broken update"));
  // This looks in the engine's messages, not in gLog: the report must name the object and hook as
  // well as the exception text.
  EXPECT_TRUE(capture.Has("A.Update"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  Make("A");
  engine::Time::SetTimeScale(0);
  app.Step(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.Update"), 3);
  engine::Time::SetTimeScale(2);
  log.clear();
  app.Step();
  // At scale 1 a frame holds one fixed step, as the first test shows, so at scale 2 it holds two.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A.FixedUpdate"), 2);
}

}  // namespace
