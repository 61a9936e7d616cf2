#pragma once
// The game-wide start-up of the leaderboard sign-in and the popup-opened report.

class GameManager {
 public:
  // Once per process, from the loading page: from then on every popup that starts to
  // open is reported ("popup_opened" with its class name), and the player is signed in
  // to the game services. A second call does nothing.
  static void Initialization();

  // The sign-in's result: logs it and, when signed in, takes over the leaderboard's score.
  static void ProcessAuthentication(bool success);

  // Signed in to the game services. The desktop has no game-services account, so its
  // sign-in always fails and the score stays the local one.
  static bool IsAuthenticated();
};
