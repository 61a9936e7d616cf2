#pragma once
// One character's lives. Permanent lives are a fixed number per level run (the run
// counts the ones it used). Restorable lives come back one per step of time, also while
// the game is closed: all of it follows from one stored moment, the time at which every
// restorable life is back, so with that moment r seconds away ceil(r / step) are missing.
#include <memory>

#include "core/CharacterType.h"
#include "engine/Event.h"

class TickTimer;
class CharacterConfig;
struct CharacterData;

class CharacterLives {
 public:
  engine::Event<> Updated{"CharacterLives.Updated"};
  engine::Event<> Removed{"CharacterLives.Removed"};
  engine::Event<> Added{"CharacterLives.Added"};
  engine::Event<> FullRestored{"CharacterLives.FullRestored"};
  engine::Event<float> TimerTick{"CharacterLives.TimerTick"};

  // Keeps the record (owned by the character's manager), reads the step, refreshes.
  CharacterLives(CharacterData& data, const CharacterConfig& config);
  ~CharacterLives();
  CharacterLives(const CharacterLives&) = delete;
  CharacterLives& operator=(const CharacterLives&) = delete;

  // The lives of a character as the characters' registry holds them. A level run on its
  // own (tests, tools) that asks before the registry is filled fills it first.
  static CharacterLives& Of(CharacterType type);

  // Lives of each run that never regenerate.
  const int PermanentLives;
  // Seconds per restorable life, fixed when made.
  int LifeRestoreTime() const { return _lifeRestoreTime; }
  // Seconds until every restorable life is back; 0 when none is missing.
  float FullRestoreSeconds = 0;
  int MaxConsumableLives() const { return _maxConsumableLives; }
  int CurrentConsumableLives() const { return _currentConsumableLives; }
  // Restorable lives the upgrade levels up to the current one add.
  int GetExtraLivesCount() const;
  // The lives still missing.
  int LivesRestoringCount() const;

  // Recomputes everything from the stored moment, restarts the countdown, writes the
  // record and raises Updated.
  void Refresh();
  // Spends one restorable life (the caller checks that one is left).
  void RemoveLive();
  void RestoreAllLives();

  // The running countdown, null when the lives are full (tests).
  const TickTimer* Timer() const { return _timer.get(); }

 private:
  void OnTick(float seconds);

  CharacterData& _data;
  const CharacterConfig& _config;
  std::unique_ptr<TickTimer> _timer;
  int _lifeRestoreTime;
  int _maxConsumableLives = 0;
  int _currentConsumableLives = 0;
};
