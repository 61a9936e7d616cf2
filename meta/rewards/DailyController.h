#pragma once
// The daily login bonus's state: the calendar day to claim next (0 to 14, then again),
// the last claim's time and whether a claim is possible this start. Static.
#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/TickTimer.h"
#include "engine/Event.h"

class DailyController {
 public:
  static constexpr const char* DaysKey = "LoginDays";
  static constexpr const char* LastTimeBonusKey = "LastTimeBonusReward";
  static constexpr int kLastDay = 14;
  static constexpr float kFirstStartSeconds = 900;

  static engine::Event<> Changed;

  // Once per start, after the network-time request ended.
  static void Init();
  static bool IsNextDay();
  // The next day, 0 after day 14; saved.
  static void UpdateDay();
  // Saves the login time as the last claim's time (the preference only).
  static void SaveLastTimeBonusReward();

  static int32_t Day() { return _day; }
  static Tarnwick::DateTime LastTimeBonusReward() { return _lastTimeBonusReward; }
  static void SetLastTimeBonusReward(Tarnwick::DateTime value);
  static bool CanShowDaily() { return _canShowDaily; }
  static void SetCanShowDaily(bool value);
  static Tarnwick::DateTime LoginTime() { return _loginTime; }

  // The day of the month of a time, 1 to 31.
  static int DayOfMonth(Tarnwick::DateTime t);
  static void Shutdown();

 private:
  static int32_t _day;
  static Tarnwick::DateTime _lastTimeBonusReward;
  static Tarnwick::DateTime _loginTime;
  static bool _canShowDaily;
  static std::unique_ptr<TickTimer> _firstStartTimer;
};
