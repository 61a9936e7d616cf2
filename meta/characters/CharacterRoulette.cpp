/*
 * Decides from one stored end time and the current time whether the chest may be opened; when made
 * during a cool-down, it starts a timer that raises Changed at the end.
 */
#include "meta/characters/CharacterRoulette.h"

#include "core/Clock.h"
#include "core/TickTimer.h"
#include "core/TimeManager.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/characters/CharacterStorage.h"

namespace {
constexpr int64_t kDayTicks = int64_t{86400} * Tarnwick::Clock::kTicksPerSecond;
}

CharacterRoulette::CharacterRoulette(CharacterData& data, const CharacterConfig& config)
    : _data(data), _config(config) {
  const double left = RestoreDuration();
  if (left > 0) {
    _timer = std::make_unique<TickTimer>(
        static_cast<float>(left), [this] { Changed.Raise(); }, nullptr);
    _timer->Start();
  }
}

CharacterRoulette::~CharacterRoulette() = default;

double CharacterRoulette::RestoreDuration() const {
  return static_cast<double>(_data.RouletteEndTime.Ticks - TimeManager::CurrentTime().Ticks) /
         static_cast<double>(Tarnwick::Clock::kTicksPerSecond);
}

bool CharacterRoulette::IsAvailable() const {
  // A character unlocked in another way is refused here whatever its end time, which also makes
  // SetUsed do nothing.
  return _config.UnlockType() == UnlockCharacterType::ChestAndPurchase &&
         _data.RouletteEndTime.Ticks <= TimeManager::CurrentTime().Ticks;
}

void CharacterRoulette::SetUsed() {
  if (!IsAvailable()) return;
  // An end 60 hours ago becomes 36 hours ago, so another use is possible at once; an end 5 hours
  // ago becomes 19 hours ahead.
  _data.RouletteEndTime.Ticks += kDayTicks;
  Changed.Raise();
  CharacterDataLoader::SaveCharacterData(_data);
}
