/*
 * Runs a chest whose wait grows with each claim in a series. Initialize restores the end time and
 * next duration from preferences, corrects them against the current time and starts the countdown;
 * a claim sets a new end and lengthens the following wait. The stored end time decides whether a
 * claim is allowed, while the TickTimer drives the events. InitTimer and OnTimerComplete call each
 * other until the end has really passed.
 */
#include "meta/rewards/FreeChestController.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "meta/MetaHooks.h"
#include "services/analytics/AnalyticsEvents.h"

using Tarnwick::DateTime;

engine::Event<float> FreeChestController::TickTimerAction{"FreeChestController.TickTimerAction"};
engine::Event<> FreeChestController::TimerComplete{"FreeChestController.TimerComplete"};
engine::Event<> FreeChestController::TimerStart{"FreeChestController.TimerStart"};
DateTime FreeChestController::_timerEndTime;
double FreeChestController::_durationStartMinutes = 5;
double FreeChestController::_durationStepMinutes = 1.5;
double FreeChestController::_nextDurationMinutes = 0;
std::unique_ptr<TickTimer> FreeChestController::_timer;

namespace {
constexpr int64_t kDayTicks = int64_t{86400} * Tarnwick::Clock::kTicksPerSecond;

DateTime Now() {
  return TimeManager::CurrentTime();
}

DateTime PlusMinutes(DateTime t, double minutes) {
  return Tarnwick::Clock::AddSeconds(t, minutes * 60.0);
}

// With neither a hook nor a stored flag, the tutorial counts as unfinished.
bool TutorialOver() {
  if (auto& over = MetaHooks::Get().IsTutorialOver) return over();
  return PrefsSerializer::Load<bool>("Tutorial", false);
}
}  // namespace

void FreeChestController::ReadRemoteValues() {
  _durationStartMinutes = RemoteData::GetLimitTimeFreeChestRewardMin();
  // Seconds become fractional minutes: 90 gives 1.5. Dividing by 60.0 keeps the fraction.
  _durationStepMinutes = RemoteData::GetFreeChestDelayStepSeconds() / 60.0;
}

void FreeChestController::Initialize() {
  RemoteData::Update.Remove(&FreeChestController::ReadRemoteValues);
  RemoteData::Update.Add(&FreeChestController::ReadRemoteValues);
  ReadRemoteValues();

  if (engine::PlayerPrefs::HasKey(KeyTimerEndTime)) {
    _timerEndTime = PrefsSerializer::Load<DateTime>(KeyTimerEndTime, DateTime::MinValue());
  } else {
    _timerEndTime = DateTime::MinValue();
    PrefsSerializer::Save(KeyTimerEndTime, DateTime::MinValue());
  }

  const DateTime now = Now();
  // MinValue when no claim was ever stored; that is more than a day ago, so the series starts at
  // the first duration.
  const DateTime first = DayFirstOpenTime();
  // A first claim dated after now means the clock went back: the series starts again
  // rather than keep its long waits until the clock catches up.
  if (now.Ticks - first.Ticks > kDayTicks || first.Ticks > now.Ticks) {
    SetNextDurationMinutes(_durationStartMinutes);
  } else {
    _nextDurationMinutes = PrefsSerializer::Load<double>(KeyTimerDuration, _durationStartMinutes);
  }

  if (!TutorialOver()) {
    // Until the tutorial is over, each start moves the end to ten minutes from now, replacing the
    // stored one.
    SetTimerEndTime(PlusMinutes(now, kTutorialMinutes));
  } else {
    // No wait this series can start is longer than the next one; an end further away
    // comes from a clock set back, and would hold the chest for as long.
    const DateTime latest = PlusMinutes(now, _nextDurationMinutes);
    if (_timerEndTime.Ticks > latest.Ticks) {
      engine::Log::Warning("[FreeChest] The chest's wait ends later than any wait from now; shortened");
      SetTimerEndTime(latest);
    }
  }
  InitTimer();
}

bool FreeChestController::OnClickClaimButton() {
  if (!IsCanClaim()) return false;
  const DateTime now = Now();
  // A next duration equal to the start value marks the first claim of a series, whose time begins
  // the one-day window.
  if (_nextDurationMinutes == _durationStartMinutes) PrefsSerializer::Save(KeyDayFirstOpenTime, now);
  // The wait uses the duration before the step is added: with 5 and 1.5, the waits run 5, 6.5, 8
  // minutes. Adding the step first would skip the 5.
  SetTimerEndTime(PlusMinutes(now, _nextDurationMinutes));
  InitTimer();
  SetNextDurationMinutes(_nextDurationMinutes + _durationStepMinutes);
  if (auto& open = MetaHooks::Get().OpenChestPopup) open();
  AnalyticsEvents::ChestOpened("Free");
  return true;
}

bool FreeChestController::IsCanClaim() {
  return Now().Ticks > _timerEndTime.Ticks;
}

float FreeChestController::TimerDuration() {
  return static_cast<float>(static_cast<double>(_timerEndTime.Ticks - Now().Ticks) /
                            Tarnwick::Clock::kTicksPerSecond);
}

void FreeChestController::SetTimerEndTime(DateTime value) {
  _timerEndTime = value;
  PrefsSerializer::Save(KeyTimerEndTime, value);
}

void FreeChestController::SetNextDurationMinutes(double value) {
  // An unchanged value is not written to preferences again.
  if (value == _nextDurationMinutes) return;
  _nextDurationMinutes = value;
  PrefsSerializer::Save(KeyTimerDuration, value);
}

DateTime FreeChestController::DayFirstOpenTime() {
  return PrefsSerializer::Load<DateTime>(KeyDayFirstOpenTime, DateTime::MinValue());
}

// Needs _timerEndTime to be set first. A chest that is already claimable gets TimerComplete at
// once, without a countdown.
void FreeChestController::InitTimer() {
  if (IsCanClaim()) {
    OnTimerComplete();
    return;
  }
  if (_timer) _timer->Stop();
  // The countdown may be replaced from its own completion; TickTimer allows that.
  _timer = std::make_unique<TickTimer>(TimerDuration(), &FreeChestController::OnTimerComplete,
                                       [](float left) { TickTimerAction(left); });
  _timer->Start();
  TimerStart();
}

void FreeChestController::OnTimerComplete() {
  // The countdown can finish while the current time is still short of the end; if 3 seconds
  // remain, another countdown runs for them instead of announcing the chest early.
  if (TimerDuration() > 0) {
    InitTimer();
  } else {
    TimerComplete();
  }
}

// The end time stays in preferences, so the next Initialize picks the wait up again.
void FreeChestController::Shutdown() {
  if (_timer) _timer->Stop();
  _timer.reset();
}
