#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "support/TestSupport.h"
#include "ui/core/BoxCollider2DScaler.h"
#include "ui/core/Recycler.h"

namespace {

using Tarnwick::UI::Element;
using Tarnwick::UI::Recycler;

struct Calls {
  int created = 0, received = 0, released = 0;
};
Calls calls;

class PooledSample : public Element,
                     public Tarnwick::UI::ICreatable,
                     public Tarnwick::UI::IReceivable,
                     public Tarnwick::UI::IReleasable {
 public:
  void OnCreate() override { ++calls.created; }
  void OnReceived() override { ++calls.received; }
  void OnReleased() override { ++calls.released; }
};
class BasePiece : public Element, public Tarnwick::UI::IRecyclable {};
class DerivedPiece : public BasePiece {};
class OtherPiece : public Element, public Tarnwick::UI::IRecyclable {};
class NotElementPiece : public engine::Behaviour, public Tarnwick::UI::IRecyclable {};
// Stands in for the view layer's blocker, which registers under this name.
class TestBlocker : public Element, public Tarnwick::UI::IRecyclable {};

// The pool reads "UI/Recycler" from the assets folder the app starts with.
class PoolApp {
 public:
  explicit PoolApp(const char* assets) {
    // After the UI's own registration, so the stand-in blocker replaces the real one.
    engine::ComponentRegistry::Register<PooledSample>("PooledSample");
    engine::ComponentRegistry::Register<DerivedPiece>("DerivedPiece");
    engine::ComponentRegistry::Register<OtherPiece>("OtherPiece");
    engine::ComponentRegistry::Register<NotElementPiece>("NotElementPiece");
    engine::ComponentRegistry::Register<TestBlocker>("Blocker");
    setenv("RR_ASSETS_DIR", (std::string(RR_TEST_DATA_DIR) + "/" + assets).c_str(), 1);
    app = std::make_unique<testing_support::HeadlessApp>();
  }
  std::unique_ptr<testing_support::HeadlessApp> app;
};

engine::Vector3 World(Element* e) {
  return e->transform()->position();
}

TEST(Recycler, PieceGivenBackAndAskedForAgainIsTheSameObjectMadeReady) {
  PoolApp pool("good");
  auto* piece = Recycler::Get<PooledSample>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->gameObject()->name(), "PooledSample [Recyclable]");
  EXPECT_EQ(piece->Parent(), Recycler::Instance().Root()) << "a fresh copy stays under the root";
  EXPECT_EQ(calls.created, 1);
  EXPECT_EQ(calls.received, 1);

  piece->SetParent(nullptr);
  piece->SetScale({2, 2, 2});
  Recycler::Release(piece);
  EXPECT_FALSE(piece->gameObject()->activeSelf());
  EXPECT_EQ(World(piece), engine::Vector3(1000, 1000, 0));
  EXPECT_EQ(calls.released, 1);

  auto* again = Recycler::Get<PooledSample>();
  EXPECT_EQ(again, piece);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(again->Parent(), nullptr);
  EXPECT_EQ(again->Scale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(World(again), engine::Vector3(1000, 1000, 0)) << "until the caller places it";
  EXPECT_EQ(calls.created, 1);
  EXPECT_EQ(calls.received, 2);
  EXPECT_EQ(calls.released, 1);
}

TEST(Recycler, TheRootIsPersistentAndParked) {
  PoolApp pool("good");
  engine::Transform* root = Recycler::Instance().Root();
  EXPECT_EQ(root->gameObject()->name(), "Recycler");
  EXPECT_EQ(root->position(), engine::Vector3(1000, 1000, 0));
  engine::DestroyImmediate(root->gameObject());
  EXPECT_NE(Recycler::Instance().Root(), nullptr) << "made again when missing";
}

TEST(Recycler, KeysAreConcreteClasses) {
  PoolApp pool("good");
  testing_support::LogCapture log;
  auto* derived = Recycler::Get<DerivedPiece>();
  ASSERT_NE(derived, nullptr);
  BasePiece* asBase = derived;
  Recycler::Release(asBase);
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(DerivedPiece)), 1u);

  EXPECT_EQ(Recycler::Get<BasePiece>(), nullptr) << "a base class finds neither queue nor template";
  EXPECT_TRUE(log.Has("[Recycler] No template of type"));
  EXPECT_TRUE(log.Has("BasePiece"));
  EXPECT_EQ(Recycler::Get<DerivedPiece>(), derived);
}

TEST(Recycler, UnknownTemplateIsLoggedAndGivesNull) {
  PoolApp pool("good");
  testing_support::LogCapture log;
  EXPECT_EQ(Recycler::Get<OtherPiece>(), nullptr);
  EXPECT_EQ(log.Count("[Recycler] No template of type", static_cast<int>(engine::LogType::Error)), 1);
}

TEST(Recycler, ReleasingAForeignObjectAdoptsIt) {
  PoolApp pool("good");
  auto* other = engine::GameObject::Create("Stray")->AddComponent<OtherPiece>();
  Recycler::Release(other);
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(OtherPiece)), 1u);
  EXPECT_EQ(Recycler::Get<OtherPiece>(), other);
  Recycler::Release<OtherPiece>(nullptr);  // ignored
}

TEST(Recycler, DoubleReleaseDoesNotHandOnePieceToTwoOwners) {
  PoolApp pool("good");
  testing_support::LogCapture log;
  auto* piece = Recycler::Get<PooledSample>();
  Recycler::Release(piece);
  Recycler::Release(piece);
  EXPECT_TRUE(log.Has("is already released"));
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(PooledSample)), 1u);
  auto* first = Recycler::Get<PooledSample>();
  auto* second = Recycler::Get<PooledSample>();
  EXPECT_NE(first, second);
}

TEST(Recycler, DestroyedPiecesAreSkipped) {
  PoolApp pool("good");
  auto* piece = Recycler::Get<PooledSample>();
  Recycler::Release(piece);
  engine::DestroyImmediate(piece->gameObject());
  Recycler::Release(piece == nullptr ? nullptr : static_cast<PooledSample*>(nullptr));
  auto* fresh = Recycler::Get<PooledSample>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
}

TEST(Recycler, PrePoolMakesOneCopyPerFrame) {
  PoolApp pool("good");
  int completed = 0;
  engine::Routines::Start(nullptr, Recycler::PrePool([&] { ++completed; }));
  auto parked = [] { return Recycler::Instance().ParkedCount(typeid(PooledSample)); };
  EXPECT_EQ(parked(), 1u);
  EXPECT_EQ(Recycler::Instance().GetState(), Recycler::State::Initialization);
  pool.app->Step();
  EXPECT_EQ(parked(), 2u);
  pool.app->Step();
  EXPECT_EQ(parked(), 3u);
  EXPECT_EQ(completed, 0);
  pool.app->Step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Recycler::Instance().GetState(), Recycler::State::Initialized);
  EXPECT_EQ(calls.created, 3);
  EXPECT_EQ(calls.received, 0) << "pre-pooled copies are not handed out";

  auto* root = Recycler::Instance().Root();
  ASSERT_EQ(root->childCount(), 3);
  for (auto* child : root->children()) {
    EXPECT_EQ(child->gameObject()->name(), "PooledSample [Recyclable]");
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_EQ(child->position(), engine::Vector3(1000, 1000, 4)) << "keeps its own z";
  }
}

TEST(Recycler, SecondPrePoolWarnsAndDoesNotComplete) {
  PoolApp pool("good");
  testing_support::LogCapture log;
  int first = 0, second = 0;
  engine::Routines::Start(nullptr, Recycler::PrePool([&] { ++first; }));
  engine::Routines::Start(nullptr, Recycler::Initialize([&] { ++second; }));
  EXPECT_TRUE(log.Has("[Recycler] Not necessary many call, current state is Initialization"));
  pool.app->Step(5);
  engine::Routines::Start(nullptr, Recycler::PrePool([&] { ++second; }));
  EXPECT_TRUE(log.Has("[Recycler] Not necessary many call, current state is Initialized"));
  pool.app->Step(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(PooledSample)), 3u);
}

TEST(Recycler, MakingTheRoutineDoesNothingUntilItRuns) {
  PoolApp pool("good");
  {
    engine::Routine r = Recycler::PrePool(nullptr);
    EXPECT_EQ(Recycler::Instance().GetState(), Recycler::State::None);
  }
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(PooledSample)), 0u);
}

TEST(Recycler, BadTemplatesAreReportedAndSkipped) {
  testing_support::LogCapture log;
  PoolApp pool("bad");
  EXPECT_TRUE(log.Has("[Recycler] Template not found: UI/Pool/Nope"));
  engine::Routines::Start(nullptr, Recycler::PrePool(nullptr));
  pool.app->Step(4);
  EXPECT_EQ(Recycler::Instance().GetState(), Recycler::State::Initialized);
  EXPECT_EQ(log.Count("[Recycler] NotElement is not an element"), 2) << "once per copy";
  EXPECT_EQ(Recycler::Instance().ParkedCount(typeid(OtherPiece)), 1u);
  EXPECT_EQ(Recycler::Instance().Root()->childCount(), 1) << "failed clones are destroyed";
  EXPECT_TRUE(engine::GameObject::Find("NotElement") == nullptr);

  EXPECT_NE(Recycler::Get<OtherPiece>(), nullptr);
  EXPECT_TRUE(log.Has("Missing IRecyclable component on Plain"));
}

TEST(Recycler, TrimDropsEntriesWithoutTemplatesKeepingOrder) {
  PoolApp pool("bad");
  auto& list = Recycler::Recyclables();
  ASSERT_EQ(list.size(), 4u);
  Recycler::Add(nullptr, typeid(PooledSample));
  Recycler::Trim();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Template->name(), "Plain");
  EXPECT_EQ(list[1].Template->name(), "NotElement");
  EXPECT_EQ(list[2].Template->name(), "Other");
  // An entry whose template is already of that class is not added twice.
  Recycler::Add(list[2].Template, typeid(OtherPiece));
  EXPECT_EQ(list.size(), 3u);
}

TEST(Recycler, MissingAssetGivesAnEmptyPool) {
  testing_support::LogCapture log;
  PoolApp pool("no-such-folder");
  EXPECT_TRUE(log.Has("Created new Recycler"));
  EXPECT_TRUE(Recycler::Recyclables().empty());
}

TEST(Recycler, BuiltInBlockerIsAnInactiveCopyUnderTheRoot) {
  PoolApp pool("good");
  auto* blocker = Recycler::Get<TestBlocker>();
  ASSERT_NE(blocker, nullptr);
  auto* go = blocker->gameObject();
  EXPECT_EQ(go->name(), "Blocker [Recyclable]");
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(blocker->Parent(), Recycler::Instance().Root());
  EXPECT_NE(go->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(go->GetComponent<Tarnwick::UI::BoxCollider2DScaler>(), nullptr);
}

}  // namespace
