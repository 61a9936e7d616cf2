/*
 * Stores a restart position in TemporarySaver when the runner enters the trigger, and arms the
 * checkpoint again when a restart puts the runner before it. It listens to LevelManager::Restart
 * only while enabled. RestartLevel moves the runner before raising that event, so OnRestart can
 * compare the new position with its own. One static counter, shared by the checkpoints, numbers
 * the tutorial steps.
 */
#include "gameplay/run/Checkpoint.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "services/analytics/Analytics.h"

int Checkpoint::_lastCheckpointIndex = 0;

namespace {
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
}  // namespace

void RegisterCheckpoint() {
  engine::ComponentRegistry::Register<Checkpoint>("Checkpoint", [](engine::FieldTable<Checkpoint>& t) {
    t.Field("_light", &Checkpoint::_light)
        .Field("_icon", &Checkpoint::_icon)
        .Field("_collider", &Checkpoint::_collider);
  });
}

void Checkpoint::SetLight(engine::Color color) {
  if (auto* light = _light.Get()) light->SetColor(color);
}

void Checkpoint::Awake() {
  // A freshly loaded level has no checkpoint passed yet: without this a second load of a
  // level in one process would report the tutorial steps of its checkpoints from 6 on.
  _lastCheckpointIndex = 0;
  SetLight(kRed);
  if (GamePlusController::IsActive()) {
    if (auto* light = _light.Get()) light->SetEnabled(false);
    if (auto* icon = _icon.Get()) icon->SetEnabled(false);
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
  }
}

void Checkpoint::OnEnable() {
  LevelManager::Restart.Add(this, &Checkpoint::OnRestart);
}

void Checkpoint::OnDisable() {
  LevelManager::Restart.Remove(this, &Checkpoint::OnRestart);
}

void Checkpoint::OnRestart(bool fromCheckpoint) {
  engine::Transform* runner = LevelManager::PlayerTransform.Get();
  const float runnerX = runner ? runner->position().x : LevelManager::StartPoint().x;
  // With the runner put back at x 50, a checkpoint at 80 turns red and can be passed again, while
  // one at 50 stays passed because the comparison is strict.
  if (runnerX < transform()->position().x) {
    SetLight(kRed);
    activated = false;
  }
  if (!fromCheckpoint) _lastCheckpointIndex = 0;
}

void Checkpoint::OnTriggerEnter2D(engine::Collider2D* other) {
  // The activated flag makes a second entry do nothing, so the tutorial counter rises once per
  // pass.
  if (!other || other->gameObject()->layer() != LayerHelper::Character || activated) return;
  SetLight(kGreen);
  activated = true;
  engine::Vector3 p = transform()->position();
  p.y += kLift;
  ::TemporarySaver::Instance().CheckpointPosition = p;
  if (!Tutorial::IsOver()) {
    // The first checkpoint passed reports step 3 and the second step 4; LevelManager::Init has
    // sent step 2.
    Analytics::SetTutorialStep(_lastCheckpointIndex + 3);
    ++_lastCheckpointIndex;
  }
}
