/*
 * Keeps the state of the hard-mode run in static members backed by one saved record. Reads and
 * writes of the record go through Data(), which loads it on first use. A setter ignores an
 * unchanged value; otherwise it updates memory, saves, and then raises its event or analytics call
 * if it has one, so listeners see the new value already stored.
 */
#include "gameplay/hardmode/GamePlusController.h"

#include "core/RecordFile.h"
#include "core/RemoteData.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "services/analytics/AnalyticsEvents.h"

engine::Event<> GamePlusController::LevelChanged{"GamePlusController.LevelChanged"};
engine::Event<> GamePlusController::CharacterChanged{"GamePlusController.CharacterChanged"};
engine::Event<> GamePlusController::ActivityChanged{"GamePlusController.ActivityChanged"};
bool GamePlusController::IsFinished = false;
bool GamePlusController::IsDeathBlocked = false;
bool GamePlusController::IsWithoutCheck = false;
GamePlusData GamePlusController::_data;
bool GamePlusController::_loaded = false;
bool GamePlusController::_isActive = false;

std::string GamePlusController::DataPath() {
  return engine::Application::persistentDataPath() + "/Data/GamePlus.bin";
}

void GamePlusController::Init() {
  // The flag is set only after the record is in place, as Data() trusts it.
  _data = LoadData();
  _loaded = true;
}

GamePlusData GamePlusController::LoadData() {
  // The folder is made before the read because the fallback below writes a fresh record into it.
  engine::File::CreateDirectories(engine::Application::persistentDataPath() + "/Data");
  // A file that does not decode is kept aside by the record reader; the run starts anew.
  if (std::optional<GamePlusData> stored = Tarnwick::RecordFile::Load<GamePlusData>(DataPath()))
    return *stored;
  GamePlusData fresh;
  SaveData(fresh);
  return fresh;
}

void GamePlusController::SaveData(const GamePlusData& data) {
  // A failed write is logged by the writer and the old file stays; play goes on.
  Tarnwick::RecordFile::Save(DataPath(), data);
}

GamePlusData& GamePlusController::Data() {
  // Makes the order of calls harmless: a setter that runs before Init still compares with and
  // changes the stored run, not the defaults.
  if (!_loaded) Init();
  return _data;
}

bool GamePlusController::IsActive() {
  return _isActive;
}

void GamePlusController::SetIsActive(bool value) {
  if (value == _isActive) return;
  // Changed before the event so that a listener asking IsActive() gets the new answer.
  _isActive = value;
  ActivityChanged();
  if (_isActive) {
    AnalyticsEvents::GamePlusEnter();
  } else {
    AnalyticsEvents::GamePlusLeaved(CurrentLevel());
  }
}

int GamePlusController::CurrentLevel() {
  return Data().CurrentLevel;
}

void GamePlusController::SetCurrentLevel(int value) {
  GamePlusData& d = Data();
  if (value == d.CurrentLevel) return;
  d.CurrentLevel = value;
  SaveData(d);
  LevelChanged();
}

bool GamePlusController::IsGameStarted() {
  return Data().IsGameStarted;
}

void GamePlusController::SetIsGameStarted(bool value) {
  GamePlusData& d = Data();
  if (value == d.IsGameStarted) return;
  d.IsGameStarted = value;
  SaveData(d);
}

int GamePlusController::RestartCount() {
  return Data().RestartCount;
}

void GamePlusController::SetRestartCount(int value) {
  GamePlusData& d = Data();
  if (value == d.RestartCount) return;
  d.RestartCount = value;
  SaveData(d);
}

::CharacterType GamePlusController::CurrentCharacter() {
  return Data().CharacterType;
}

void GamePlusController::SetCurrentCharacter(::CharacterType value) {
  GamePlusData& d = Data();
  if (value == d.CharacterType) return;
  d.CharacterType = value;
  SaveData(d);
  CharacterChanged();
  AnalyticsEvents::GamePlusCharacterChanged(CharacterTypeName(value));
}

int GamePlusController::HighestCompletedLevel() {
  return Data().HighestCompletedLevel;
}

void GamePlusController::SetHighestCompletedLevel(int value) {
  GamePlusData& d = Data();
  // Replaying an earlier planet changes nothing: with 6 stored, completing 4 or 6 returns here,
  // and 7 is saved and reported.
  if (value <= d.HighestCompletedLevel) return;
  d.HighestCompletedLevel = value;
  SaveData(d);
  AnalyticsEvents::GamePlusLevelCompleted(value);
}

bool GamePlusController::CanRestart() {
  // With a remote limit of 3, planet 2 with 2 restarts used may restart; planet 1, or 3 restarts
  // used, may not.
  return CurrentLevel() >= 2 && RestartCount() < RemoteData::GetHardModeRestartCount();
}

void GamePlusController::Restart() {
  // LevelChanged fires only if the run was past planet 1. The character and the highest completed
  // planet are kept.
  SetCurrentLevel(1);
  SetRestartCount(0);
  SetIsGameStarted(false);
  IsFinished = false;
}
