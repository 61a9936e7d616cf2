/*
 * Keeps the prompt's counters in static fields backed by stored preferences. Initialize loads them
 * and follows the remote settings; AttemptsIncrement and LevelFinished then change a field and
 * save it at once, and both stand still when _shown is true.
 */
#include "meta/shop/RateUs.h"

#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "engine/PlayerPrefs.h"

bool RateUs::_shown = false;
bool RateUs::_levelFinished = false;
int32_t RateUs::_attempts = 0;
int32_t RateUs::_attemptsBeforeShow = 3;
engine::Subscription RateUs::_remoteUpdate;

namespace {
template <typename T>
T PrefsGetValue(const char* key, T defaultValue) {
  // The first read writes the default, so the key exists from then on.
  if (!engine::PlayerPrefs::HasKey(key)) PrefsSerializer::Save(key, defaultValue);
  return PrefsSerializer::Load(key, defaultValue);
}
}  // namespace

void RateUs::Initialize() {
  // The subscription also marks that Initialize has run: it prevents a second handler here, and
  // AttemptsIncrement tests it.
  if (!_remoteUpdate) _remoteUpdate = RemoteData::Update.Add([] { GetParamsFromRemote(); });
  GetParamsFromRemote();
  _shown = PrefsGetValue(kShownKey, _shown);
  _levelFinished = PrefsGetValue(kLevelFinishedKey, _levelFinished);
  _attempts = PrefsGetValue(kAttemptsKey, _attempts);
}

void RateUs::GetParamsFromRemote() {
  _attemptsBeforeShow = RemoteData::GetAttemptsBeforeShowRateUs();
}

void RateUs::AttemptsIncrement() {
  if (_shown) return;
  // A run started before Initialize (a level opened directly) counts on from the stored
  // value instead of writing over it.
  if (!_remoteUpdate) _attempts = PrefsSerializer::Load(kAttemptsKey, _attempts);
  _attempts += 1;
  PrefsSerializer::Save(kAttemptsKey, _attempts);
}

void RateUs::LevelFinished() {
  if (_shown) return;
  _levelFinished = true;
  PrefsSerializer::Save(kLevelFinishedKey, _levelFinished);
}

void RateUs::ResetForTests() {
  // Must come before the handle is cleared, which is needed for the removal. Stored preferences
  // are left as they are.
  if (_remoteUpdate) RemoteData::Update.Remove(_remoteUpdate);
  _remoteUpdate = {};
  _shown = false;
  _levelFinished = false;
  _attempts = 0;
  _attemptsBeforeShow = 3;
}
