#pragma once
// The counters a rate-the-game prompt would read. The prompt itself does nothing on this
// platform: Show and ShowIosRateUs are empty and CanShow is always false.
#include <cstdint>

#include "engine/Event.h"

class RateUs {
 public:
  static constexpr const char* kShownKey = "ShownRateUs";
  static constexpr const char* kLevelFinishedKey = "LevelFinished";
  static constexpr const char* kAttemptsKey = "Attempts";

  // Once per start, after the remote settings.
  static void Initialize();
  // Each run start (the level run).
  static void AttemptsIncrement();
  // A completed level (the end-of-level popup).
  static void LevelFinished();
  static void Show() {}
  static void ShowIosRateUs() {}
  static bool CanShow() { return false; }

  static bool Shown() { return _shown; }
  static bool IsLevelFinished() { return _levelFinished; }
  static int Attempts() { return _attempts; }
  static int AttemptsBeforeShow() { return _attemptsBeforeShow; }
  // Start-up values again, and off the remote update (tests).
  static void ResetForTests();

 private:
  static void GetParamsFromRemote();
  static bool _shown;
  static bool _levelFinished;
  static int32_t _attempts;
  static int32_t _attemptsBeforeShow;
  static engine::Subscription _remoteUpdate;
};
