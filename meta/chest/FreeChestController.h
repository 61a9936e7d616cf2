#pragma once
// The free chest's timer and state; for now only its start-up step, run once network time is settled.
class FreeChestController {
 public:
  // Once per start, from the loading page.
  static void Initialize();
  static bool IsInit;
};
