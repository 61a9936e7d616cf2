#pragma once
// The score leaderboard: the rows the popup shows and the score reads and reports, over
// the game-services account. Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/social/GameServices.h"
#include "ui/views/ViewParam.h"

namespace Leaderboard {

enum class PlayerType : int32_t { GlobalUser = 0, Player = 1, Friend = 2, Bot = 3 };

class LeaderboardInfo {
 public:
  int32_t Rank = 0;
  int64_t Score = 0;
  std::string Nickname;
  Leaderboard::PlayerType PlayerType = PlayerType::GlobalUser;
};

class LeaderboardTable {
 public:
  int Count() const { return static_cast<int>(_rows.size()); }
  void Add(LeaderboardInfo info) { _rows.push_back(std::move(info)); }
  // By rank, best first. Ranks are never renumbered (the flag is kept for callers).
  void Sort(bool updateRanks);
  std::vector<LeaderboardInfo>::const_iterator begin() const { return _rows.begin(); }
  std::vector<LeaderboardInfo>::const_iterator end() const { return _rows.end(); }
  const LeaderboardInfo& operator[](int i) const { return _rows[static_cast<size_t>(i)]; }

 private:
  std::vector<LeaderboardInfo> _rows;
};

class LeaderboardManager {
 public:
  static constexpr const char* kLeaderboardIdKey = "LeaderboardID";
  static constexpr const char* kLeaderboardDataKey = "LeaderboardData";
  static constexpr const char* kBlueSkinKey = "BlueSkin";
  static constexpr int kTableSize = 100;

  // The score leaderboard's id: a setting of the game-services account.
  static const std::string& ScoreLeaderboard();
  static void SetScoreLeaderboard(std::string id);
  // User id to user name, from the last successful table load.
  static std::map<std::string, std::string> PlayersNames;

  // The account in use; the desktop's one until set.
  static IGameServices& Services();
  static void SetServices(std::shared_ptr<IGameServices> services);

  // The one sign-in of a process; onResult gets the service's answer.
  static void Authenticate(std::function<void(bool)> onResult);
  static bool IsAuthenticated();

  // Opens the leaderboard popup with "LeaderboardID" added to param (a new one when null).
  static void OpenLeaderboard(const std::string& leaderboardId, Tarnwick::UI::ViewParamPtr param);
  // The top 100 of all time, or null on any failure (signed out included).
  static void LoadSocialLeaderboard(const std::string& leaderboardId,
                                    std::function<void(std::shared_ptr<LeaderboardTable>)> onLoaded);
  // Signed out: warned, callback never called; a failed query calls nothing either.
  static void GetUserScore(const std::string& leaderboardId, std::function<void(int64_t)> callback);
  static void ReportLeaderboardScore(const std::string& leaderboardId, int64_t score,
                                     std::function<void(bool)> callback);
  // The rows of a loaded query: others first as loaded, then the local user when the
  // score is at least 1, sorted by the service's ranks.
  static std::shared_ptr<LeaderboardTable> GetLeaderboardTable(const std::vector<ServiceScore>& scores,
                                                               const ServiceScore& localUserScore);
};

}  // namespace Leaderboard
