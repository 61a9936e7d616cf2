/*
 * Checks what GameManager::Initialization sets going: popup openings reported to analytics, and a
 * single sign-in whose success loads the stored score. The fixture registers a recording provider
 * and counts score loads through a platform hook, while a scripted account decides how the sign-in
 * ends. Initialization runs twice in both tests, because a repeated call must neither report an
 * opening twice nor sign in again. A separate test compares the version constants with values
 * handed in by the build.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameManager.h"
#include "platform/PlatformHooks.h"
#include "platform/Version.h"
#include "platform/social/GameServices.h"
#include "platform/social/LeaderboardManager.h"
#include "services/analytics/Analytics.h"
#include "support/TestSupport.h"
#include "ui/views/TestViews.h"

namespace {

using namespace viewtest;
using testing_support::HeadlessApp;
using testing_support::LogCapture;

// Records an event as its name, followed by a colon and the "type" parameter when there is one. A
// "type" that is not a string makes std::get throw, which fails the test.
class RecordingAnalytics : public IAnalytics {
 public:
  void SendCustomEvent(const std::string& name, const AnalyticsParams* param) override {
    std::string s = name;
    if (param)
      if (const AnalyticsValue* type = param->Find("type")) s += ":" + std::get<std::string>(*type);
    events.push_back(s);
  }
  std::vector<std::string> events;
};

// An account whose sign-in answers as told, counting the attempts.
class ScriptedServices final : public Leaderboard::IGameServices {
 public:
  explicit ScriptedServices(bool answer) : answer(answer) {}
  // Answers before it returns, so a test can check the outcome on the next line. signedIn is set
  // before the callback runs, so a callback that asks IsAuthenticated gets the new answer.
  void Authenticate(std::function<void(bool)> onResult) override {
    ++attempts;
    signedIn = answer;
    onResult(answer);
  }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserId() const override { return "me"; }
  // This and the two calls below answer at once with a failure or an empty list, so no callback is
  // left waiting.
  void LoadScores(const Leaderboard::ScoreQuery&,
                  std::function<void(bool, std::vector<Leaderboard::ServiceScore>, Leaderboard::ServiceScore)>
                      onLoaded) override {
    onLoaded(false, {}, {});
  }
  void LoadUsers(const std::vector<std::string>&,
                 std::function<void(std::vector<Leaderboard::UserProfile>)> onLoaded) override {
    onLoaded({});
  }
  void ReportScore(const std::string&, int64_t, std::function<void(bool)> onResult) override {
    onResult(false);
  }
  bool answer;
  bool signedIn = false;
  int attempts = 0;
};

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Analytics::RegisterProvider(analytics);
    pause = MakePopup<PausePopup>("pause");
    shop = MakePopup<ShopPopup>("shop");
    // Replaces the real load with a counter, which is how the sign-in test sees whether the score
    // was asked for.
    PlatformHooks::Get().LoadScore = [this] { ++scoreLoads; };
  }
  HeadlessApp app{"Test"};
  LogCapture log;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  PausePopup* pause = nullptr;
  ShopPopup* shop = nullptr;
  int scoreLoads = 0;
};

TEST_F(GameManagerTest, EveryPopupOpeningIsReportedOnceWithItsClassName) {
  BasePopup::Open<PausePopup>();
  BasePopup::CloseLast();
  EXPECT_TRUE(analytics->events.empty()) << "nothing before the loading page's start-up";

  GameManager::Initialization();
  GameManager::Initialization();  // the debug scene may call it again
  BasePopup::Open<PausePopup>();
  BasePopup::CloseLast();
  BasePopup::Open<ShopPopup>();
  BasePopup::CloseLast();
  BasePopup::Open<PausePopup>();
  // Three openings after start-up, three entries. A second Initialization that hooked in again
  // would double them, and reopening the pause popup counts as a new opening.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"popup_opened:PausePopup", "popup_opened:ShopPopup",
                                                         "popup_opened:PausePopup"}));
}

// One sign-in per process through the leaderboard's account; a success loads the stored
// score, a failure keeps the local one.
TEST_F(GameManagerTest, SignsInOnceAndLoadsTheScoreOnlyWhenSignedIn) {
  auto refusing = std::make_shared<ScriptedServices>(false);
  Leaderboard::LeaderboardManager::SetServices(refusing);
  GameManager::Initialization();
  GameManager::Initialization();
  // Two initialisations, one attempt. A refused sign-in uses up the single try as well.
  EXPECT_EQ(refusing->attempts, 1);
  EXPECT_EQ(log.Count("Failed to authenticate"), 1);
  EXPECT_FALSE(GameManager::IsAuthenticated());
  EXPECT_EQ(scoreLoads, 0);

  auto accepting = std::make_shared<ScriptedServices>(true);
  Leaderboard::LeaderboardManager::SetServices(accepting);
  // Initialization has already made its one attempt, so the accepting account is given
  // GameManager's handler directly.
  accepting->Authenticate(&GameManager::ProcessAuthentication);
  EXPECT_TRUE(GameManager::IsAuthenticated());
  EXPECT_TRUE(log.Has("Authenticated, checking achievements"));
  EXPECT_EQ(scoreLoads, 1);
  // The services are static state, so this account is taken out before other tests run. The checks
  // above are EXPECTs, which do not return early, so this line is reached even when one fails.
  Leaderboard::LeaderboardManager::SetServices(nullptr);
}

TEST(Version, ComesFromTheBuild) {
  EXPECT_STREQ(Version::BuildNumber, RR_EXPECTED_BUILD_NUMBER);
  EXPECT_GT(std::strlen(Version::BuildNumber), 0u);
  EXPECT_STREQ(Version::Commit, RR_EXPECTED_COMMIT);
  // A full Git SHA-1 hash has 40 hexadecimal digits, so a shortened one fails here. The next check
  // allows lower case only.
  ASSERT_EQ(std::strlen(Version::Commit), 40u);
  EXPECT_EQ(std::string(Version::Commit).find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_GT(std::strlen(Version::Branch), 0u);
  EXPECT_EQ(Version::BuildDate, -1);
}

}  // namespace
