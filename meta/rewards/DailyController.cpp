/*
 * Decides at login whether the daily bonus is on offer, and keeps the calendar day and the last
 * reward time in the preferences. Init fixes the login time first, since IsNextDay compares the
 * stored time with it and not with the running clock. The result goes through SetCanShowDaily,
 * which updates the flag, the listeners and the indicator together.
 */
#include "meta/rewards/DailyController.h"

#include <string>

#include "core/Clock.h"
#include "core/PrefsSerializer.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/DailyBonusStorage.h"

using Tarnwick::DateTime;

engine::Event<> DailyController::Changed{"DailyController.Changed"};
int32_t DailyController::_day = 0;
DateTime DailyController::_lastTimeBonusReward;
DateTime DailyController::_loginTime;
bool DailyController::_canShowDaily = false;
std::unique_ptr<TickTimer> DailyController::_firstStartTimer;

namespace {
constexpr int64_t kDayTicks = int64_t{86400} * Tarnwick::Clock::kTicksPerSecond;
}

// Years are counted from 1 March, which puts the leap day at the end, and grouped into eras of 400
// years or 146097 days. For tick 0, z is 306, yoe 0, doy 306 and mp 10 (January), giving 306 - 306
// + 1 = day 1.
int DailyController::DayOfMonth(DateTime t) {
  // Days since 0001-01-01 to a civil date (the proleptic Gregorian calendar).
  int64_t z = t.Ticks / kDayTicks - 719162 + 719468;  // days since 0000-03-01
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  return static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

void DailyController::Init() {
  _loginTime = TimeManager::CurrentTime();
  _lastTimeBonusReward = PrefsSerializer::Load<DateTime>(LastTimeBonusKey, DateTime::MinValue());
  SetCanShowDaily(IsNextDay());
  _day = PrefsSerializer::Load<int32_t>(DaysKey, 0);
  if (_day < 0 || _day > kLastDay) {
    // A day the calendar does not have would index past the rewards.
    engine::Log::Error("[DailyBonus] The saved day " + std::to_string(_day) +
                       " is not in the calendar; day 0");
    _day = 0;
  }
}

bool DailyController::IsNextDay() {
  if (engine::PlayerPrefs::HasKey(LastTimeBonusKey)) {
    const DateTime stored = PrefsSerializer::Load<DateTime>(LastTimeBonusKey, DateTime::MinValue());
    if (DayOfMonth(stored) != DayOfMonth(_loginTime)) return true;
    // The same day number can belong to another month: 5 March and 5 April both give 5, and only
    // the 24-hour test tells them apart.
    return _loginTime.Ticks - stored.Ticks >= kDayTicks;
  }
  // The very first start: the bonus comes a quarter of an hour into the first session.
  if (_firstStartTimer) _firstStartTimer->Stop();
  _firstStartTimer = std::make_unique<TickTimer>(
      kFirstStartSeconds, [] { SetCanShowDaily(true); }, [](float) {});
  _firstStartTimer->Start();
  // Creates the key, so the next start takes the branch above and offers the bonus, even if this
  // session ended before the timer ran out.
  PrefsSerializer::Save(LastTimeBonusKey, DateTime::MinValue());
  return false;
}

void DailyController::UpdateDay() {
  _day = _day + 1 > kLastDay ? 0 : _day + 1;
  PrefsSerializer::Save(DaysKey, _day);
}

void DailyController::SaveLastTimeBonusReward() {
  // Stores the login time, not the moment of the claim: after a login at 23:50 and a claim at
  // 00:10, a start later that morning already counts as the next day.
  PrefsSerializer::Save(LastTimeBonusKey, _loginTime);
}

void DailyController::SetLastTimeBonusReward(DateTime value) {
  _lastTimeBonusReward = value;
  PrefsSerializer::Save(LastTimeBonusKey, value);
}

void DailyController::SetCanShowDaily(bool value) {
  // No calendar, no claim: an unusable storage must not offer a day it cannot pay.
  if (value && DailyBonusStorage::Instance().Storage.empty()) value = false;
  // Set before the event, so handlers read the new value. Changed is raised even when the value
  // stays the same.
  _canShowDaily = value;
  Changed();
  auto& hooks = MetaHooks::Get();
  if (value) {
    if (hooks.ShowIndicator) hooks.ShowIndicator("DailyBonus");
  } else if (hooks.HideIndicator) {
    hooks.HideIndicator("DailyBonus");
  }
}

// Stops a pending first-start timer before releasing it; without one, or when called again, it
// does nothing.
void DailyController::Shutdown() {
  if (_firstStartTimer) _firstStartTimer->Stop();
  _firstStartTimer.reset();
}
