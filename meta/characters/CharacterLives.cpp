/*
 * Works out the restorable lives from the stored end time. Refresh turns the time left into
 * seconds, a countdown and a number of missing lives; OnTick repeats that count while the
 * countdown runs. RemoveLive and RestoreAllLives only move the end time and leave the rest to
 * Refresh, so their own events follow Updated.
 */
#include "meta/characters/CharacterLives.h"

#include <algorithm>
#include <cmath>

#include "core/Clock.h"
#include "core/RemoteData.h"
#include "core/TickTimer.h"
#include "core/TimeManager.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"

CharacterLives::CharacterLives(CharacterData& data, const CharacterConfig& config)
    : PermanentLives(config.CountPermanentLives),
      _data(data),
      _config(config),
      // Made before the remote settings are read, so in practice the built-in default.
      _lifeRestoreTime(RemoteData::GetRestoreLiveTimeMin() * 60) {
  Refresh();
}

CharacterLives::~CharacterLives() = default;

CharacterLives& CharacterLives::Of(CharacterType type) {
  return CharactersManager::GetCharacterData(type).LivesManager();
}

int CharacterLives::GetExtraLivesCount() const {
  int extra = 0;
  // The smaller of the two keeps the index inside UpgradeData when the stored level exceeds the
  // catalogue's.
  const int levels = std::min(_data.Level, _config.MaxLevel());
  for (int i = 0; i < levels; ++i) extra += _config.UpgradeData[static_cast<size_t>(i)].AdditionalLives;
  return extra;
}

int CharacterLives::LivesRestoringCount() const {
  // A step of 0 or less (a bad remote value) would divide by zero: every life is back.
  if (_lifeRestoreTime <= 0) return 0;
  // Rounded up because a partly restored life still counts as missing: with a step of 600, 601
  // seconds left give 2 and 600 give 1.
  const float missing = std::ceil(FullRestoreSeconds / static_cast<float>(_lifeRestoreTime));
  return std::clamp(static_cast<int>(missing), 0, std::max(0, _maxConsumableLives));
}

void CharacterLives::Refresh() {
  FullRestoreSeconds = 0;
  const Tarnwick::DateTime now = TimeManager::CurrentTime();
  if (_timer) _timer->Stop();
  _timer.reset();
  if (_data.LivesRestoreEndTime.Ticks > now.Ticks) {
    FullRestoreSeconds = static_cast<float>(static_cast<double>(_data.LivesRestoreEndTime.Ticks - now.Ticks) /
                                            static_cast<double>(Tarnwick::Clock::kTicksPerSecond));
    _timer = std::make_unique<TickTimer>(FullRestoreSeconds, nullptr, [this](float s) { OnTick(s); });
    _timer->Start();
  }
  // The maximum comes first, since LivesRestoringCount clamps its result to it.
  _maxConsumableLives = _config.CountRestoreLives + GetExtraLivesCount();
  _currentConsumableLives = _maxConsumableLives - LivesRestoringCount();
  CharacterDataLoader::SaveCharacterData(_data);
  Updated.Raise();
}

void CharacterLives::OnTick(float seconds) {
  FullRestoreSeconds = seconds;
  TimerTick.Raise(seconds);
  const int missing = LivesRestoringCount();
  // A tick that leaves the count as it was raises only TimerTick; several lives returning between
  // two ticks raise Updated and Added once.
  if (_maxConsumableLives - _currentConsumableLives != missing) {
    _currentConsumableLives = _maxConsumableLives - missing;
    Updated.Raise();
    Added.Raise();
  }
}

void CharacterLives::RemoveLive() {
  const Tarnwick::DateTime now = TimeManager::CurrentTime();
  // An end already past is brought up to now, so the spent life takes a full step; an end still
  // ahead is extended. With a step of 600 and 200 seconds left, the new wait is 800 and 2 lives
  // are missing.
  if (_data.LivesRestoreEndTime.Ticks < now.Ticks) _data.LivesRestoreEndTime = now;
  _data.LivesRestoreEndTime.Ticks +=
      static_cast<int64_t>(_lifeRestoreTime) * Tarnwick::Clock::kTicksPerSecond;
  Refresh();
  Removed.Raise();
}

void CharacterLives::RestoreAllLives() {
  _data.LivesRestoreEndTime = TimeManager::CurrentTime();
  Refresh();
  FullRestored.Raise();
}
