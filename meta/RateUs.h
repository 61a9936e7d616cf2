#pragma once
// The rate-us prompt's attempt counter (the prompt itself comes with the meta screens).
class RateUs {
 public:
  static constexpr const char* kAttemptsKey = "Attempts";
  // Once the prompt is settled (rated or declined for good) attempts are not counted.
  static bool IsSettled;
  static void AttemptsIncrement();
  static int Attempts();
};
