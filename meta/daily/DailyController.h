#pragma once
// The daily login bonus; for now only its start-up step, run once network time is settled.
class DailyController {
 public:
  // Once per start, from the loading page.
  static void Init();
  static bool IsInit;
};
