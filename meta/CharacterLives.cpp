/*
 * Keeps a character's regenerating stock as one moment, the restore end, and derives the number of
 * lives from how far off that moment is.
 */
#include "meta/CharacterLives.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/TimeManager.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
}

CharacterLives& CharacterLives::Of(CharacterType type) {
  static std::map<int, std::unique_ptr<CharacterLives>> all;
  auto& slot = all[static_cast<int>(type)];
  if (!slot) slot = std::make_unique<CharacterLives>();
  return *slot;
}

int CharacterLives::Compute() const {
  const int64_t now = TimeManager::CurrentTime().Ticks;
  const int64_t left = std::max<int64_t>(0, _restoreEnd.Ticks - now);
  const int64_t perLife = std::max<int64_t>(1, RestoreSecondsPerLife) * kTicksPerSecond;
  // Rounds up, so a partly restored life still counts as missing: with a maximum of 3 and 1800
  // seconds per life, 2000 seconds left give 2 missing and 1 life.
  const int64_t missing = (left + perLife - 1) / perLife;
  return static_cast<int>(std::clamp<int64_t>(MaxConsumableLives - missing, 0, MaxConsumableLives));
}

void CharacterLives::EnsureComputed() {
  if (_current < 0) _current = Compute();
}

void CharacterLives::RemoveLive() {
  const Tarnwick::DateTime now = TimeManager::CurrentTime();
  // An end already past moves up to now first; otherwise the time since then would shorten the new
  // wait.
  if (_restoreEnd.Ticks < now.Ticks) _restoreEnd = now;
  _restoreEnd.Ticks += std::max<int64_t>(1, RestoreSecondsPerLife) * kTicksPerSecond;
  _current = Compute();
  Removed.Raise();
}

void CharacterLives::RestoreAllLives() {
  _restoreEnd = TimeManager::CurrentTime();
  _current = Compute();
  FullRestored.Raise();
}

void CharacterLives::Tick() {
  // Filled beforehand so that going from the unset -1 to a real count does not raise Added.
  EnsureComputed();
  const int before = _current;
  _current = Compute();
  if (_current > before) Added.Raise();
}
