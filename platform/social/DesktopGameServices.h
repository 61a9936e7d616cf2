#pragma once
// The desktop's game services: the local player is the only account, always signed in,
// and the leaderboard is a file in the data folder holding one best score per user, so
// other players' rows can be kept beside the player's. A missing or unreadable file is
// an empty leaderboard (logged); a report rewrites the file.
#include <map>
#include <string>

#include "platform/social/GameServices.h"

namespace Leaderboard {

class DesktopGameServices final : public IGameServices {
 public:
  static constexpr const char* kFileName = "Leaderboard.json";
  static constexpr const char* kLocalUserId = "local";

  // file: where the scores live (empty: the data folder's file, found at each use);
  // localName: the player's shown name.
  DesktopGameServices(std::string file, std::string localName);
  // The file in the application's data folder and the desktop user's name.
  static std::shared_ptr<DesktopGameServices> ForDataFolder();

  void Authenticate(std::function<void(bool)> onResult) override;
  bool IsAuthenticated() const override { return _authenticated; }
  std::string LocalUserId() const override { return kLocalUserId; }
  void LoadScores(const ScoreQuery& query,
                  std::function<void(bool, std::vector<ServiceScore>, ServiceScore)> onLoaded) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<UserProfile>)> onLoaded) override;
  void ReportScore(const std::string& leaderboardId, int64_t score,
                   std::function<void(bool)> onResult) override;

  // Empty while no data folder is known: nothing is read or written then.
  std::string File() const;

 private:
  struct Entry {
    std::string Name;
    int64_t Score = 0;
  };
  // By leaderboard id, then user id.
  using Boards = std::map<std::string, std::map<std::string, Entry>>;
  // Empty when the file is missing or unreadable; corrupt tells the second case.
  Boards Read(bool* corrupt = nullptr) const;
  bool Write(const Boards& boards) const;
  // Ranked best first; equal scores share the earlier user id's order.
  static std::vector<ServiceScore> Ranked(const std::map<std::string, Entry>& board);

  std::string _file;
  std::string _localName;
  bool _authenticated = false;
};

}  // namespace Leaderboard
