#pragma once
// The main page's free chest: claimable when its timer ends; each claim of a series
// starts a longer wait, and a series starts again more than a day after its first claim.
// Static; lives for the process.
#include <memory>

#include "core/DateTime.h"
#include "core/TickTimer.h"
#include "engine/Event.h"

class FreeChestController {
 public:
  static constexpr const char* KeyTimerEndTime = "TimerEndTime";
  static constexpr const char* KeyDayFirstOpenTime = "FreeChestDayFirstOpenTime";
  static constexpr const char* KeyTimerDuration = "FreeChestTimerDuration";
  static constexpr double kTutorialMinutes = 10;

  static engine::Event<float> TickTimerAction;
  static engine::Event<> TimerComplete;
  static engine::Event<> TimerStart;

  // Once per start, after the network-time request ended.
  static void Initialize();
  // The claim button. False, and nothing changes, unless the chest is claimable.
  static bool OnClickClaimButton();

  static bool IsCanClaim();
  // Seconds to the end of the wait; negative once claimable.
  static float TimerDuration();

  static Tarnwick::DateTime TimerEndTime() { return _timerEndTime; }
  static void SetTimerEndTime(Tarnwick::DateTime value);
  static double NextDurationMinutes() { return _nextDurationMinutes; }
  static void SetNextDurationMinutes(double value);
  static Tarnwick::DateTime DayFirstOpenTime();

  static double DurationStartMinutes() { return _durationStartMinutes; }
  static double DurationStepMinutes() { return _durationStepMinutes; }

  // Drops the countdown (tests, and a process that ends).
  static void Shutdown();

 private:
  static void ReadRemoteValues();
  static void InitTimer();
  static void OnTimerComplete();

  static Tarnwick::DateTime _timerEndTime;
  static double _durationStartMinutes;
  static double _durationStepMinutes;
  static double _nextDurationMinutes;
  static std::unique_ptr<TickTimer> _timer;
};
