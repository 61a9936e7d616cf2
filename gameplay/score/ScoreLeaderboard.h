#pragma once
// What the score needs of the game-services leaderboard. The leaderboard service plugs
// its own in (ScoreController::SetLeaderboard); until then the score runs signed out.
#include <cstdint>
#include <functional>
#include <string>

class ScoreLeaderboard {
 public:
  virtual ~ScoreLeaderboard() = default;
  // The identifier of the score leaderboard (a setting of the game-services account).
  virtual std::string ScoreLeaderboardId() const = 0;
  // Signed in: loads the player's own all-time score and, on success, passes it on.
  // Otherwise nothing is called.
  virtual void GetUserScore(const std::string& leaderboardId, std::function<void(int64_t)> callback) = 0;
  // Signed in: reports score and passes on the service's result. Otherwise nothing is called.
  virtual void ReportLeaderboardScore(const std::string& leaderboardId, int64_t score,
                                      std::function<void(bool)> callback) = 0;
};
