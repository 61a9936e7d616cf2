// A level's physics world at its busiest moment, stepped two ways in one run: by our
// wrapped step (transform sync, Box2D, write-back, contact collection) and by Box2D
// alone on a copy of the same bodies and fixtures. Both start from the same state and
// take the same number of steps; the ratio is what the wrapper costs.
//
//   bench_physics_world [--level=N] [benchmark flags]   (default level 10)
//
// The copy keeps the layer collision matrix (as a Box2D contact filter on the layers),
// so both worlds make the same contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Modules.h"
#include "engine/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/src/physics/PhysicsWorld.h"
#include "harness/LevelHarness.h"
#include "screens/Registration.h"

namespace {

int gLevel = 10;
constexpr int kSteps = 240;

std::string LevelFile(int level, const char* ext) {
  return std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ext;
}

double BusyTime(int level) {
  std::ifstream track(LevelFile(level, ".input"));
  const std::regex busy(R"(^#\s*busy:\s*([0-9]+(\.[0-9]*)?)\s*$)");
  std::smatch m;
  for (std::string line; std::getline(track, line);)
    if (std::regex_match(line, m, busy)) return std::stod(m[1]);
  return 10;
}

// The layer matrix on the copy: each fixture's user data is its layer.
class LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const uint32_t* ignore) : ignore_(ignore) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    auto la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
    return (ignore_[la] & (1u << lb)) == 0;
  }

 private:
  const uint32_t* ignore_;
};

std::unique_ptr<b2World> CopyWorld(b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.allowSleep = b->IsSleepingAllowed();
    def.awake = b->IsAwake();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* copy = to->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      auto* state = reinterpret_cast<engine::detail::ColliderState*>(f->GetUserData().pointer);
      fd.userData.pointer = state ? static_cast<uintptr_t>(state->layer & 31) : 0;
      copy->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData md;
      b->GetMassData(&md);
      copy->SetMassData(&md);
    }
  }
  return to;
}

struct Census {
  int bodies = 0, staticBodies = 0, sensors = 0, fixtures = 0;
};

Census Count(b2World& w) {
  Census c;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
    ++c.bodies;
    c.staticBodies += b->GetType() == b2_staticBody;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      ++c.fixtures;
      c.sensors += f->IsSensor();
    }
  }
  return c;
}

bool gReady = false;
std::unique_ptr<b2World> gRaw;
std::unique_ptr<LayerFilter> gFilter;

// Plays the level to its busy moment once, and copies its world there.
bool Prepare(benchmark::State& state) {
  if (gReady) return true;
  engine::Log::SetEcho(false);
  InputTrack track;
  std::string error;
  track.LoadFile(LevelFile(gLevel, ".input"), error);
  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.assetsDir = RR_ASSETS_DIR;
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-physics").string();
  std::filesystem::remove_all(config.dataDir);
  engine::RenderSystem::SetDrawing(false);
  engine::Application::Init(config);
  LevelHarness::Options options;
  options.level = gLevel;
  options.input = track;
  options.timeoutSeconds = BusyTime(gLevel);
  const RunOutcome out = LevelHarness::Play(options);
  if (out.end != RunOutcome::End::TimedOut) {
    state.SkipWithError(("the run did not reach its busy moment: " + out.Summary()).c_str());
    return false;
  }
  engine::detail::PhysicsWorld& w = engine::detail::PhysicsWorld::Get();
  w.SyncTransforms();
  gRaw = CopyWorld(w.world());
  gFilter = std::make_unique<LayerFilter>(w.ignoreMask);
  gRaw->SetContactFilter(gFilter.get());
  gReady = true;
  return true;
}

void Report(benchmark::State& state, b2World& w) {
  const Census c = Count(w);
  state.counters["level"] = gLevel;
  state.counters["bodies"] = c.bodies;
  state.counters["static_bodies"] = c.staticBodies;
  state.counters["sensors"] = c.sensors;
  state.counters["contacts"] = w.GetContactCount();
}

void BM_Box2DAlone(benchmark::State& state) {
  if (!Prepare(state)) return;
  const float dt = engine::Time::fixedDeltaTime();
  for (auto _ : state) gRaw->Step(dt, 8, 3);
  Report(state, *gRaw);
}

void BM_WrappedStep(benchmark::State& state) {
  if (!Prepare(state)) return;
  engine::detail::PhysicsWorld& w = engine::detail::PhysicsWorld::Get();
  const float dt = engine::Time::fixedDeltaTime();
  for (auto _ : state) {
    w.Step(dt);
    // The contacts are dispatched after every step in a frame too; the hooks they call
    // are the game's, so they are left out of the timing.
    state.PauseTiming();
    w.contacts().Dispatch(w.stepIndex());
    state.ResumeTiming();
  }
  Report(state, w.world());
}

BENCHMARK(BM_Box2DAlone)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
BENCHMARK(BM_WrappedStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

void TakeArgs(int& argc, char** argv) {
  if (const char* v = std::getenv("RR_BENCH_LEVEL")) gLevel = std::atoi(v);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--level=", 8) == 0)
      gLevel = std::atoi(argv[i] + 8);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  if (gLevel < 1) gLevel = 10;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the engine starts: its load hooks are read when the first scene loads.
  engine::InstallEngineModules();
  Tarnwick::RegisterScreens();
  TakeArgs(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  gRaw.reset();
  if (gReady) engine::Application::Shutdown();
  benchmark::Shutdown();
  return 0;
}
