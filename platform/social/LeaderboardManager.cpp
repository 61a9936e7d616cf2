/*
 * Static front over one replaceable services object, held in a function-local slot. A table load
 * runs as a chain: scores first, then the profiles of the users in them, then the name map is
 * refilled and the rows are built from it. Loads and reports check the sign-in first and end early
 * without it, so Authenticate has to come before them.
 */
#include "platform/social/LeaderboardManager.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "platform/PlatformHooks.h"
#include "platform/social/DesktopGameServices.h"

namespace Leaderboard {

namespace {
std::string& ScoreId() {
  static std::string id = "rr_total_score";
  return id;
}
std::shared_ptr<IGameServices>& ServicesSlot() {
  static std::shared_ptr<IGameServices> services;
  return services;
}
// A user whose profile was not returned is shown by id, so a row always has a lookup result.
std::string NameOf(const std::string& userId) {
  auto it = LeaderboardManager::PlayersNames.find(userId);
  return it != LeaderboardManager::PlayersNames.end() ? it->second : userId;
}
}  // namespace

std::map<std::string, std::string> LeaderboardManager::PlayersNames;

// The flag is ignored. std::sort is not stable, so rows of equal rank may come out in either
// order.
void LeaderboardTable::Sort(bool) {
  std::sort(_rows.begin(), _rows.end(),
            [](const LeaderboardInfo& a, const LeaderboardInfo& b) { return a.Rank < b.Rank; });
}

const std::string& LeaderboardManager::ScoreLeaderboard() {
  return ScoreId();
}
void LeaderboardManager::SetScoreLeaderboard(std::string id) {
  ScoreId() = std::move(id);
}

// The desktop services are created at first use. Setting a null pointer empties the slot, and the
// next call here fills it with them again.
IGameServices& LeaderboardManager::Services() {
  auto& slot = ServicesSlot();
  if (!slot) slot = DesktopGameServices::ForDataFolder();
  return *slot;
}
void LeaderboardManager::SetServices(std::shared_ptr<IGameServices> services) {
  ServicesSlot() = std::move(services);
}

void LeaderboardManager::Authenticate(std::function<void(bool)> onResult) {
  Services().Authenticate(std::move(onResult));
}
bool LeaderboardManager::IsAuthenticated() {
  return Services().IsAuthenticated();
}

void LeaderboardManager::OpenLeaderboard(const std::string& leaderboardId, Tarnwick::UI::ViewParamPtr param) {
  if (!param) param = Tarnwick::UI::MakeViewParam();
  param->Add(kLeaderboardIdKey, leaderboardId);
  // The popup is reached through a hook; with none installed the call ends here and nothing opens.
  if (auto& open = PlatformHooks::Get().OpenLeaderboardPopup) open(std::move(param));
}

void LeaderboardManager::LoadSocialLeaderboard(
    const std::string& leaderboardId, std::function<void(std::shared_ptr<LeaderboardTable>)> onLoaded) {
  if (!onLoaded) return;
  if (!IsAuthenticated()) {
    engine::Log::Error("[SocialService] Not authenticated");
    onLoaded(nullptr);
    return;
  }
  ScoreQuery query{leaderboardId, 1, kTableSize, {}};
  Services().LoadScores(query, [onLoaded](bool ok, std::vector<ServiceScore> scores, ServiceScore local) {
    if (!ok) {
      onLoaded(nullptr);
      return;
    }
    std::vector<std::string> ids;
    for (const ServiceScore& s : scores) ids.push_back(s.UserId);
    // Names need a second request because a score carries only the user id. The scores are kept in
    // the callback until the profiles arrive.
    Services().LoadUsers(ids,
                         [onLoaded, scores = std::move(scores), local](std::vector<UserProfile> profiles) {
                           // The map must be refilled before the table is built, since NameOf
                           // reads it. Clearing here and not earlier keeps the previous names when
                           // the score query fails.
                           PlayersNames.clear();
                           for (const UserProfile& p : profiles) PlayersNames[p.Id] = p.UserName;
                           onLoaded(GetLeaderboardTable(scores, local));
                         });
  });
}

void LeaderboardManager::GetUserScore(const std::string& leaderboardId,
                                      std::function<void(int64_t)> callback) {
  if (!IsAuthenticated()) {
    engine::Log::Warning("[SocialService] Load failed: Not authenticated");
    return;
  }
  // The filter limits the query to the local user, but the value is taken from the separate local
  // result, which is 0 when the user has no score.
  ScoreQuery query{leaderboardId, 1, kTableSize, {Services().LocalUserId()}};
  Services().LoadScores(
      query, [callback = std::move(callback)](bool ok, std::vector<ServiceScore>, ServiceScore local) {
        if (ok && callback) callback(local.Value);
      });
}

void LeaderboardManager::ReportLeaderboardScore(const std::string& leaderboardId, int64_t score,
                                                std::function<void(bool)> callback) {
  // Signed out, the report is dropped with a warning and the callback isn't called.
  if (!IsAuthenticated()) {
    engine::Log::Warning("[SocialService] Report failed: Not authenticated");
    return;
  }
  Services().ReportScore(leaderboardId, score, std::move(callback));
}

std::shared_ptr<LeaderboardTable> LeaderboardManager::GetLeaderboardTable(
    const std::vector<ServiceScore>& scores, const ServiceScore& localUserScore) {
  auto table = std::make_shared<LeaderboardTable>();
  for (const ServiceScore& s : scores) {
    // The local user may also be among the loaded scores, so that row is skipped here and added
    // once below, marked as Player. With a at 1, the local user at 2 and b at 3, the rows are a,
    // b, local before the sort and a, local, b after it. A local user ranked 140 comes on top of
    // the 100 loaded rows, making 101.
    if (s.UserId == localUserScore.UserId) continue;
    table->Add({s.Rank, s.Value, NameOf(s.UserId), PlayerType::GlobalUser});
  }
  if (localUserScore.Value >= 1)
    table->Add(
        {localUserScore.Rank, localUserScore.Value, NameOf(localUserScore.UserId), PlayerType::Player});
  table->Sort(false);
  return table;
}

}  // namespace Leaderboard
