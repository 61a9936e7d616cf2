/*
 * Handles the events that show and hide a hint, leaving the visuals to Setup and Touched in the
 * derived class. GameStarted is listened to from Awake until destruction, Restart only while the
 * hint is enabled.
 */
#include "gameplay/hints/HintBase.h"

#include "engine/Math.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/run/LevelManager.h"

void HintBase::Awake() {
  LevelManager::GameStarted.Add(this, &HintBase::OnGameStarted);
  gameStartedSubscribed_ = true;
}

void HintBase::Start() {
  Setup();
}

void HintBase::OnEnable() {
  // The flag pairs each Add with one Remove, so OnRestart is not subscribed twice.
  if (restartSubscribed_) return;
  LevelManager::Restart.Add(this, &HintBase::OnRestart);
  restartSubscribed_ = true;
}

void HintBase::OnDisable() {
  if (!restartSubscribed_) return;
  LevelManager::Restart.Remove(this, &HintBase::OnRestart);
  restartSubscribed_ = false;
}

void HintBase::OnDestroy() {
  if (gameStartedSubscribed_) LevelManager::GameStarted.Remove(this, &HintBase::OnGameStarted);
  gameStartedSubscribed_ = false;
}

void HintBase::OnGameStarted() {
  _gameLoaded = true;
  // Sampled once, at the start; the first trigger exit clears it, and later entries count as
  // touches.
  runnerInsideAtStart_ = RunnerOverlaps(this);
}

void HintBase::OnTriggerEnter2D(engine::Collider2D*) {
  // Before the first start the runner may be standing inside a hint.
  if (_gameLoaded && !runnerInsideAtStart_) Touched();
}

void HintBase::OnTriggerExit2D(engine::Collider2D*) {
  runnerInsideAtStart_ = false;
}

void HintBase::OnRestart(bool) {
  // With no runner the test is false, so the hint is set up again.
  if (IsBehindRunner(transform())) return;
  Setup();
}

bool HintBase::IsBehindRunner(const engine::Transform* hint) {
  const engine::Transform* runner = LevelManager::PlayerTransform.Get();
  return runner && hint && runner->position().x > hint->position().x;
}

namespace {
bool Overlap2D(const engine::Bounds& a, const engine::Bounds& b) {
  const engine::Vector3 a0 = a.min(), a1 = a.max(), b0 = b.min(), b1 = b.max();
  // Shared edges count as overlap: x ranges 0 to 2 and 2 to 3 meet.
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}
}  // namespace

bool HintBase::RunnerOverlaps(const engine::Component* hint) {
  PlayerController* runner = LevelManager::Player.Get();
  if (!hint || !runner) return false;
  for (engine::Collider2D* mine : hint->gameObject()->GetComponents<engine::Collider2D>()) {
    if (!mine->enabled()) continue;
    for (engine::Collider2D* theirs : runner->GetComponentsInChildren<engine::Collider2D>())
      if (theirs->enabled() && Overlap2D(mine->bounds(), theirs->bounds())) return true;
  }
  return false;
}
