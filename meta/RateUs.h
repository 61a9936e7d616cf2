#pragma once
// The rate-us prompt's attempt counter (the prompt itself comes with the meta screens).
class RateUs {
 public:
  static constexpr const char* kAttemptsKey = "Attempts";
  // Once the prompt is settled (rated or declined for good) attempts are not counted.
  static bool IsSettled;
  static constexpr const char* kShownKey = "ShownRateUs";
  static constexpr const char* kLevelFinishedKey = "LevelFinished";
  // Once per start, from the loading page: a missing key is written with its default.
  static void Initialize();
  static void AttemptsIncrement();
  static int Attempts();
};
