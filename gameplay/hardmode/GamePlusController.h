#pragma once
// The hard mode: ten planets in a row, opened at 30 stars. Whether it is being played
// lives only in memory; the run (planet, restarts used, character, best planet) is
// saved in "/Data/GamePlus.bin" on every change. A failed run goes back to planet 1.
#include <string>

#include "engine/Event.h"
#include "gameplay/hardmode/GamePlusData.h"

class GamePlusController {
 public:
  static engine::Event<> LevelChanged;
  static engine::Event<> CharacterChanged;
  static engine::Event<> ActivityChanged;

  // Not saved: every process starts with these false.
  static bool IsFinished;      // the tenth planet's completion was rewarded in this process
  static bool IsDeathBlocked;  // debug: a failed run does not reset the run
  static bool IsWithoutCheck;  // debug: the hard mode opens without the 30 stars

  // Loads the record; the loading page runs it at start-up. Members that touch the
  // record load it first themselves if Init has not run, so a change never writes a
  // blank record over the player's run.
  static void Init();
  static GamePlusData LoadData();
  static void SaveData(const GamePlusData& data);
  static std::string DataPath();

  static bool IsActive();
  static void SetIsActive(bool value);
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static bool IsGameStarted();
  static void SetIsGameStarted(bool value);
  static int RestartCount();
  static void SetRestartCount(int value);
  static ::CharacterType CurrentCharacter();
  static void SetCurrentCharacter(::CharacterType value);
  static int HighestCompletedLevel();
  // Takes only a larger value.
  static void SetHighestCompletedLevel(int value);

  // A death on planet 2 or later may be answered with a restart while restarts are left
  // under the remote "HardModeRestartCount".
  static bool CanRestart();
  // Ends the run: planet 1, no restarts used, no game started, not finished.
  static void Restart();

 private:
  static GamePlusData& Data();
  static GamePlusData _data;
  static bool _loaded;
  static bool _isActive;
};
