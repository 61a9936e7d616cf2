// links: engine_core
// Engine overhead per frame with many active behaviours whose Updates do nothing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace {

class Idle : public engine::Behaviour {
 public:
  void Update() override {}
};

void BM_FrameLoop(benchmark::State& state) {
  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench").string();
  engine::Application::Init(config);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
  engine::Application::Step();  // Start runs once, outside the measurement
  for (auto _ : state) engine::Application::Step();
  state.counters["behaviours"] = count;
  engine::Application::Shutdown();
}
BENCHMARK(BM_FrameLoop)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
