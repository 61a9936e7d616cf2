// One frame of a level at its busiest moment: the level is played headless by its stored
// input track up to that moment (without drawing), then each measured iteration is one
// frame of the run going on (input track still playing) with drawing on, on the null
// device or on offscreen OpenGL.
//
//   bench_level [--level=N] [--at=SECONDS] [benchmark flags]
//   (or RR_BENCH_LEVEL / RR_BENCH_AT; the default is level 1 at its track's "# busy:" time,
//   or the middle of the level when the track has none)
//
// Counters: objects and behaviours active at that moment, the draws and batches the
// render device was given per frame, and the median and 99th percentile of the frames'
// own times (each frame timed alone, so the benchmark's loop is not in them), on the wall
// clock and on the main thread's CPU clock (which a loaded machine's preemption leaves out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Modules.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/run/LevelManager.h"
#include "harness/LevelHarness.h"
#include "screens/Registration.h"

namespace {

int gLevel = 1;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
double gAt = -1;  // not given: from the track or the map

std::string LevelFile(int level, const char* ext) {
  return std::string(RR_ASSETS_DIR) + "/Levels/Hell/" + std::to_string(level) + ext;
}

// The "# busy: T" line of the track, or half the way from PlayerStart to Finish at 12
// units a second; 10 s when neither can be read.
double BusyTime(int level) {
  std::ifstream track(LevelFile(level, ".input"));
  const std::regex busy(R"(^#\s*busy:\s*([0-9]+(\.[0-9]*)?)\s*$)");
  std::smatch m;
  for (std::string line; std::getline(track, line);)
    if (std::regex_match(line, m, busy)) return std::stod(m[1]);
  try {
    std::ifstream file(LevelFile(level, ".tmj"));
    const nlohmann::json map = nlohmann::json::parse(file);
    const double tile = map.at("tilewidth").get<double>();
    double start = NAN, finish = NAN;
    for (const auto& layer : map.at("layers"))
      for (const auto& o : layer.value("objects", nlohmann::json::array())) {
        const std::string kind = o.value("type", o.value("class", std::string()));
        if (kind == "PlayerStart") start = o.at("x").get<double>() / tile;
        if (kind == "Finish") finish = o.at("x").get<double>() / tile;
      }
    if (std::isfinite(start) && std::isfinite(finish)) return (finish - start) / 2 / 12;
  } catch (const std::exception&) {
  }
  return 10;
}

struct Census {
  int objects = 0;
  int behaviours = 0;
};

void Count(engine::Transform* t, Census& c) {
  engine::GameObject* g = t->gameObject();
  if (!g->activeInHierarchy()) return;
  ++c.objects;
  for (const auto& comp : g->components())
    if (auto* b = dynamic_cast<engine::Behaviour*>(comp.get()); b && b->enabled()) ++c.behaviours;
  for (int i = 0; i < t->childCount(); ++i) Count(t->GetChild(i), c);
}

Census TakeCensus() {
  Census c;
  std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
  if (engine::Scene* p = engine::SceneManager::PersistentScene())
    if (std::find(scenes.begin(), scenes.end(), p) == scenes.end()) scenes.push_back(p);
  for (engine::Scene* s : scenes)
    for (engine::GameObject* g : s->GetRootGameObjects()) Count(g->transform(), c);
  return c;
}

void BM_LevelFrame(benchmark::State& state, bool gl) {
  engine::Log::SetEcho(false);
  const double at = gAt >= 0 ? gAt : BusyTime(gLevel);
  InputTrack track;
  std::string error;
  track.LoadFile(LevelFile(gLevel, ".input"), error);  // no track: the runner gets no input

  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.assetsDir = RR_ASSETS_DIR;
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-level").string();
  std::filesystem::remove_all(config.dataDir);
  engine::RenderSystem::SetDrawing(false);  // the way there is not measured
  engine::Application::Init(config);
  if (gl && !engine::RenderSystem::UseOffscreenGL(LevelHarness::kShotWidth, LevelHarness::kShotHeight)) {
    state.SkipWithError("no OpenGL here (SDL_VIDEODRIVER=offscreen and Mesa are needed)");
    engine::Application::Shutdown();
    return;
  }
  if (!gl) engine::Screen::SetSize(LevelHarness::kShotWidth, LevelHarness::kShotHeight);

  LevelHarness::Options options;
  options.level = gLevel;
  options.input = track;
  options.timeoutSeconds = at;
  const RunOutcome out = LevelHarness::Play(options);
  if (out.end != RunOutcome::End::TimedOut) {
    state.SkipWithError(("the run did not reach " + std::to_string(at) + " s: " + out.Summary()).c_str());
    if (gl) engine::RenderSystem::Shutdown();
    engine::Application::Shutdown();
    return;
  }

  // Go on with the track where the harness left it; it let go of the key on return.
  const auto& events = track.events();
  int64_t frame = std::llround(at * InputTrack::kFramesPerSecond);
  size_t next = 0;
  bool down = false;
  while (next < events.size() && events[next].frame < frame) down = events[next++].down;
  if (down) engine::Input::InjectKey(engine::KeyCode::Space, true);
  bool died = false;
  auto deathSub = LevelManager::PlayerDeath.Add([&] { died = true; });
  engine::RenderSystem::SetDrawing(true);
  engine::Application::Step();  // the first drawn frame uploads what it draws
  ++frame;
  const Census census = TakeCensus();

  double draws = 0, batches = 0;
  std::vector<double> frameMs, cpuMs;
  engine::Physics2D::ResetStepStats();
  for (auto _ : state) {
    while (next < events.size() && events[next].frame <= frame)
      engine::Input::InjectKey(engine::KeyCode::Space, events[next++].down);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    engine::Application::Step();
    cpuMs.push_back(ThreadCpuMs() - cpuStart);
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frame;
    const auto& stats = engine::RenderSystem::device().lastFrameStats();
    draws += stats.draws;
    batches += stats.batches;
  }
  engine::Input::InjectKey(engine::KeyCode::Space, false);
  LevelManager::PlayerDeath.Remove(deathSub);

  const double n = static_cast<double>(state.iterations());
  state.counters["level"] = gLevel;
  state.counters["at_s"] = at;
  state.counters["objects"] = census.objects;
  state.counters["behaviours"] = census.behaviours;
  state.counters["draws"] = n > 0 ? draws / n : 0;
  state.counters["batches"] = n > 0 ? batches / n : 0;
  state.counters["died"] = died ? 1 : 0;  // a death in the window makes the later frames cheap
  std::sort(frameMs.begin(), frameMs.end());
  std::sort(cpuMs.begin(), cpuMs.end());
  auto percentile = [](const std::vector<double>& v, double p) {
    return v.empty() ? 0.0
                     : v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
  };
  const engine::Physics2D::StepStats steps = engine::Physics2D::stepStats();
  state.counters["physics_step_us"] = steps.steps ? steps.seconds * 1e6 / steps.steps : 0;
  state.counters["box2d_step_us"] = steps.steps ? steps.box2dSeconds * 1e6 / steps.steps : 0;
  state.counters["frame_ms_p50"] = percentile(frameMs, 0.50);
  state.counters["frame_ms_p99"] = percentile(frameMs, 0.99);
  state.counters["cpu_ms_p50"] = percentile(cpuMs, 0.50);
  state.counters["cpu_ms_p99"] = percentile(cpuMs, 0.99);
  state.SetLabel(engine::RenderSystem::device().name());
  if (gl) engine::RenderSystem::Shutdown();
  engine::Application::Shutdown();
}

// Two seconds of run from the busy moment, one frame per iteration.
BENCHMARK_CAPTURE(BM_LevelFrame, null_device, false)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK_CAPTURE(BM_LevelFrame, offscreen_gl, true)->Unit(benchmark::kMillisecond)->Iterations(120);

// Takes "--level=N" and "--at=T" out of argv before the benchmark library sees it.
void TakeArgs(int& argc, char** argv) {
  if (const char* v = std::getenv("RR_BENCH_LEVEL")) gLevel = std::atoi(v);
  if (const char* v = std::getenv("RR_BENCH_AT")) gAt = std::atof(v);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--level=", 8) == 0) {
      gLevel = std::atoi(argv[i] + 8);
    } else if (std::strncmp(argv[i], "--at=", 5) == 0) {
      gAt = std::atof(argv[i] + 5);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  if (gLevel < 1) gLevel = 1;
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
  benchmark::Shutdown();
  return 0;
}
