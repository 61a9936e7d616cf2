// The leaderboard's rows as the popup gets them, the signed-out paths, and the desktop's
// account that keeps the scores in the data folder.
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "engine/File.h"
#include "platform/social/DesktopGameServices.h"
#include "platform/social/LeaderboardManager.h"

using namespace Leaderboard;

namespace {

// An account whose answers the test writes.
class ScriptedServices final : public IGameServices {
 public:
  bool signedIn = true;
  bool loadOk = true;
  std::vector<ServiceScore> scores;
  // The fields are user id, rank and score. Rank 0 with score 0 stands for a player without a
  // score.
  ServiceScore local{"me", 0, 0};
  std::map<std::string, std::string> names;
  std::vector<ScoreQuery> queries;

  // Answers come before the call returns, here and in the methods below. The tests rely on that:
  // they read the results straight after the call.
  void Authenticate(std::function<void(bool)> onResult) override { onResult(signedIn); }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserId() const override { return local.UserId; }
  void LoadScores(const ScoreQuery& query,
                  std::function<void(bool, std::vector<ServiceScore>, ServiceScore)> onLoaded) override {
    // Noted before the answer, failed loads included, so an empty list proves that the account
    // wasn't asked.
    queries.push_back(query);
    // A failed load passes no rows but still hands over the local score, so the caller has to go
    // by the flag.
    onLoaded(loadOk, loadOk ? scores : std::vector<ServiceScore>{}, local);
  }
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<UserProfile>)> onLoaded) override {
    // Ids without a name are left out of the answer rather than returned blank, so the table needs
    // a fallback for them.
    std::vector<UserProfile> found;
    for (const auto& id : ids)
      if (auto it = names.find(id); it != names.end()) found.push_back({id, it->second});
    onLoaded(found);
  }
  void ReportScore(const std::string&, int64_t, std::function<void(bool)> onResult) override {
    // The callback may be empty, and calling an empty std::function would throw. The score itself
    // isn't kept.
    if (onResult) onResult(true);
  }
};

// The part of a table row that the tests compare, in the order rank, score, nickname, type.
struct Row {
  int rank;
  int64_t score;
  std::string nickname;
  PlayerType type;
};

std::vector<Row> Rows(const LeaderboardTable& table) {
  std::vector<Row> rows;
  for (const LeaderboardInfo& r : table) rows.push_back({r.Rank, r.Score, r.Nickname, r.PlayerType});
  return rows;
}

class LeaderboardTest : public social_test::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    services = std::make_shared<ScriptedServices>();
    LeaderboardManager::SetServices(services);
  }
  void TearDown() override {
    // The manager holds the account statically, so it is taken out here to keep it from reaching
    // later code.
    LeaderboardManager::SetServices(nullptr);
    SocialTest::TearDown();
  }
  std::shared_ptr<LeaderboardTable> Load() {
    std::shared_ptr<LeaderboardTable> got;
    // A null table and a callback that never ran both leave got empty; this flag tells them apart.
    // The lambda refers to locals, which works because the answer arrives before the function
    // returns.
    bool called = false;
    LeaderboardManager::LoadSocialLeaderboard("board", [&](std::shared_ptr<LeaderboardTable> t) {
      called = true;
      got = std::move(t);
    });
    EXPECT_TRUE(called);
    return got;
  }
  std::shared_ptr<ScriptedServices> services;
};

TEST_F(LeaderboardTest, TableKeepsTheServiceRanksAndListsThePlayerOnceWithAScore) {
  struct Case {
    const char* what;
    ServiceScore local;
    std::vector<Row> expected;  // in table order
  };
  // The service returns the player's own score apart from the rows, so the table has to merge the
  // two. With "me" at rank 2 the existing row is marked and not added twice. With "far" at 5000 a
  // fourth row follows rank 3 and keeps its number, while "me" is then an ordinary user.
  const std::vector<Case> cases = {
      {"inside the top: one highlighted row at its rank",
       {"me", 2, 900},
       {{1, 1000, "Ann", PlayerType::GlobalUser},
        {2, 900, "Me", PlayerType::Player},
        {3, 50, "bob-id", PlayerType::GlobalUser}}},
      {"far below the top: last, under the user id (no profile asked for)",
       {"far", 5000, 3},
       {{1, 1000, "Ann", PlayerType::GlobalUser},
        {2, 900, "Me", PlayerType::GlobalUser},
        {3, 50, "bob-id", PlayerType::GlobalUser},
        {5000, 3, "far", PlayerType::Player}}},
      {"no score: no row for the player",
       {"far", 0, 0},
       {{1, 1000, "Ann", PlayerType::GlobalUser},
        {2, 900, "Me", PlayerType::GlobalUser},
        {3, 50, "bob-id", PlayerType::GlobalUser}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Given out of order, as a service may; bob has no profile.
    services->scores = {{"bob-id", 3, 50}, {"ann", 1, 1000}, {"me", 2, 900}};
    services->names = {{"ann", "Ann"}, {"me", "Me"}};
    services->local = c.local;
    auto table = Load();
    // Stops here on a null table, which the next line would dereference.
    ASSERT_NE(table, nullptr);
    const std::vector<Row> rows = Rows(*table);
    ASSERT_EQ(rows.size(), c.expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].rank, c.expected[i].rank) << "row " << i;
      EXPECT_EQ(rows[i].score, c.expected[i].score) << "row " << i;
      EXPECT_EQ(rows[i].nickname, c.expected[i].nickname) << "row " << i;
      EXPECT_EQ(rows[i].type, c.expected[i].type) << "row " << i;
    }
  }
  // The top 100 of all time was asked for, and the names are the last load's only.
  EXPECT_EQ(services->queries.back().From, 1);
  EXPECT_EQ(services->queries.back().Count, 100);
  EXPECT_EQ(LeaderboardManager::PlayersNames.count("bob-id"), 0u);
  EXPECT_EQ(LeaderboardManager::PlayersNames.at("ann"), "Ann");
}

TEST_F(LeaderboardTest, SignedOutOrFailedLoadsGiveNullAndScoreCallsAreSkipped) {
  // Signed in but failing comes first. This load does reach the account, which is why the queries
  // are cleared before the signed-out part.
  services->loadOk = false;
  EXPECT_EQ(Load(), nullptr);

  services->signedIn = false;
  services->queries.clear();
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(log.Has("[SocialService] Not authenticated"));

  bool called = false;
  LeaderboardManager::GetUserScore("board", [&](int64_t) { called = true; });
  LeaderboardManager::ReportLeaderboardScore("board", 5, [&](bool) { called = true; });
  // Unlike a table load, which reports null, these two calls don't run their callback when signed
  // out; they just log.
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Has("[SocialService] Load failed: Not authenticated"));
  EXPECT_TRUE(log.Has("[SocialService] Report failed: Not authenticated"));
  EXPECT_TRUE(services->queries.empty());
}

TEST_F(LeaderboardTest, UserScoreAsksForThePlayerAloneAndIsSilentOnFailure) {
  services->local = {"me", 4, 321};
  // -1 can't be mistaken for a score of 0, so it shows whether the callback ran.
  int64_t got = -1;
  LeaderboardManager::GetUserScore("board", [&](int64_t v) { got = v; });
  // The account's row list is empty here, so 321 can come just from the separate local score.
  EXPECT_EQ(got, 321);
  ASSERT_EQ(services->queries.size(), 1u);
  EXPECT_EQ(services->queries[0].UserFilter, std::vector<std::string>{"me"});

  services->loadOk = false;
  got = -1;
  LeaderboardManager::GetUserScore("board", [&](int64_t v) { got = v; });
  EXPECT_EQ(got, -1);
}

TEST_F(LeaderboardTest, OpeningAddsTheIdToTheCallersParameters) {
  Tarnwick::UI::ViewParamPtr opened;
  // Replaces the hook that opens the popup, so the test receives the parameters instead.
  PlatformHooks::Get().OpenLeaderboardPopup = [&](Tarnwick::UI::ViewParamPtr p) { opened = std::move(p); };
  auto param = Tarnwick::UI::MakeViewParam(LeaderboardManager::kBlueSkinKey, true);
  LeaderboardManager::OpenLeaderboard("board", param);
  // Compares pointers: the caller's own object is passed on, with the id added to it, and not a
  // copy.
  ASSERT_EQ(opened, param);
  EXPECT_EQ(opened->Get<std::string>(LeaderboardManager::kLeaderboardIdKey), "board");

  // Without parameters a new set is made. The skin key from the previous call must not turn up in
  // it.
  LeaderboardManager::OpenLeaderboard("board", nullptr);
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->ContainsKey(LeaderboardManager::kBlueSkinKey));
}

// --- the desktop account ---

class DesktopServicesTest : public social_test::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    file = dir / DesktopGameServices::kFileName;
    desktop = std::make_shared<DesktopGameServices>(file, "Kim");
    LeaderboardManager::SetServices(desktop);
  }
  void TearDown() override {
    LeaderboardManager::SetServices(nullptr);
    SocialTest::TearDown();
  }
  // A new desktop account starts signed out, so tests call this before they expect a table.
  void SignIn() {
    bool ok = false;
    LeaderboardManager::Authenticate([&](bool success) { ok = success; });
    ASSERT_TRUE(ok);
    ASSERT_TRUE(LeaderboardManager::IsAuthenticated());
  }
  // Has no check that the callback ran, so null here may also mean that it was never called.
  std::shared_ptr<LeaderboardTable> Load() {
    std::shared_ptr<LeaderboardTable> got;
    LeaderboardManager::LoadSocialLeaderboard("board", [&](std::shared_ptr<LeaderboardTable> t) { got = t; });
    return got;
  }
  testing_support::TempDir dir;
  std::string file;
  std::shared_ptr<DesktopGameServices> desktop;
};

TEST_F(DesktopServicesTest, SignedOutUntilTheSignInThenAMissingFileIsAnEmptyTable) {
  EXPECT_FALSE(LeaderboardManager::IsAuthenticated());
  EXPECT_EQ(Load(), nullptr);
  SignIn();
  auto table = Load();
  // Being signed out gives null, while a missing file gives a table with no rows; callers can tell
  // the two apart.
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Count(), 0);
  EXPECT_TRUE(log.Has("No leaderboard file yet"));
}

TEST_F(DesktopServicesTest, ReportsKeepTheBestScoreBesideOtherPlayersRows) {
  {
    // The block around the stream closes it, so the text is on disk before the account reads the
    // file.
    std::ofstream out(file);
    out << R"({"boards": {"board": {"p1": {"name": "<s=50>Big</s>", "score": 500},
                                    "p2": {"name": "Low", "score": 10}}}})";
  }
  SignIn();
  bool reported = false;
  LeaderboardManager::ReportLeaderboardScore("board", 120, [&](bool ok) { reported = ok; });
  EXPECT_TRUE(reported);
  // Also shows that a report needs no callback. 90 is below the stored 120, so the score read back
  // next is still 120.
  LeaderboardManager::ReportLeaderboardScore("board", 90, nullptr);  // lower: the best stays

  int64_t mine = 0;
  LeaderboardManager::GetUserScore("board", [&](int64_t v) { mine = v; });
  EXPECT_EQ(mine, 120);

  auto table = Load();
  ASSERT_NE(table, nullptr);
  // Sorted by score the rows are 500, 120 and 10, which puts Kim at rank 2 between the two written
  // players.
  ASSERT_EQ(table->Count(), 3);
  EXPECT_EQ((*table)[0].Nickname, "<s=50>Big</s>");  // kept as typed; the row draws it as plain text
  EXPECT_EQ((*table)[1].Rank, 2);
  EXPECT_EQ((*table)[1].Nickname, "Kim");
  EXPECT_EQ((*table)[1].PlayerType, PlayerType::Player);
  EXPECT_EQ((*table)[2].Nickname, "Low");

  // A new process reads the same file.
  auto again = std::make_shared<DesktopGameServices>(file, "Kim");
  // This second account shares no memory with the first, so the three rows it finds must come from
  // the file, Kim's included.
  LeaderboardManager::SetServices(again);
  SignIn();
  ASSERT_NE(Load(), nullptr);
  EXPECT_EQ(Load()->Count(), 3);
}

TEST_F(DesktopServicesTest, ACorruptFileIsLoggedReadAsEmptyAndKeptAsideOnTheNextReport) {
  // Three kinds of damage: text that isn't JSON, valid JSON whose name is a number, and valid JSON
  // with an array at the top. The last two parse without error, so the shape has to be checked as
  // well.
  const std::vector<std::string> corrupt = {"{not json", R"({"boards": {"board": {"p1": {"name": 5}}}})",
                                            R"([1, 2])"};
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text);
    {
      std::ofstream out(file, std::ios::trunc);
      out << text;
    }
    SignIn();
    // The captured log grows over the passes, so the check looks for an increase and not for a
    // fixed count.
    const int errorsBefore = log.Count("is corrupt");
    auto table = Load();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 0);
    EXPECT_GT(log.Count("is corrupt"), errorsBefore);

    bool ok = false;
    LeaderboardManager::ReportLeaderboardScore("board", 7, [&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    auto after = Load();
    ASSERT_NE(after, nullptr);
    // Just the newly reported score is there; nothing is recovered from the damaged text, not even
    // p1.
    EXPECT_EQ(after->Count(), 1);
    // Removes what the report wrote, so the next pass starts without it.
    engine::File::Delete(file);
  }
}

}  // namespace

namespace {

// The game's own account finds its file in the data folder of the running application.
TEST_F(DesktopServicesTest, TheGamesAccountKeepsItsFileInTheDataFolder) {
  auto game = DesktopGameServices::ForDataFolder();
  EXPECT_EQ(game->File(), app.dataDir() + "/" + DesktopGameServices::kFileName);
  // Takes the place of the fixture's account, whose file lies in a separate temporary folder;
  // TearDown() takes this one out again.
  LeaderboardManager::SetServices(game);
  SignIn();
  LeaderboardManager::ReportLeaderboardScore("board", 42, nullptr);
  // The name is written out instead of using kFileName, so a changed constant fails here. Scores
  // already saved under the old name would otherwise no longer be found.
  EXPECT_TRUE(engine::File::Exists(app.dataDir() + "/Leaderboard.json"));
}

}  // namespace
