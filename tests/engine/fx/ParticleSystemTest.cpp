// Particle emission, stopping, the stopped notice, determinism and template loading.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/fx/FxComponents.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/NullRenderDevice.h"
#include "support/TestSupport.h"

namespace {

using namespace engine::fx;
// One simulation step. Run turns seconds into steps with the factor 60, so the two must change
// together.
constexpr float kFrame = 1.0f / 60.0f;

// Tests drive the systems by hand through Step, so simulated time depends on the number of steps
// and not on the clock.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // Builds a stopped system with settings that make counts predictable. The 100 s lifetime
  // outlasts the runs here, so unless a test shortens it, particleCount equals the number emitted.
  // The fixed seed makes runs repeatable.
  ParticleSystem* Make(const std::string& name = "Fx") {
    auto* go = engine::GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(false, StopBehavior::StopEmittingAndClear);  // playOnAwake already ran
    ps->main.startLifetime = 100.0f;
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 7;
    return ps;
  }
  // Adding 0.5 before the cast rounds to the nearest step: 0.3 s gives 18 steps even if the float
  // product lands just under 18.
  static void Run(ParticleSystem* ps, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ps->Step(kFrame);
  }
  testing_support::HeadlessApp app;
};

// Expected counts are rate times seconds plus the particles of the bursts reached. The repeating
// burst gives 4 particles 3 times, at 0.1, 0.6 and 1.1 s, hence 12; the last row adds 10 from the
// rate to 3 from the burst.
TEST_F(ParticleSystemTest, RateAndBurstsEmitTheExpectedCounts) {
  struct Case {
    const char* what;
    float rate;
    std::vector<Burst> bursts;
    float seconds;
    int want;
  } cases[] = {
      {"rate only", 10, {}, 1.0f, 10},
      {"rate over two seconds", 30, {}, 2.0f, 60},
      {"one burst at the start", 0, {Burst{0, 5.0f, 1, 0.1f}}, 0.5f, 5},
      {"repeating burst", 0, {Burst{0.1f, 4.0f, 3, 0.5f}}, 2.0f, 12},
      {"burst not reached yet", 0, {Burst{1.5f, 4.0f, 1, 0.1f}}, 1.0f, 0},
      {"rate and burst", 10, {Burst{0, 3.0f, 1, 0.1f}}, 1.0f, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = c.rate;
    ps->emission.bursts = c.bursts;
    ps->Play();
    Run(ps, c.seconds);
    EXPECT_EQ(ps->particleCount(), c.want);
  }
}

// A burst is used up once per cycle and armed again when the cycle restarts, so four cycles of 4
// particles give 16. The particles outlive the run, so all of them are still counted.
TEST_F(ParticleSystemTest, LoopingRearmsBurstsAndMaxParticlesCaps) {
  ParticleSystem* ps = Make();
  ps->main.duration = 1;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {Burst{0, 4.0f, 1, 0.1f}};
  ps->Play();
  Run(ps, 3.5f);  // cycles starting at 0, 1, 2, 3
  EXPECT_EQ(ps->particleCount(), 16);
  EXPECT_TRUE(ps->isEmitting());

  // A rate of 100 for one second would give 100 particles. With none dying in that time, the count
  // stops at the limit of 7.
  ParticleSystem* capped = Make();
  capped->main.maxParticles = 7;
  capped->emission.rateOverTime = 100.0f;
  capped->Play();
  Run(capped, 1);
  EXPECT_EQ(capped->particleCount(), 7);
}

// Emission ends at 1 s and particles live 0.5 s, so the last ones die by about 1.5 s. The two
// checks at 1.1 s and 1.6 s fall on either side of that moment.
TEST_F(ParticleSystemTest, NonLoopingSystemStopsByItselfOnceItsParticlesDie) {
  ParticleSystem* ps = Make();
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 20.0f;
  int stopped = 0;
  ps->Stopped.Add([&](ParticleSystem* who) {
    EXPECT_EQ(who, ps);
    ++stopped;
  });
  ps->Play();
  Run(ps, 1.1f);
  // Emitting and playing are separate states: a system whose emission is over still counts as
  // playing while it has live particles.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "particles from the last half second are still alive";
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_EQ(stopped, 0);
  Run(ps, 0.5f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(stopped, 1);
  // Stepping on after the end must not raise the notice again.
  Run(ps, 1);
  EXPECT_EQ(stopped, 1) << "a stopped system reports once";
}

// The counter runs through both halves of the test: the plain stop raises it to 1 once the
// particles have died, and the clearing stop must leave it there.
TEST_F(ParticleSystemTest, StopEmittingKeepsParticlesAndStopAndClearDropsThemSilently) {
  ParticleSystem* ps = Make();
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 10.0f;
  int stopped = 0;
  ps->Stopped.Add([&](ParticleSystem*) { ++stopped; });

  ps->Play();
  Run(ps, 0.3f);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 0);
  ps->Stop(true, StopBehavior::StopEmitting);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // The oldest particle is at most 0.4 s old after this run, under its 0.5 s lifetime, so an
  // unchanged count shows that nothing was born and nothing has died yet.
  Run(ps, 0.1f);
  EXPECT_EQ(ps->particleCount(), alive) << "no new particles after stopping emission";
  // By now 0.6 s have passed since emission stopped, longer than a lifetime, so the system has
  // emptied and reported its stop.
  Run(ps, 0.5f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(stopped, 1);

  ps->Play();
  Run(ps, 0.3f);
  ps->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  Run(ps, 1);
  EXPECT_EQ(stopped, 1) << "a stop the caller made with a clear is not reported";
}

// Play(false) starts just the system it is called on, while Play() with its default argument also
// starts the child. SystemsInHierarchy counts the parent itself, hence 2.
TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem* parent = Make("Parent");
  auto* childGo = engine::GameObject::Create("Child", parent->transform());
  auto* child = childGo->AddComponent<ParticleSystem>();
  child->Stop(false, StopBehavior::StopEmittingAndClear);

  parent->Play(false);
  EXPECT_TRUE(parent->isEmitting());
  EXPECT_FALSE(child->isEmitting());
  parent->Play();
  EXPECT_TRUE(child->isEmitting());
  ASSERT_EQ(parent->SystemsInHierarchy().size(), 2u);
  parent->Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
}

// Speed, size and the circle shape all draw random values here, so equal seeds must repeat each
// draw in the same order to give equal particles.
TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto simulate = [&](uint32_t seed) {
    ParticleSystem* ps = Make();
    ps->randomSeed = seed;
    ps->main.startSpeed = MinMaxCurve(1, 5);
    ps->main.startSize = MinMaxCurve(0.1f, 0.3f);
    ps->main.gravityModifier = 0.5f;
    ps->shape.shapeType = ShapeType::Circle;
    ps->emission.rateOverTime = 25.0f;
    ps->Play();
    Run(ps, 1);
    // The buffer is larger than the 25 particles expected. GetParticles returns how many it
    // filled, and the resize trims the unused tail.
    std::vector<Particle> out(100);
    out.resize(ps->GetParticles(out));
    return out;
  };
  auto a = simulate(42), b = simulate(42), c = simulate(43);
  ASSERT_EQ(a.size(), 25u);
  ASSERT_EQ(a.size(), b.size());
  // One differing position is enough; single particles may coincide by chance under another seed.
  bool differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].startSize, b[i].startSize);
    differs = differs || !(a[i].position == c[i].position);
  }
  EXPECT_TRUE(differs) << "another seed should scatter differently";
}

// With no start speed and a point shape, x can change only if the particle follows its emitter,
// and y only through gravity.
TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBornAndGravityPulls) {
  ParticleSystem* ps = Make();
  ps->main.simulationSpace = SimulationSpace::World;
  ps->main.startSpeed = 0.0f;
  ps->main.gravityModifier = 1;
  ps->shape.shapeType = ShapeType::Point;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {Burst{0, 1.0f, 1, 0.1f}};
  ps->transform()->SetPosition({5, 0, 0});
  ps->Play();
  // This step emits the burst while the emitter is still at x = 5. Moving the emitter first would
  // give birth to the particle at 50.
  ps->Step(kFrame);
  ps->transform()->SetPosition({50, 0, 0});
  Run(ps, 1);
  std::vector<Particle> out(1);
  ASSERT_EQ(ps->GetParticles(out), 1);
  EXPECT_FLOAT_EQ(out[0].position.x, 5);
  EXPECT_LT(out[0].position.y, -4.0f);  // about g/2 after one second
}

// The buffer is a copy: edits take effect when SetParticles hands it back. Of three particles, the
// one with no lifetime left is dropped and two remain, with the edited one still first.
TEST_F(ParticleSystemTest, SetParticlesRewritesLiveParticlesAndDropsDeadOnes) {
  ParticleSystem* ps = Make();
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {Burst{0, 3.0f, 1, 0.1f}};
  ps->Play();
  ps->Step(kFrame);
  std::vector<Particle> buffer(ps->main.maxParticles);
  int n = ps->GetParticles(buffer);
  ASSERT_EQ(n, 3);
  buffer[0].startSize = 0.25f;
  buffer[1].remainingLifetime = 0;
  ps->SetParticles(buffer, n);
  ASSERT_EQ(ps->particleCount(), 2);
  std::vector<Particle> back(2);
  ps->GetParticles(back);
  EXPECT_FLOAT_EQ(back[0].startSize, 0.25f);
}

// Follows one system from JSON text through Instantiate to drawing. The component types are
// registered first so that the template can name them.
TEST_F(ParticleSystemTest, TemplatesPlaceSystemsWithTheirFieldsAndTheyDraw) {
  RegisterFxComponents();
  const char* json = R"({
    "name": "Spark",
    "components": [ { "type": "ParticleSystem", "sortingOrder": 4, "useAutoRandomSeed": false, "randomSeed": 3,
      "main": { "duration": 2, "loop": false, "startLifetime": [0.5, 1], "startColor": ["#FF0000", "#00FF00"] },
      "emission": { "rateOverTime": 0, "bursts": [ { "time": 0, "count": 6 } ] },
      "shape": { "shapeType": "Circle", "radius": 0.5 },
      "colorOverLifetime": { "enabled": true, "color": { "alphaKeys": [ { "alpha": 1, "time": 0 }, { "alpha": 0, "time": 1 } ] } },
      "sizeOverLifetime": { "enabled": true, "size": { "curve": [[0, 1], [1, 0]], "multiplier": 2 } } } ] })";
  auto prefab = engine::Prefab::FromText(json, "Spark.json");
  ASSERT_TRUE(prefab);
  engine::GameObject* go = engine::Instantiate(*prefab);
  ASSERT_TRUE(go);
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_EQ(ps->sortingOrder, 4);
  EXPECT_FALSE(ps->main.loop);
  // An array of two numbers in the template becomes a random range between two constants.
  EXPECT_EQ(ps->main.startLifetime.mode, CurveMode::TwoConstants);
  EXPECT_EQ(ps->shape.shapeType, ShapeType::Circle);
  EXPECT_EQ(ps->sizeOverLifetime.size.curveMultiplier, 2);
  EXPECT_TRUE(ps->isEmitting()) << "playOnAwake is on by default";
  ps->Step(kFrame);
  EXPECT_EQ(ps->particleCount(), 6);

  engine::gfx::NullRenderDevice device;
  engine::GameObject* camGo = engine::GameObject::Create("Cam");
  auto* cam = camGo->AddComponent<engine::Camera>();
  device.BeginFrame(64, 64);
  engine::gfx::RenderCamera rc;
  device.SetCamera(rc);
  ps->Draw(device, *cam);
  device.EndFrame();
  // Each of the 6 particles is drawn as a quad with 4 vertices, which makes 24.
  EXPECT_EQ(device.lastFrameStats().vertices, 24);

  // A word where startSize needs a number makes the whole template fail to load, instead of
  // falling back to a default.
  auto bad = engine::Prefab::FromText(
      R"({ "name": "Bad", "components": [ { "type": "ParticleSystem", "main": { "startSize": "big" } } ] })",
      "Bad.json");
  EXPECT_FALSE(bad);
}

}  // namespace
