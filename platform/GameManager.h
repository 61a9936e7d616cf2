#pragma once
// The game-wide start-up of the leaderboard sign-in and the popup-opened report.

class GameManager {
 public:
  // Once per process, from the loading page.
  static void Initialization();
};
