#pragma once
// One character's lives: a number of permanent lives per run, and a regenerating stock
// that refills one life per restore period, counted against trusted time.
#include <cstdint>

#include "core/CharacterType.h"
#include "core/DateTime.h"
#include "engine/Event.h"

class CharacterLives {
 public:
  int PermanentLives = 0;
  int MaxConsumableLives = 0;
  int64_t RestoreSecondsPerLife = 1800;

  engine::Event<> Added{"CharacterLives.Added"};
  engine::Event<> Removed{"CharacterLives.Removed"};
  engine::Event<> FullRestored{"CharacterLives.FullRestored"};

  // The lives object of one character, one per character for the process (the character
  // catalogue hands this out as the character's lives manager).
  static CharacterLives& Of(CharacterType type);

  int CurrentConsumableLives() {
    EnsureComputed();
    return _current;
  }
  // Takes one life from the stock and starts or extends its restore time.
  void RemoveLive();
  // Fills the stock now.
  void RestoreAllLives();
  // The countdown's tick: recomputes the stock and raises Added when a life came back.
  void Tick();

  Tarnwick::DateTime RestoreEndTime() const { return _restoreEnd; }

 private:
  int Compute() const;
  Tarnwick::DateTime _restoreEnd{};
  int _current = -1;  // filled on first use
  void EnsureComputed();
};
