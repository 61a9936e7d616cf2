/*
 * Keeps leaderboards in a local JSON file and answers score and user queries from it. Nothing is
 * cached: each query reads the whole file again, and a report reads it, changes one entry and
 * writes everything back. Authenticate must come first for loading or reporting scores, which
 * otherwise fail through their callbacks. Callbacks run before the call that takes them returns.
 */
#include "platform/social/DesktopGameServices.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"

namespace Leaderboard {

namespace {
// One user of one board: {"boards": {"<id>": {"<user id>": {"name": "...", "score": 5}}}}.
constexpr const char* kBoardsKey = "boards";
}  // namespace

DesktopGameServices::DesktopGameServices(std::string file, std::string localName)
    : _file(std::move(file)), _localName(std::move(localName)) {}

std::shared_ptr<DesktopGameServices> DesktopGameServices::ForDataFolder() {
  const char* user = std::getenv("USER");
  std::string name = user && *user ? user : "Player";
  // The file is found when it is used: the data folder is known only once the application runs.
  return std::make_shared<DesktopGameServices>("", std::move(name));
}

// An empty result means there is no data folder yet; Read then yields no boards and Write returns
// false.
std::string DesktopGameServices::File() const {
  if (!_file.empty()) return _file;
  const std::string data = engine::Application::persistentDataPath();
  return data.empty() ? std::string() : data + "/" + kFileName;
}

void DesktopGameServices::Authenticate(std::function<void(bool)> onResult) {
  _authenticated = true;
  if (onResult) onResult(true);
}

// A missing file is the normal first run and leaves corrupt false. It becomes true when the file
// exists but can't be read or parsed, which tells ReportScore to move it aside before writing.
DesktopGameServices::Boards DesktopGameServices::Read(bool* corrupt) const {
  if (corrupt) *corrupt = false;
  Boards boards;
  const std::string file = File();
  if (file.empty()) return boards;
  engine::File::ReadResult read = engine::File::Read(file);
  if (read.status == engine::File::ReadStatus::Missing) {
    engine::Log::Info(engine::Str("[SocialService] No leaderboard file yet at ", file));
    return boards;
  }
  if (read.status == engine::File::ReadStatus::Failed) {
    engine::Log::Error(engine::Str("[SocialService] Can't read ", file, ": ", read.error));
    if (corrupt) *corrupt = true;
    return boards;
  }
  // at() and get() throw on a missing key or a wrong type, so one bad entry rejects the whole
  // file.
  try {
    const nlohmann::json doc = nlohmann::json::parse(read.text);
    for (const auto& [id, users] : doc.at(kBoardsKey).items()) {
      auto& board = boards[id];
      for (const auto& [userId, entry] : users.items())
        board[userId] = Entry{entry.at("name").get<std::string>(), entry.at("score").get<int64_t>()};
    }
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Str("[SocialService] The leaderboard file ", file, " is corrupt: ", e.what()));
    if (corrupt) *corrupt = true;
    // Returns a fresh empty result, not the boards filled before the exception, so callers don't
    // see half a file.
    return {};
  }
  return boards;
}

bool DesktopGameServices::Write(const Boards& boards) const {
  nlohmann::json doc;
  doc[kBoardsKey] = nlohmann::json::object();
  for (const auto& [id, users] : boards) {
    nlohmann::json& board = doc[kBoardsKey][id] = nlohmann::json::object();
    for (const auto& [userId, entry] : users) board[userId] = {{"name", entry.Name}, {"score", entry.Score}};
  }
  const std::string file = File();
  if (file.empty()) return false;
  return engine::File::WriteAllTextAtomic(file, doc.dump(1));
}

// Ranks are positions from 1 and are not shared: scores 50, 50 and 30 get 1, 2 and 3. Equal scores
// keep the map's order, by user id, so the ranking is the same at each read.
std::vector<ServiceScore> DesktopGameServices::Ranked(const std::map<std::string, Entry>& board) {
  std::vector<ServiceScore> ranked;
  for (const auto& [userId, entry] : board) ranked.push_back({userId, 0, entry.Score});
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ServiceScore& a, const ServiceScore& b) { return a.Value > b.Value; });
  for (size_t i = 0; i < ranked.size(); ++i) ranked[i].Rank = static_cast<int>(i) + 1;
  return ranked;
}

void DesktopGameServices::LoadScores(
    const ScoreQuery& query, std::function<void(bool, std::vector<ServiceScore>, ServiceScore)> onLoaded) {
  if (!onLoaded) return;
  if (!_authenticated) {
    onLoaded(false, {}, {});
    return;
  }
  const Boards boards = Read();
  std::vector<ServiceScore> ranked;
  // An unknown board is not an error: the list stays empty and the load still succeeds.
  if (auto it = boards.find(query.LeaderboardId); it != boards.end()) ranked = Ranked(it->second);

  // Rank 0 tells the caller that the local user has no score on this board, since real ranks start
  // at 1.
  ServiceScore local{kLocalUserId, 0, 0};
  for (const ServiceScore& s : ranked)
    if (s.UserId == kLocalUserId) local = s;

  std::vector<ServiceScore> picked;
  for (const ServiceScore& s : ranked) {
    const bool inFilter =
        std::find(query.UserFilter.begin(), query.UserFilter.end(), s.UserId) != query.UserFilter.end();
    const bool inRange = s.Rank >= query.From && s.Rank < query.From + query.Count;
    // A user filter replaces the range instead of narrowing it. Without one, From 11 and Count 10
    // pick ranks 11 to 20.
    if (query.UserFilter.empty() ? inRange : inFilter) picked.push_back(s);
  }
  // The local user's score is passed even when the range or filter left it out of the list.
  onLoaded(true, std::move(picked), local);
}

// Ids found on no board are left out, so the result can be shorter than ids; match profiles by id,
// not by position.
void DesktopGameServices::LoadUsers(const std::vector<std::string>& ids,
                                    std::function<void(std::vector<UserProfile>)> onLoaded) {
  if (!onLoaded) return;
  const Boards boards = Read();
  std::vector<UserProfile> profiles;
  for (const std::string& id : ids) {
    // Answered without the boards, so the local user has a profile even before the first score.
    if (id == kLocalUserId) {
      profiles.push_back({id, _localName});
      continue;
    }
    for (const auto& [board, users] : boards) {
      if (auto it = users.find(id); it != users.end()) {
        profiles.push_back({id, it->second.Name});
        // The first board that has the user supplies the name; going on would add the same user
        // once per board.
        break;
      }
    }
  }
  onLoaded(std::move(profiles));
}

void DesktopGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                      std::function<void(bool)> onResult) {
  bool ok = false;
  if (_authenticated) {
    bool corrupt = false;
    Boards boards = Read(&corrupt);
    // A file that does not read is kept aside, not overwritten: it may hold rows worth saving.
    if (corrupt) engine::File::MoveAsideCorrupt(File());
    // Creates the board and the entry at the first report. After a corrupt read boards is empty,
    // so the new file holds this one score.
    Entry& mine = boards[leaderboardId][kLocalUserId];
    mine.Name = _localName;
    // The service keeps the best score, as game services do.
    mine.Score = std::max(mine.Score, score);
    ok = Write(boards);
  }
  if (onResult) onResult(ok);
}

}  // namespace Leaderboard
