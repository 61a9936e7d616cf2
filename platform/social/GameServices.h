#pragma once
// The game-services account behind the leaderboard: sign-in, score queries and reports.
// Every callback runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Leaderboard {

// One score as the service ranks it.
struct ServiceScore {
  std::string UserId;
  int Rank = 0;  // 1 for the best
  int64_t Value = 0;
};

struct UserProfile {
  std::string Id;
  std::string UserName;
};

// What one load asks for: positions From..From+Count-1 of the all-time table, or only the
// listed users when UserFilter is not empty.
struct ScoreQuery {
  std::string LeaderboardId;
  int From = 1;
  int Count = 100;
  std::vector<std::string> UserFilter;
};

class IGameServices {
 public:
  virtual ~IGameServices() = default;
  virtual void Authenticate(std::function<void(bool)> onResult) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string LocalUserId() const = 0;
  // On success the scores in rank order and the local user's own score (value 0 and rank
  // 0 when the user has none).
  virtual void LoadScores(
      const ScoreQuery& query,
      std::function<void(bool ok, std::vector<ServiceScore> scores, ServiceScore local)> onLoaded) = 0;
  // Profiles of the known ids, in the order asked; unknown ids are left out.
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(std::vector<UserProfile>)> onLoaded) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score,
                           std::function<void(bool)> onResult) = 0;
};

}  // namespace Leaderboard
