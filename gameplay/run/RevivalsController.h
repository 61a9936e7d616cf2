#pragma once
// The revival counter of the current level run and the lives accounting behind the
// death routing: a death spends a life from the character's regenerating stock first,
// then one of its permanent lives for the run; paid revivals are allowed while the
// counter is below the remote limit.
#include "core/CharacterType.h"
#include "engine/Event.h"

class CharacterLives;

class RevivalsController {
 public:
  static engine::Event<> LiveRemove;
  static engine::Event<CharacterLives*> LivesReset;
  static engine::Event<> LivesAdd;

  // Debug switch: while set a revival is always allowed. Never saved.
  static bool IsDebugMod;

  static void Initialize();

  // Before any level has loaded no lives object is held: no life can be used, and a
  // revival is allowed only by the counter or the debug switch.
  static bool CanUseLives();
  static bool CanRevival();
  static int UsedLives() { return _usedLives; }
  static int CurrentRevivalCount() { return _currentRevivalCount; }
  static void RemoveLive();
  static void IncrementRevivals() { ++_currentRevivalCount; }
  static void ResetRevivals() { _currentRevivalCount = 1; }

 private:
  static void GetParamsFromRemote();
  static void OnLevelLoaded();
  static void OnRestart(bool fromCheckpoint);
  static void OnLevelClose();
  static void SetCharacter(CharacterType type);
  static void ResetLives();
  static void AddLive();

  static int _maxNumberRevivals;
  static CharacterLives* _livesData;
  static int _usedLives;
  static int _currentRevivalCount;
  static bool _initialized;
};
