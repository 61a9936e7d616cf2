// links: game_ui game_text game_core engine_core engine_physics3d engine_render
// Scrolling a 1,000-item vertical list: a whole frame of the loop while the list coasts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/lists/VerticalListView.h"

namespace {

using namespace Tarnwick::UI;

void BM_ScrollThousandItemList(benchmark::State& state) {
  engine::AppConfig config;
  config.headless = true;
  config.firstScene = "";
  config.dataDir = (std::filesystem::temp_directory_path() / "rr-bench-list").string();
  engine::Application::Init(config);
  engine::Screen::SetSize(600, 1000);
  auto* cam = engine::GameObject::Create("UICamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize = 5;
  cam->AddComponent<UICamera>();
  InputManager::Init();
  auto* go = engine::GameObject::Create("List");
  go->AddComponent<engine::BoxCollider>()->size = {2, 8, 1};
  auto* container = engine::GameObject::Create("Container", go->transform());
  auto* list = go->AddComponent<VerticalListView>();
  list->Container = container->transform();
  list->Space = 0.1f;
  for (int i = 0; i < 1000; ++i) {
    auto* cell = engine::GameObject::Create("Cell");
    auto* e = cell->AddComponent<ListElement>();
    e->SetSize({1.8f, 1});
    list->Add(e);
  }
  engine::Application::Step();
  int frame = 0;
  float travelled = 0;
  for (auto _ : state) {
    float before = list->Container->localPosition().y;
    // Keep it coasting: a fling every second of frames.
    // A finger fling every second: press, drag 3 units in two frames, release; the list
    // then coasts. Towards the end while in the first half, back towards the start after.
    int phase = frame++ % 60;
    float dir = list->ContainerNormalizedPosition() < 0.5f ? 1.0f : -1.0f;
    if (phase == 0) engine::Input::InjectTouch(0, engine::TouchPhase::Began, {300, 500 - dir * 150});
    if (phase == 1 || phase == 2)
      engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {300, 500 + dir * 150});
    if (phase == 3) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {300, 500 + dir * 150});
    engine::Application::Step();
    travelled += std::abs(list->Container->localPosition().y - before);
  }
  state.counters["items"] = list->Count();
  state.counters["units_per_frame"] = travelled / static_cast<float>(frame);
  engine::Application::Shutdown();
}
BENCHMARK(BM_ScrollThousandItemList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
