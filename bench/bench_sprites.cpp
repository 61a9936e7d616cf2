// links: engine_render engine_gfx engine_core
// 2,000 sprites of one atlas, drawn every frame: the draw calls it costs and the CPU time
// of the render path on the null device, then real pixels at 1080 x 1920 on the offscreen
// GL context (a software rasteriser on machines without a GPU).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteCollection.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kOrthoSize = 9.6f;  // half the screen height in world units: 100 pixels a unit

struct Scene {
  std::vector<engine::Transform*> transforms;
  std::vector<engine::Vector3> home;
};

// A camera over the whole portrait screen and count sprites scattered in its view,
// cycling through every sprite of the collection (all on its one atlas).
bool Populate(int count, Scene& scene) {
  auto collection = engine::Resources::Load<engine::SpriteCollection>("Sprites/Splash");
  if (!collection) return false;
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = kOrthoSize;
  camera->backgroundColor = engine::Color::black();

  std::mt19937 rng(7);
  const float halfW = kOrthoSize * kWidth / kHeight;
  std::uniform_real_distribution<float> x(-halfW, halfW), y(-kOrthoSize, kOrthoSize);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* g = engine::GameObject::Create("Sprite");
    engine::Vector3 p{x(rng), y(rng), 0};
    g->transform()->SetPosition(p);
    auto* s = g->AddComponent<engine::SimpleSprite>();
    s->SetSprite(collection, i % collection->count());
    scene.transforms.push_back(g->transform());
    scene.home.push_back(p);
  }
  return true;
}

void Init() {
  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.assetsDir = RR_ASSETS_DIR;
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-sprites").string();
  engine::Application::Init(config);
  engine::RenderSystem::Install();
}

void Finish() {
  engine::Application::Shutdown();
  engine::RenderSystem::Shutdown();
  engine::Resources::UnloadAll();
}

void ReportStats(benchmark::State& state) {
  const auto& stats = engine::RenderSystem::device().lastFrameStats();
  state.counters["draw_calls"] = stats.batches;
  state.counters["sprites_drawn"] = stats.draws;
  state.counters["vertices"] = stats.vertices;
}

// Moves every sprite a little, as a level scrolling does, so transforms are not cached.
void Wiggle(Scene& scene, int frame) {
  const float dx = 0.01f * static_cast<float>(frame % 10);
  for (size_t i = 0; i < scene.transforms.size(); ++i)
    scene.transforms[i]->SetPosition(scene.home[i] + engine::Vector3{dx, 0, 0});
}

// range(0): sprites; range(1): 1 when they move every frame.
void BM_SpritesNullDevice(benchmark::State& state) {
  Init();
  engine::Screen::SetSize(kWidth, kHeight);
  Scene scene;
  if (!Populate(static_cast<int>(state.range(0)), scene)) {
    state.SkipWithError("Sprites/Splash did not load");
    Finish();
    return;
  }
  const bool moving = state.range(1) != 0;
  engine::RenderSystem::UpdateVisibility();
  engine::RenderSystem::RenderFrame();
  int frame = 0;
  for (auto _ : state) {
    if (moving) Wiggle(scene, ++frame);
    engine::RenderSystem::UpdateVisibility();
    engine::RenderSystem::RenderFrame();
  }
  ReportStats(state);
  Finish();
}
BENCHMARK(BM_SpritesNullDevice)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"sprites", "moving"})
    ->Unit(benchmark::kMillisecond);

// The whole frame on real GL, waited for: reading one pixel back makes the CPU wait for
// the rasteriser to finish the frame.
void BM_SpritesOffscreenGL(benchmark::State& state) {
  Init();
  if (!engine::RenderSystem::UseOffscreenGL(kWidth, kHeight)) {
    state.SkipWithError("no offscreen OpenGL context");
    Finish();
    return;
  }
  Scene scene;
  if (!Populate(static_cast<int>(state.range(0)), scene)) {
    state.SkipWithError("Sprites/Splash did not load");
    Finish();
    return;
  }
  std::vector<engine::Color32> pixel;
  auto frame = [&] {
    engine::RenderSystem::UpdateVisibility();
    engine::RenderSystem::RenderFrame();
    engine::RenderSystem::device().ReadPixels(nullptr, {kWidth / 2, kHeight / 2, 1, 1}, pixel);
  };
  frame();  // shader compile and atlas upload stay outside the measurement
  for (auto _ : state) frame();
  ReportStats(state);
  // Evidence the frame holds the sprites: the share of pixels off the clear colour.
  std::vector<engine::Color32> all;
  if (engine::RenderSystem::device().ReadPixels(nullptr, {0, 0, kWidth, kHeight}, all) && !all.empty()) {
    const engine::Color32 clear{0, 0, 0, 255};
    size_t drawn = 0;
    for (const auto& c : all) drawn += !(c == clear);
    state.counters["covered_pct"] = 100.0 * static_cast<double>(drawn) / static_cast<double>(all.size());
  }
  Finish();
}
BENCHMARK(BM_SpritesOffscreenGL)->Arg(2000)->ArgName("sprites")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The offscreen driver needs no display; an explicit setting from outside still wins.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
