#pragma once
// The once-a-day right to open a reward chest by a video on the page of a character
// unlocked through chests. Each use moves the end of the cool-down one day on from the
// previous end, not from now: days that passed unused are spent one per use.
#include <memory>

#include "engine/Event.h"

class TickTimer;
class CharacterConfig;
struct CharacterData;

class CharacterRoulette {
 public:
  engine::Event<> Changed{"CharacterRoulette.Changed"};

  CharacterRoulette(CharacterData& data, const CharacterConfig& config);
  ~CharacterRoulette();
  CharacterRoulette(const CharacterRoulette&) = delete;
  CharacterRoulette& operator=(const CharacterRoulette&) = delete;

  // Seconds from now to the end of the cool-down (zero or less once it has passed).
  double RestoreDuration() const;
  bool IsAvailable() const;
  // The end one day later, Changed, the record written; nothing when not available.
  void SetUsed();

 private:
  CharacterData& _data;
  const CharacterConfig& _config;
  std::unique_ptr<TickTimer> _timer;
};
