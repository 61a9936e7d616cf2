// The effect pool: catalogue loading and its errors, pre-creation over frames, get and
// release, automatic and timed release, flipping, resets and tweens that die with a release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/FxManager.h"
#include "core/FxPool.h"
#include "core/PoolableFx.h"
#include "core/PoolableFxExtensions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/TestSupport.h"

namespace {

using engine::Vector3;
using engine::fx::ParticleSystem;

// "A": a short non-looping burst with a trail child and a flippable child system.
const char* kA = R"({ "name": "A", "components": [
  { "type": "ParticleSystem", "main": { "duration": 0.5, "loop": false, "startLifetime": 0.2,
    "startRotation": [0.1, 0.5] }, "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": 3 } ] } } ],
  "children": [
    { "name": "Glow", "position": [0, 0.5, 0], "components": [
      { "type": "ParticleSystem", "main": { "duration": 0.5, "loop": false, "startLifetime": 0.3, "startRotation": 1 },
        "emission": { "rateOverTime": 10 } } ] },
    { "name": "Tail", "components": [ { "type": "TrailRenderer", "time": 0.3 } ] } ] })";
// "B": a looping emitter.
const char* kB = R"({ "name": "B", "components": [
  { "type": "ParticleSystem", "main": { "startLifetime": 1 }, "emission": { "rateOverTime": 5 } } ] })";
const char* kC =
    R"({ "name": "C", "components": [ { "type": "ParticleSystem", "main": { "loop": false } } ] })";

// The default catalogue asks for 3 + 12 + 1 = 16 instances. A and B share a group and C stands
// apart, so a release by group can be told from a release of everything.
const char* kCatalogue = R"({ "Groups": [ { "Name": "Sparks" }, { "Name": "Other" } ],
  "Effects": [
    { "TemplateObject": "FX/A", "Group": { "Name": "Sparks" }, "InstancesCount": 3 },
    { "TemplateObject": "FX/B", "Group": { "Name": "Sparks" }, "InstancesCount": 12 },
    { "TemplateObject": "FX/C", "Group": { "Name": "Other" }, "InstancesCount": 1 } ] })";

// Gives each test an app, a temporary asset folder with the three templates, and a pool that
// starts unloaded. SetUp writes no catalogue, so a test chooses its own or goes without.
class FxPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FxManager::Unload();
    Write("FX/A.json", kA);
    Write("FX/B.json", kB);
    Write("FX/C.json", kC);
    engine::Resources::SetRoot(assets.path());
    // Advances the tweens once per frame, after Update. The id is kept so that TearDown can take
    // the handler off again.
    tweens = engine::Application::AddPhaseHandler(engine::FramePhase::AfterUpdate, [] {
      engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
  }
  // Runs before the members are destroyed, so the pool is unloaded while the app still lives.
  void TearDown() override {
    engine::Application::RemovePhaseHandler(tweens);
    FxManager::Unload();
  }
  // Folders are made first because ofstream does not create them. The temporary stream closes at
  // the end of its statement, so the text is on disk when Write returns.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(assets / name).parent_path());
    std::ofstream(assets / name) << text;
  }
  // Loads the catalogue and lets pre-creation finish.
  void InitPool(const char* catalogue = kCatalogue) {
    Write("FXs.json", catalogue);
    FxManager::Init();
    app.Step(3);
  }
  // Turns seconds into frames of 1/60 s. The added half rounds to the nearest frame, where a bare
  // cast could lose one: 2.9 s gives 174 frames.
  void Seconds(float s) { app.Step(static_cast<int>(s * 60 + 0.5f)); }

  testing_support::HeadlessApp app;
  testing_support::TempDir assets;
  int tweens = 0;
};

TEST_F(FxPoolTest, PreCreationPausesAfterThe1stAnd11thInstance) {
  Write("FXs.json", R"({ "Effects": [
    { "TemplateObject": "FX/A", "InstancesCount": 3 }, { "TemplateObject": "FX/B", "InstancesCount": 12 } ] })");
  FxManager::Init();
  FxPool* pool = FxPool::Instance();
  // Init makes the first instance itself. The next frame adds ten, and the one after it the last
  // four: 1, 11, 15.
  EXPECT_EQ(pool->CreatedCount(), 1);
  app.Step();
  EXPECT_EQ(pool->CreatedCount(), 11) << "the 11th instance is the 8th of B";
  app.Step();
  EXPECT_EQ(pool->CreatedCount(), 15);
  EXPECT_EQ(pool->QueuedCount("A"), 3);
  EXPECT_EQ(pool->QueuedCount("B"), 12);

  engine::Transform* root = FxPool::Root();
  EXPECT_EQ(root->gameObject()->name(), "FXsPool");
  EXPECT_EQ(root->position(), Vector3(1000, 1000, 0));
  // Pre-created instances wait at the world origin, in use, not emitting.
  PoolableFx* first = root->GetChild(0)->gameObject()->GetComponent<PoolableFx>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->InUse());
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_EQ(first->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(FxPoolTest, GetServesQueuedInstancesThenCreatesMore) {
  InitPool();
  auto* parent = engine::GameObject::Create("Holder");
  parent->transform()->SetPosition({5, 5, 0});
  std::vector<PoolableFx*> got;
  for (int i = 0; i < 4; ++i) got.push_back(FxManager::Get("A", parent->transform(), {1, 0, 0}, true));
  for (PoolableFx* fx : got) {
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->Name, "A");
    EXPECT_TRUE(fx->InUse());
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->transform()->parent(), parent->transform());
    // The position passed to Get is relative to the parent: (5, 5, 0) + (1, 0, 0).
    EXPECT_EQ(fx->transform()->position(), Vector3(6, 5, 0));
  }
  // The queue of three A is used up, so the fourth is made on demand and becomes the 17th after
  // the 16 of the catalogue.
  EXPECT_EQ(FxPool::Instance()->CreatedCount(), 17) << "15 ahead plus the 4th A";
  EXPECT_EQ(FxManager::UsedCount(), 4);
  EXPECT_NE(got[3], got[0]);
  EXPECT_TRUE(got[0]->Play()->IsPlaying());
}

TEST_F(FxPoolTest, CatalogueErrorsAreLoggedAndOnlyStopTheirOwnStep) {
  {
    testing_support::LogCapture log;
    EXPECT_EQ(FxManager::Get("A", nullptr), nullptr) << "before Init nothing is known";
    EXPECT_TRUE(log.Has("FX A not exist"));
  }
  FxManager::Unload();  // the empty catalogue read above would otherwise stay
  testing_support::LogCapture log;
  // Four entries: a good one, a duplicate, a template with no file, and one that names no
  // template. The last two each log "FX is missing", and A still gets 1 + 2 instances.
  InitPool(R"({ "Effects": [
    { "TemplateObject": "FX/A", "InstancesCount": 1 }, { "TemplateObject": "FX/A", "InstancesCount": 2 },
    { "TemplateObject": "FX/Gone" }, { "InstancesCount": 4 } ] })");
  EXPECT_TRUE(log.Has("[FX] Эффект Aуже присутствует."));
  EXPECT_TRUE(log.Has("no template 'FX/Gone'"));
  EXPECT_EQ(log.Count("FX is missing"), 2);
  EXPECT_EQ(FxPool::Instance()->QueuedCount("A"), 3) << "duplicates are pre-created too";

  EXPECT_EQ(FxManager::Get("Nope", nullptr), nullptr);
  EXPECT_EQ(FxManager::GetAndPlay("Nope", nullptr), nullptr);
  // One message from each call: GetAndPlay must pass on the null from an unknown name instead of
  // playing it.
  EXPECT_EQ(log.Count("FX Nope not exist"), 2);
}

TEST_F(FxPoolTest, MissingCatalogueMakesAnEmptyOne) {
  testing_support::LogCapture log;
  // The template files are there but FXs.json is not, so A stays unknown: the catalogue decides
  // what can be fetched, not the files.
  FxManager::Init();
  EXPECT_TRUE(log.Has("Created new FXs"));
  EXPECT_TRUE(FxManager::Instance()->Effects.empty());
  EXPECT_EQ(FxManager::Get("A", nullptr), nullptr);
  EXPECT_TRUE(log.Has("FX A not exist"));
}

TEST_F(FxPoolTest, NonLoopingEffectReturnsByItselfOnlyWithAutoRelease) {
  InitPool();
  PoolableFx* autoFx = FxManager::Get("A", nullptr, {3, 3, 0}, true);
  PoolableFx* keptFx = FxManager::Get("A", nullptr, {4, 4, 0}, false);
  ASSERT_TRUE(autoFx && keptFx);
  std::vector<bool> states;
  // Subscribed after Get, so the only change it can record is the return to the pool.
  autoFx->StateChanged.Add([&](bool inUse) { states.push_back(inUse); });
  autoFx->Play();
  keptFx->Play();
  const int queued = FxPool::Instance()->QueuedCount("A");
  // A emits for 0.5 s and its longest particles live 0.3 s, so 1.5 s is well past its end.
  Seconds(1.5f);
  EXPECT_FALSE(autoFx->InUse());
  EXPECT_EQ(states, (std::vector<bool>{false}));
  EXPECT_EQ(autoFx->transform()->parent(), FxPool::Root());
  EXPECT_EQ(autoFx->transform()->position(), Vector3(1000, 1000, 0));
  EXPECT_TRUE(keptFx->InUse());
  EXPECT_EQ(FxPool::Instance()->QueuedCount("A"), queued + 1);
  EXPECT_EQ(FxManager::UsedCount(), 1);
}

TEST_F(FxPoolTest, ReleaseAfterReturnsALoopingEffectOnTime) {
  InitPool();
  PoolableFx* fx = FxManager::Get("B", nullptr, {}, true);
  // A timed release switches AutoRelease off, which leaves the timer as the way back for an effect
  // that loops and never ends by itself.
  fx->ReleaseAfter(3);
  EXPECT_FALSE(fx->AutoRelease);
  fx->Play();
  Seconds(2.9f);
  EXPECT_TRUE(fx->InUse());
  EXPECT_TRUE(fx->IsPlaying());
  // 174 + 12 = 186 frames, or 3.1 s: the two checks stand on either side of the 3 s mark.
  Seconds(0.2f);
  EXPECT_FALSE(fx->InUse()) << "released while still emitting";
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(fx->ParticleSystems().front()->particleCount(), 0);

  // A timed release that comes after the instance died with its parent does nothing.
  auto* parent = engine::GameObject::Create("Shortlived");
  PoolableFx* doomed = FxManager::Get("B", parent->transform(), {}, false);
  doomed->ReleaseAfter(0.5f);
  // The effect is a child of this object and dies with it while its timer is still pending. It
  // must also drop out of the used count. The pointer is not read again after this.
  engine::Destroy(parent);
  Seconds(1);
  EXPECT_EQ(FxManager::UsedCount(), 0);
}

TEST_F(FxPoolTest, DoubleReleaseReturnsOnceAndGroupsReleaseOnlyTheirEffects) {
  InitPool();
  PoolableFx* a = FxManager::Get("A", nullptr);
  PoolableFx* b = FxManager::Get("B", nullptr);
  PoolableFx* c = FxManager::Get("C", nullptr);
  const int queuedA = FxPool::Instance()->QueuedCount("A");
  a->Release();
  // The second call must find the instance no longer in use. Queued twice, it could be handed to
  // two callers at once.
  a->Release();
  EXPECT_EQ(FxPool::Instance()->QueuedCount("A"), queuedA + 1);

  a = FxManager::Get("A", nullptr);
  // The group is matched by its name, so a newly built EffectGroup will do.
  FxManager::Release(EffectGroup{"Sparks"});
  EXPECT_FALSE(a->InUse());
  EXPECT_FALSE(b->InUse());
  EXPECT_TRUE(c->InUse());
  EXPECT_EQ(FxManager::UsedCount(), 1);
  FxManager::Release(EffectGroup{"NoSuchGroup"});
  EXPECT_EQ(FxManager::UsedCount(), 1);
}

TEST_F(FxPoolTest, FlipTurnsRotationsAndMirrorsChildrenAndTheReturnUndoesIt) {
  InitPool();
  PoolableFx* fx = FxManager::Get("A", nullptr);
  auto systems = fx->ParticleSystems();
  // The root's own system comes first and Glow second. Tail has only a trail and is not in the
  // list.
  ASSERT_EQ(systems.size(), 2u);
  const float pi = 3.1415927f;
  fx->Flip();
  EXPECT_TRUE(fx->isFlipped());
  // A flip adds half a turn and swaps the ends of the range: 0.1 to 0.5 becomes a minimum of 0.5 +
  // pi and a maximum of 0.1 + pi.
  EXPECT_FLOAT_EQ(systems[0]->main.startRotation.constantMin, 0.5f + pi);
  EXPECT_FLOAT_EQ(systems[0]->main.startRotation.constantMax, 0.1f + pi);
  EXPECT_FLOAT_EQ(systems[1]->main.startRotation.constant, 1 + pi);
  EXPECT_FLOAT_EQ(systems[1]->transform()->localPosition().y, -0.5f);
  fx->Flip(true);  // already flipped: nothing changes
  EXPECT_FLOAT_EQ(systems[1]->transform()->localPosition().y, -0.5f);

  fx->Release();
  EXPECT_FALSE(fx->isFlipped());
  EXPECT_FLOAT_EQ(systems[1]->transform()->localPosition().y, 0.5f);
  // Undoing the flip adds another half turn instead of taking the first one off. The angle looks
  // the same, but the stored number is a full turn higher, so do not compare it with the
  // template's value.
  EXPECT_NEAR(systems[0]->main.startRotation.constantMin, 0.1f + 2 * pi, 1e-5f) << "min/max swap twice";
}

TEST_F(FxPoolTest, ResetRestoresLayerScaleLifetimeAndAnnouncesItself) {
  InitPool();
  PoolableFx* fx = FxManager::Get("A", nullptr);
  // The longer of the two start lifetimes, 0.2 for the root and 0.3 for Glow.
  EXPECT_FLOAT_EQ(fx->GetLifeTime(), 0.3f);
  fx->AppendLifetime(0.4f)->SetLayer(16);
  fx->transform()->SetLocalScale({2, 2, 2});
  // The extra time is added to the system's own value: 0.2 + 0.4.
  EXPECT_FLOAT_EQ(fx->ParticleSystems()[0]->main.startLifetime.constant, 0.6f);
  // Child 1 is Tail, which has no particle system, so the layer has to reach the whole hierarchy.
  EXPECT_EQ(fx->transform()->GetChild(1)->gameObject()->layer(), 16);
  std::vector<PoolableFx*> resets;
  auto sub = FxManager::ResetFx.Add([&](PoolableFx* r) { resets.push_back(r); });
  fx->Release();
  // The event is static and the handler refers to a local vector, so it must be removed before the
  // test ends and TearDown unloads the pool.
  FxManager::ResetFx.Remove(sub);
  EXPECT_EQ(resets, (std::vector<PoolableFx*>{fx}));
  EXPECT_FLOAT_EQ(fx->GetLifeTime(), 0.3f);
  EXPECT_EQ(fx->transform()->GetChild(1)->gameObject()->layer(), 0);
  EXPECT_EQ(fx->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(FxPoolTest, AMoveTweenDiesWithTheReleaseAndIsNotResumed) {
  InitPool();
  PoolableFx* fx = FxManager::Get("C", nullptr, {0, 0, 0}, false);  // C's queue holds one
  engine::Tween move = PoolableFxExtensions::DOMove(fx, {10, 0, 0}, 1);
  Seconds(0.5f);
  // Halfway through a one-second move. The loose bound does not depend on the easing curve.
  ASSERT_GT(fx->transform()->position().x, 1);
  fx->Release();
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(fx->transform()->position(), Vector3(1000, 1000, 0));
  PoolableFx* again = FxManager::Get("C", nullptr, {2, 2, 0}, false);
  // Needed for the last check to mean something: only the tween's old target could still be
  // dragged along.
  ASSERT_EQ(again, fx) << "the queue hands the same instance back";
  // Longer than the half second the move had left, so a surviving tween would show in the
  // position.
  Seconds(1);
  EXPECT_EQ(again->transform()->position(), Vector3(2, 2, 0));
}

TEST_F(FxPoolTest, DetachLetsTheEffectFinishInPlace) {
  InitPool();
  auto* runner = engine::GameObject::Create("Runner");
  PoolableFx* fx = FxManager::Get("B", runner->transform(), {0, 1, 0}, true);
  fx->Play();
  Seconds(0.5f);
  // Unparents the effect and stops its emission, but keeps what is already in the air. B's
  // particles live for 1 s, so those born in the first half second are still there at 0.6 s.
  fx->DetachFromObject();
  EXPECT_EQ(fx->transform()->parent(), nullptr);
  EXPECT_FALSE(fx->IsPlaying());
  engine::Destroy(runner);
  Seconds(0.1f);
  EXPECT_GT(fx->ParticleSystems()[0]->particleCount(), 0) << "live particles stay";
}

TEST_F(FxPoolTest, TheShippedCatalogueLoadsAndItsCoinsPlay) {
  // Replaces the temporary folder from SetUp with the real assets, so the fixture's templates play
  // no part here.
  engine::Resources::SetRoot(RR_ASSETS_DIR);
  testing_support::LogCapture log;
  FxManager::Init();
  app.Step(3);
  EXPECT_EQ(log.Errors(), 0);
  PoolableFx* coin = FxManager::Get("FlightCoins", nullptr, {0, 0, 0}, false);
  ASSERT_TRUE(coin);
  coin->SetLayer(16)->AppendLifetime(0.2f)->Play();
  coin->ReleaseAfter(3);
  PoolableFxExtensions::DOMove(coin, {2, 2, 0}, 0.3f);
  Seconds(0.5f);
  EXPECT_TRUE(coin->IsPlaying());
  int particles = 0;
  for (ParticleSystem* p : coin->ParticleSystems()) particles += p->particleCount();
  // Summed over all systems of the effect, so the test does not depend on which of them emits.
  EXPECT_GT(particles, 1);
  // 0.5 + 2.6 = 3.1 s, just past the timed release at 3 s.
  Seconds(2.6f);
  EXPECT_FALSE(coin->InUse());
}

}  // namespace
