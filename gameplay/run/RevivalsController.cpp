/*
 * Decides whether a run may continue after a death, from a revival counter and the current
 * character's lives. Initialize hooks up the handlers once; loading a level or changing character
 * then selects the lives object, and a restart from the start resets both counts. Lives changes
 * are passed on as static events, so listeners need not follow character changes.
 */
#include "gameplay/run/RevivalsController.h"

#include "core/RemoteData.h"
#include "gameplay/run/LevelManager.h"
#include "meta/characters/CharacterLives.h"
#include "meta/characters/CharactersManager.h"
#include "meta/shop/Subscription.h"

engine::Event<> RevivalsController::LiveRemove{"RevivalsController.LiveRemove"};
engine::Event<CharacterLives*> RevivalsController::LivesReset{"RevivalsController.LivesReset"};
engine::Event<> RevivalsController::LivesAdd{"RevivalsController.LivesAdd"};
bool RevivalsController::IsDebugMod = false;
int RevivalsController::_maxNumberRevivals = 5;
CharacterLives* RevivalsController::_livesData = nullptr;
int RevivalsController::_usedLives = 0;
int RevivalsController::_currentRevivalCount = 1;
bool RevivalsController::_initialized = false;

void RevivalsController::Initialize() {
  // The loading page calls this once; a second call must not double every handler.
  if (_initialized) return;
  _initialized = true;
  RemoteData::Update.Add(&GetParamsFromRemote);
  GetParamsFromRemote();
  LevelManager::OnLoaded.Add(&OnLevelLoaded);
  LevelManager::Restart.Add(&OnRestart);
  LevelManager::CloseStart.Add(&OnLevelClose);
  CharactersManager::CurrentChanged.Add(&SetCharacter);
}

void RevivalsController::GetParamsFromRemote() {
  _maxNumberRevivals = RemoteData::GetMaxNumberRevivals();
}

void RevivalsController::OnLevelLoaded() {
  ResetRevivals();
  SetCharacter(CharactersManager::Current());
}

// Unhooks the previous lives object first; otherwise its events would still be passed on, and
// selecting the same character again would double the handlers.
void RevivalsController::SetCharacter(CharacterType type) {
  if (_livesData) {
    _livesData->Added.Remove(&AddLive);
    _livesData->FullRestored.Remove(&ResetLives);
  }
  _livesData = &CharacterLives::Of(type);
  _livesData->Added.Add(&AddLive);
  _livesData->FullRestored.Add(&ResetLives);
  ResetLives();
}

void RevivalsController::ResetLives() {
  _usedLives = 0;
  LivesReset.Raise(_livesData);
}

void RevivalsController::AddLive() {
  LivesAdd.Raise();
}

void RevivalsController::OnRestart(bool fromCheckpoint) {
  // A checkpoint restart continues the same run, so the spent lives and the revival count carry
  // over.
  if (fromCheckpoint) return;
  if (Subscription::Enabled && _livesData) _livesData->RestoreAllLives();
  ResetRevivals();
  ResetLives();
}

void RevivalsController::OnLevelClose() {
  if (Subscription::Enabled && _livesData) _livesData->RestoreAllLives();
}

bool RevivalsController::CanUseLives() {
  if (!_livesData) return false;
  return _usedLives < _livesData->PermanentLives || _livesData->CurrentConsumableLives() > 0;
}

bool RevivalsController::CanRevival() {
  // The counter starts at 1, so a limit of 5 leaves room for four increments; at 5 only debug mode
  // or a usable life still allows a revival.
  if (_currentRevivalCount < _maxNumberRevivals) return true;
  if (IsDebugMod) return true;
  return CanUseLives();
}

void RevivalsController::RemoveLive() {
  if (!_livesData) return;
  // With two permanent lives and no consumable ones, two calls bring _usedLives to 2 and
  // CanUseLives turns false.
  if (_livesData->CurrentConsumableLives() >= 1)
    _livesData->RemoveLive();
  else
    ++_usedLives;
  LiveRemove.Raise();
}
