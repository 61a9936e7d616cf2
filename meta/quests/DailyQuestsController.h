#pragma once
// The daily quests; for now only their start-up step, run once network time is settled.
class DailyQuestsController {
 public:
  // Once per start, from the loading page.
  static void Init();
  static bool IsInit;
};
