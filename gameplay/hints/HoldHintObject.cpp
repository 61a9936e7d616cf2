#include "gameplay/hints/HoldHintObject.h"

#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/hints/HintContacts.h"
#include "gameplay/run/LevelManager.h"

namespace {
engine::RegisterComponent<HoldHintObject> kComponent("HoldHintObject",
                                                     [](engine::FieldTable<HoldHintObject>& f) {
                                                       f.Field("_container", &HoldHintObject::_container);
                                                     });
}  // namespace

void HoldHintObject::Awake() {
  LevelManager::GameStarted.Add(this, &HoldHintObject::OnGameStarted);
  gameStartedSubscribed_ = true;
}

void HoldHintObject::Start() {
  Setup();
}

void HoldHintObject::OnEnable() {
  if (restartSubscribed_) return;
  LevelManager::Restart.Add(this, &HoldHintObject::OnRestart);
  restartSubscribed_ = true;
}

void HoldHintObject::OnDisable() {
  if (!restartSubscribed_) return;
  LevelManager::Restart.Remove(this, &HoldHintObject::OnRestart);
  restartSubscribed_ = false;
}

void HoldHintObject::OnDestroy() {
  if (gameStartedSubscribed_) LevelManager::GameStarted.Remove(this, &HoldHintObject::OnGameStarted);
  gameStartedSubscribed_ = false;
}

void HoldHintObject::OnGameStarted() {
  _gameLoaded = true;
  runnerInsideAtStart_ = HintContacts::RunnerOverlaps(this);
}

void HoldHintObject::Setup() {
  if (auto* c = _container.Get()) c->SetActive(!GamePlusController::IsActive());
}

void HoldHintObject::OnTriggerEnter2D(engine::Collider2D*) {
  if (!_gameLoaded || runnerInsideAtStart_) return;
  if (auto* c = _container.Get()) c->SetActive(false);
}

void HoldHintObject::OnTriggerExit2D(engine::Collider2D*) {
  runnerInsideAtStart_ = false;
}

void HoldHintObject::OnRestart(bool) {
  if (HintContacts::IsBehindRunner(transform())) return;
  Setup();
}
