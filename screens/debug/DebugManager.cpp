/*
 * Runs one level of the Hell zone in a scene of its own, driven by a few buttons. The scene
 * builder instantiates the template and sets the level; Awake then prepares the services, binds
 * buttons and run events and removes the other root objects. Start loads the level, and
 * OnLevelLoaded hangs the buttons on its camera and fills the list of checkpoints. From there the
 * events of LevelManager decide which buttons show. Callbacks hold a handle to the manager, so one
 * that arrives after its destruction does nothing.
 */
#include "screens/debug/DebugManager.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/level/LevelLoader.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/Checkpoint.h"
#include "gameplay/run/CheckpointRestartButton.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "meta/characters/CharactersManager.h"
#include "platform/GameManager.h"
#include "ui/core/Recycler.h"
#include "ui/core/UICamera.h"

#ifndef RR_DEBUG_MENU
// The build may define this beforehand; left undefined, it counts as no debug menu.
#define RR_DEBUG_MENU 0
#endif

int DebugManager::StartLevel = 1;

namespace {
// The scene is its template alone: the manager clears out whatever else is loaded.
void BuildDebugScene(engine::Scene&) {
  auto scene = engine::Resources::Load<engine::Prefab>(DebugManager::TemplatePath);
  if (!scene) {
    engine::Log::Error(std::string("[DebugManager] No template '") + DebugManager::TemplatePath + "'");
    return;
  }
  engine::GameObject* root = engine::Instantiate(*scene);
  // Start has not run yet: the level it loads is still ours to choose.
  if (auto* manager = root ? root->GetComponent<DebugManager>() : nullptr)
    manager->Level = DebugManager::StartLevel;
}
}  // namespace

void RegisterDebugManager() {
  // Without the debug menu neither the scene nor the component gets a name to be created by.
  if (!DebugManager::Enabled()) return;
  engine::SceneManager::RegisterScene(DebugManager::SceneName, BuildDebugScene);
  engine::ComponentRegistry::Register<DebugManager>("DebugManager", [](engine::FieldTable<DebugManager>& t) {
    t.Field("_buttonsContainer", &DebugManager::_buttonsContainer)
        .Field("_startButton", &DebugManager::_startButton)
        .Field("_restartButton", &DebugManager::_restartButton)
        .Field("_restartFromCheckpointButton", &DebugManager::_restartFromCheckpointButton)
        .Field("_unpauseButton", &DebugManager::_unpauseButton)
        .Field("_listView", &DebugManager::_listView)
        .Field("_checkpointButtonTemplate", &DebugManager::_checkpointButtonTemplate)
        .Field("Level", &DebugManager::Level);
  });
}

bool DebugManager::Enabled() {
  return RR_DEBUG_MENU != 0;
}

// Takes the positions by value and sorts that copy. Positions at x 40, 10 and 25 come back as 10,
// 25, 40; the stable sort leaves equal x in the order they were given.
std::vector<engine::Vector3> DebugManager::SortedByX(std::vector<engine::Vector3> positions) {
  std::stable_sort(positions.begin(), positions.end(),
                   [](const engine::Vector3& a, const engine::Vector3& b) { return a.x < b.x; });
  return positions;
}

namespace {
// Switches the whole game object on or off, and an empty handle is passed over, so the template
// may leave a button out.
template <typename T>
void SetShown(engine::Handle<T>& h, bool shown) {
  if (T* c = h.Get()) c->gameObject()->SetActive(shown);
}
}  // namespace

void DebugManager::Awake() {
  CharactersManager::Init();
  PlayerData::Init();
  GameManager::Initialization();
  engine::Routines::Start(nullptr, Tarnwick::UI::Recycler::PrePool(nullptr));
  LevelsController::Initialize();
  engine::Handle<DebugManager> self(this);
  // Subscribes an action to a button and stores the matching removal for OnDestroy. The removal
  // looks the button up again through its handle, because the button may be destroyed before the
  // manager.
  auto bind = [this](engine::Handle<Tarnwick::UI::Button>& button, std::function<void()> action) {
    if (Tarnwick::UI::Button* b = button.Get()) {
      auto* event = &b->Click;
      const engine::Subscription s = event->Add(std::move(action));
      engine::Handle<Tarnwick::UI::Button> keep = button;
      _unsubscribe.push_back([keep, s] {
        if (Tarnwick::UI::Button* b = keep.Get()) b->Click.Remove(s);
      });
    }
  };
  bind(_startButton, [self] {
    if (DebugManager* d = self.Get()) SetShown(d->_startButton, false);
    LevelManager::StartGame();
  });
  bind(_unpauseButton, [self] {
    if (DebugManager* d = self.Get()) d->Unpause();
  });
  bind(_restartButton, [] { LevelManager::RestartLevel(false); });
  bind(_restartFromCheckpointButton, [] {
    LevelManager::RestartLevel(true);
    // Revivals are counted only for checkpoint restarts made once the tutorial is over.
    if (Tutorial::IsOver()) RevivalsController::IncrementRevivals();
  });
  // The event is captured by reference, which holds because the watched events are static members
  // of LevelManager and outlive this object.
  auto watch = [this](auto& event, auto handler) {
    const engine::Subscription s = event.Add(std::move(handler));
    _unsubscribe.push_back([&event, s] { event.Remove(s); });
  };
  watch(LevelManager::Restart, [self](bool fromCheckpoint) {
    if (DebugManager* d = self.Get()) d->OnRestart(fromCheckpoint);
  });
  watch(LevelManager::PlayerDeath, [self] {
    if (DebugManager* d = self.Get()) d->OnDeath();
  });
  watch(LevelManager::Paused, [self](bool paused) {
    if (DebugManager* d = self.Get()) d->OnPaused(paused);
  });
  // The scene stands alone: whatever else is loaded goes.
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (!t->parent() && t->gameObject() != gameObject()) engine::Destroy(t->gameObject());
}

void DebugManager::Start() {
  // There is nothing to start until the level has loaded; OnLevelLoaded brings the start button
  // back.
  ShowRunButtons(false, false);
  SetShown(_unpauseButton, false);
  engine::Handle<DebugManager> self(this);
  LevelLoader::LoadLevel(Zones::Hell, Level, [self] {
    if (DebugManager* d = self.Get()) d->OnLevelLoaded();
  });
}

void DebugManager::OnLevelLoaded() {
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  // XOR flips the Default bit of the first camera's mask and leaves the other layers as they were.
  if (!cameras.empty()) cameras.front()->cullingMask ^= 1 << LayerHelper::Default;
  TemporarySaver& record = TemporarySaver::Instance();
  // The level is loaded here without the menus, so the run record gets its level number and ten
  // attempt counters, set to 1, by hand.
  record.LevelIndex = Level;
  record.Attempts.assign(10, 1);
  if (engine::GameObject* box = _buttonsContainer.Get(); box && LevelManager::Camera) {
    // As a child of the level's camera the container moves with it, one unit along the camera's
    // local z axis.
    box->transform()->SetParent(LevelManager::Camera->transform(), false);
    box->transform()->SetLocalPosition({0, 0, 1});
  }
  // The level's camera now draws the buttons; it must answer their touches too.
  if (LevelManager::Camera && !LevelManager::Camera->GetComponent<Tarnwick::UI::UICamera>()) {
    auto* touches = LevelManager::Camera->gameObject()->AddComponent<Tarnwick::UI::UICamera>();
    touches->AssignRaycastLayerMask(1 << LayerHelper::Default);
  }
  SetShown(_startButton, true);
  std::vector<engine::Vector3> positions;
  // Positions are copied out, so the list does not depend on the checkpoint objects staying alive.
  for (Checkpoint* c : engine::FindObjectsOfType<Checkpoint>())
    positions.push_back(c->transform()->position());
  _checkpoints = SortedByX(std::move(positions));
  engine::Log::Info("[DebugManager] Level " + std::to_string(Level) + " of Hell loaded, " +
                    std::to_string(_checkpoints.size()) + " checkpoints");
  Tarnwick::UI::VerticalListView* list = _listView.Get();
  // The list is optional: without it or its button template the level can still be started and
  // restarted.
  if (!list || !_checkpointButtonTemplate) return;
  for (const engine::Vector3& p : _checkpoints) {
    engine::GameObject* made = engine::Instantiate(*_checkpointButtonTemplate, list->transform());
    auto* button = made ? made->GetComponent<CheckpointRestartButton>() : nullptr;
    if (!button) continue;
    button->SetData(RestartData{p}, false);
    list->Add(button);
  }
}

// The checkpoint list shows and hides together with the restart button. The unpause button is not
// touched here.
void DebugManager::ShowRunButtons(bool restart, bool start) {
  SetShown(_restartButton, restart);
  SetShown(_listView, restart);
  SetShown(_startButton, start);
}

// Adds the restart choices and leaves the start button as it is, unlike ShowRunButtons, which sets
// both.
void DebugManager::OnDeath() {
  SetShown(_restartButton, true);
  SetShown(_listView, true);
}

// Either kind of restart brings back the start button, so the flag is not needed.
void DebugManager::OnRestart(bool) {
  ShowRunButtons(false, true);
}

// Pause and resume alike: the run waits for the button.
void DebugManager::OnPaused(bool) {
  SetShown(_unpauseButton, true);
}

// The button is hidden last: should SetPause raise Paused, OnPaused shows the button whatever the
// value, and an earlier hide would be undone.
void DebugManager::Unpause() {
  LevelManager::SetPause(false);
  if (PlayerController* player = LevelManager::Player.Get()) player->Jumping(false);
  SetShown(_unpauseButton, false);
}

// Runs the removals stored by Awake. The run events outlive the scene and would otherwise keep the
// handlers subscribed.
void DebugManager::OnDestroy() {
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
  _unsubscribe.clear();
}
