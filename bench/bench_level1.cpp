// Level 1 played headless by its stored input track: wall time against the run's own
// time, and the physics step's cost per step as the step itself times it (the whole
// wrapped step, and Box2D's part of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Modules.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "harness/LevelHarness.h"
#include "screens/Registration.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_Level1Headless(benchmark::State& state) {
  engine::Log::SetEcho(false);
  InputTrack track;
  std::string error;
  track.LoadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/1.input", error);
  double runSeconds = 0, wallSeconds = 0, worstStepUs = 0, stepUs = 0, box2dUs = 0;
  long long steps = 0;
  for (auto _ : state) {
    engine::AppConfig config;
    config.headless = true;
    config.firstScene = "";
    config.assetsDir = RR_ASSETS_DIR;
    config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-level1").string();
    std::filesystem::remove_all(config.dataDir);
    engine::RenderSystem::SetDrawing(false);  // as rhythm-runner --headless --level does
    // Before the engine starts: its load hooks are read when the first scene loads.
    engine::InstallEngineModules();
    Tarnwick::RegisterScreens();
    engine::Application::Init(config);
    engine::Physics2D::ResetStepStats();
    LevelHarness::Options options;
    options.level = 1;
    options.input = track;
    auto start = Clock::now();
    RunOutcome out = LevelHarness::Play(options);
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    runSeconds += out.seconds;
    const engine::Physics2D::StepStats stats = engine::Physics2D::stepStats();
    steps += stats.steps;
    stepUs += stats.seconds * 1e6;
    box2dUs += stats.box2dSeconds * 1e6;
    worstStepUs = std::max(worstStepUs, stats.worstSeconds * 1e6);
    engine::Application::Shutdown();
    if (out.end != RunOutcome::End::Finished) state.SkipWithError("level 1 was not finished");
  }
  state.counters["times_real_time"] = runSeconds / wallSeconds;
  state.counters["physics_step_us_mean"] = steps ? stepUs / steps : 0;
  state.counters["box2d_step_us_mean"] = steps ? box2dUs / steps : 0;
  state.counters["physics_step_us_worst"] = worstStepUs;
}
BENCHMARK(BM_Level1Headless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
