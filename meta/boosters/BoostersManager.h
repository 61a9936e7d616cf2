#pragma once
// The coin boosters; for now only their start-up step, run once network time is settled.
class BoostersManager {
 public:
  // Once per start, from the loading page.
  static void Initialize();
  static bool IsInit;
};
