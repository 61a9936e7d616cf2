/*
 * Loads a level's parts one at a time in a coroutine run by the loader component in the scene, and
 * parents them to that component's node. The level comes first and the runner last; after one more
 * frame LevelManager::Init takes over and the completion callback runs. The static helpers look up
 * levels by zone folder and number.
 */
#include "gameplay/level/LevelLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "gameplay/camera/CameraMovement.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

engine::Handle<engine::GameObject> LevelLoader::_level;
engine::Handle<LevelLoader> LevelLoader::_instance;

namespace {
engine::Transform* LoaderNode() {
  // The handle can be empty when no loader is alive; the parent is then null.
  LevelLoader* loader = LevelLoader::_instance.Get();
  return loader ? loader->transform() : nullptr;
}
}  // namespace

void RegisterLevelLoader() {
  engine::ComponentRegistry::Register<LevelLoader>("LevelLoader");
}

std::string LevelLoader::LevelPath(Zones zone, int levelIndex) {
  return "Levels/" + ZoneName(zone) + "/" + std::to_string(levelIndex);
}

void LevelLoader::Awake() {
  _instance = this;
}

void LevelLoader::LoadLevel(Zones zone, int levelIndex, std::function<void()> onComplete) {
  if (!engine::Application::isPlaying()) return;
  // Without a live loader there is nothing to run the coroutine on, so the request is dropped and
  // onComplete is not called.
  if (LevelLoader* loader = _instance.Get())
    loader->StartRoutine(LoadAsync(zone, levelIndex, std::move(onComplete)));
}

bool LevelLoader::CheckExistLevel(Zones zone, int levelIndex) {
  // The map loader must be registered before the lookup, or a level stored as .tmj would not be
  // read as a template.
  LevelMapBuilder::Install();
  return engine::Resources::Load<engine::Prefab>(LevelPath(zone, levelIndex)) != nullptr;
}

std::vector<std::string> LevelLoader::GetLevelNames(Zones zone) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path(engine::Resources::Root()) / "Levels" / ZoneName(zone);
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".tmj") continue;
    names.push_back(entry.path().stem().string());
  }
  // Text order, so "10" comes before "2"; GetLastLevel therefore compares numbers and does not
  // take the last name.
  std::sort(names.begin(), names.end());
  return names;
}

int LevelLoader::GetLastLevel(Zones zone) {
  int last = 0;
  for (const std::string& name : GetLevelNames(zone)) {
    int n = 0;
    bool number =
        !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
    // At most eight digits reach stoi, which keeps the value within an int. Names such as "test"
    // count as 0, so "2", "10" and "test" give 10.
    if (number && name.size() < 9) n = std::stoi(name);
    last = std::max(last, n);
  }
  return last;
}

// The parameters are by value because the coroutine still uses them after the caller has returned.
engine::Routine LevelLoader::LoadAsync(Zones zone, int levelIndex, std::function<void()> onComplete) {
  LevelMapBuilder::Install();
  auto levelRequest = engine::Resources::LoadAsync<engine::Prefab>(LevelPath(zone, levelIndex));
  co_await levelRequest.operation;
  auto levelTemplate = levelRequest.asset();
  // A missing level ends the load here: no other part is created and onComplete never runs. The
  // background, camera and runner are less strict; each is skipped if its asset is absent.
  if (!levelTemplate) {
    engine::Log::Error(NotFoundMessage);
    co_return;
  }
  _level = engine::Instantiate(*levelTemplate, {-19, -8, 0}, LoaderNode());

  auto backgroundRequest = engine::Resources::LoadAsync<engine::Prefab>(PlanetBkgPath);
  co_await backgroundRequest.operation;
  if (auto background = backgroundRequest.asset()) engine::Instantiate(*background, {0, 0, 0}, LoaderNode());

  auto cameraRequest = engine::Resources::LoadAsync<engine::Prefab>(CameraPath);
  co_await cameraRequest.operation;
  if (auto cameraTemplate = cameraRequest.asset()) {
    engine::GameObject* camera = engine::Instantiate(*cameraTemplate, {0, 0, 0}, LoaderNode());
    if (camera) {
      LevelManager::CameraMovement = camera->GetComponent<CameraMovement>();
      // The Camera component is looked up on the first child of the camera object, while
      // CameraMovement sits on its root.
      if (camera->transform()->childCount() > 0)
        LevelManager::Camera = camera->transform()->GetChild(0)->gameObject()->GetComponent<engine::Camera>();
    }
  }

  auto characterRequest = engine::Resources::LoadAsync<engine::Prefab>(CharacterPath);
  co_await characterRequest.operation;
  PlayerController* player = nullptr;
  if (auto characterTemplate = characterRequest.asset()) {
    engine::GameObject* runner =
        engine::Instantiate(*characterTemplate, LevelManager::StartPoint(), LoaderNode());
    if (runner) player = runner->GetComponent<PlayerController>();
  }
  co_await engine::NextFrame{};
  // The runner may be null here, when his template or component was not found.
  LevelManager::Init(player, levelIndex);
  if (onComplete) onComplete();
}
