/*
 * Checks which attribution tokens MilestoneTracker sends, and when, by swapping in a tracker that
 * records them. StartAt sets the device clock and runs Init, which stands for one launch of the
 * game; later launches in the same test find the preferences that earlier ones stored. The last
 * test sets no tracker and reads the analytics file instead. Day counts use local time, so the
 * tests that check them across midnight fix the time zone before working out a date.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ApplicationObserver.h"
#include "core/Clock.h"
#include "engine/PlayerPrefs.h"
#include "gameplay/progress/LevelInfo.h"
#include "platform/PlatformHooks.h"
#include "platform/analytics/MilestoneTracker.h"
#include "support/TestSupport.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::HeadlessApp;

class RecordingTracker : public IAttributionTracker {
 public:
  void Initialize(const std::string& appToken) override { init.push_back(appToken); }
  // The milestone's name is dropped; the tests tell milestones apart by token alone.
  void TrackEvent(const std::string&, const std::string& token) override { tokens.push_back(token); }
  Strings Take() { return std::exchange(tokens, {}); }
  Strings init, tokens;
};

// Local wall-clock time as microseconds since 1970 UTC, for the device clock.
int64_t LocalMicros(int y, int mo, int d, int h, int mi) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  // A negative value lets mktime work out whether daylight saving applies on that date. mktime
  // reads the process time zone, so a test that needs a certain zone must set TZ and call tzset
  // before this function.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm)) * 1000000;
}

class MilestonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MilestoneTracker::SetTracker(tracker);
    // The hook reads the member each time it is asked, so a test can end the tutorial halfway by
    // changing tutorialOver.
    PlatformHooks::Get().TutorialIsOver = [this] { return tutorialOver; };
  }
  void TearDown() override { Tarnwick::Clock::SetDeviceClockForTests(nullptr); }
  void StartAt(int64_t micros) {
    // The clock must be set before Init, since Init works with the current day and may send the
    // day-two token.
    Tarnwick::Clock::SetDeviceClockForTests([micros] { return micros; });
    MilestoneTracker::Init();
  }

  HeadlessApp app;
  std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
  bool tutorialOver = true;
};

TEST_F(MilestonesTest, TheCurrentDayCountsCalendarDaysAndDayTwoIsSentOnce) {
  setenv("TZ", "UTC", 1);
  tzset();
  StartAt(LocalMicros(2026, 5, 1, 23, 59));
  EXPECT_EQ(MilestoneTracker::CurrentDay(), 0);
  EXPECT_EQ(tracker->init, Strings{"k7m3vd9rzq2h"});
  EXPECT_EQ(engine::PlayerPrefs::GetString("FirstStartDate"), "2026-05-01 23:59:00");
  EXPECT_TRUE(tracker->Take().empty());

  StartAt(LocalMicros(2026, 5, 2, 0, 1));  // two minutes later, the next calendar day
  EXPECT_EQ(MilestoneTracker::CurrentDay(), 1);
  EXPECT_EQ(tracker->Take(), Strings{"v5ckyw"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Day2RetentionSent"), 1);

  StartAt(LocalMicros(2026, 5, 2, 18, 0));
  EXPECT_TRUE(tracker->Take().empty()) << "once per installation";
  StartAt(LocalMicros(2026, 5, 3, 0, 30));
  EXPECT_EQ(MilestoneTracker::CurrentDay(), 2);
  EXPECT_TRUE(tracker->Take().empty());
  EXPECT_EQ(engine::PlayerPrefs::GetString("FirstStartDate"), "2026-05-01 23:59:00") << "written once";
}

TEST_F(MilestonesTest, ADaylightSavingNightIsStillOneDay) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  StartAt(LocalMicros(2026, 3, 29, 10, 0));  // the last Sunday of March
  StartAt(LocalMicros(2026, 3, 30, 0, 30));  // 23.5 real hours after that midnight
  // Dividing 23.5 hours by 24 would give day 0, so the count has to compare calendar dates.
  EXPECT_EQ(MilestoneTracker::CurrentDay(), 1);
  EXPECT_EQ(tracker->Take(), Strings{"v5ckyw"});
}

TEST_F(MilestonesTest, StoredDatesInOtherFormsAreReadAndAnUnreadableOneIsKept) {
  setenv("TZ", "UTC", 1);
  tzset();
  // All three texts name the same evening at 23:00: the slash form puts the month first, the
  // dotted one the day. The launch below is only 26 hours later but two calendar days on.
  for (const char* stored : {"2026-05-01 23:00:00", "05/01/2026 11:00:00 PM", "01.05.2026 23:00:00"}) {
    engine::PlayerPrefs::SetString("FirstStartDate", stored);
    StartAt(LocalMicros(2026, 5, 3, 1, 0));
    EXPECT_EQ(MilestoneTracker::CurrentDay(), 2) << stored;
  }
  testing_support::LogCapture log;
  engine::PlayerPrefs::SetString("FirstStartDate", "not a date");
  StartAt(LocalMicros(2026, 5, 3, 1, 0));
  EXPECT_EQ(MilestoneTracker::CurrentDay(), 0);
  EXPECT_TRUE(log.Has("Unreadable"));
  // The text is left as it was, not replaced by the launch date; the day count falls back to 0.
  EXPECT_EQ(engine::PlayerPrefs::GetString("FirstStartDate"), "not a date");
}

TEST_F(MilestonesTest, VideoAndInterstitialCountsSendTheirThirdAndFifth) {
  std::vector<Strings> videos, interstitials;
  for (int i = 0; i < 6; ++i) {
    MilestoneTracker::RewardedAdShowed();
    videos.push_back(tracker->Take());
  }
  for (int i = 0; i < 6; ++i) {
    MilestoneTracker::InterstitialShowed();
    interstitials.push_back(tracker->Take());
  }
  // Each call sends the common token, and the third and fifth add one more. The sixth shows that
  // the extra does not come back every third time.
  EXPECT_EQ(videos,
            (std::vector<Strings>{
                {"m7vafs"}, {"m7vafs"}, {"m7vafs", "w3rfzt"}, {"m7vafs"}, {"m7vafs", "u2gqto"}, {"m7vafs"}}));
  EXPECT_EQ(interstitials,
            (std::vector<Strings>{
                {"t8lsjf"}, {"t8lsjf"}, {"t8lsjf", "z1yube"}, {"t8lsjf"}, {"t8lsjf", "j5ewcz"}, {"t8lsjf"}}));
}

TEST_F(MilestonesTest, EndOfLevelPopupsCountOnlyOnDayZeroAfterTheTutorial) {
  tutorialOver = false;
  MilestoneTracker::EndgamePopupShowed();  // during the tutorial: not counted
  tutorialOver = true;
  std::vector<Strings> sent;
  for (int i = 0; i < 4; ++i) {
    MilestoneTracker::EndgamePopupShowed();
    sent.push_back(tracker->Take());
  }
  // The popup during the tutorial left the count at 0, so the second and third calls here send a
  // token. Had it been counted, the tokens would come one call earlier.
  EXPECT_EQ(sent, (std::vector<Strings>{{}, {"s2fvgx"}, {"n4hgpe"}, {}}));
}

TEST_F(MilestonesTest, EndOfLevelPopupsOnALaterDaySendNothing) {
  setenv("TZ", "UTC", 1);
  tzset();
  engine::PlayerPrefs::SetString("FirstStartDate", "2026-05-01 10:00:00");
  // Day 1 would send the day-two token at launch; marking it as sent leaves the list empty unless
  // a popup sends something.
  engine::PlayerPrefs::SetInt("Day2RetentionSent", 1);
  StartAt(LocalMicros(2026, 5, 2, 10, 0));
  for (int i = 0; i < 3; ++i) MilestoneTracker::EndgamePopupShowed();
  EXPECT_TRUE(tracker->Take().empty());
}

TEST_F(MilestonesTest, OnlyLevelsThreeAndFourAndTheOneCallMilestones) {
  for (int level = 1; level <= 6; ++level) MilestoneTracker::LevelUnlocked(level);
  EXPECT_EQ(tracker->Take(), (Strings{"c3kdwn", "p7cxqa"}));

  struct Case {
    void (*op)();
    const char* token;
  };
  for (Case c : {Case{&MilestoneTracker::FirstPurchase, "g5pexl"},
                 {&MilestoneTracker::TutorialPassed, "d9twlk"},
                 {&MilestoneTracker::DailyBonusClicked, "y4mopr"},
                 {&MilestoneTracker::FreeChestClicked, "b1rnwy"},
                 {&MilestoneTracker::CinemaClicked, "q6nhub"},
                 {&MilestoneTracker::GameContinuedByAd, "o8kzjd"},
                 {&MilestoneTracker::GameContinuedByCoins, "k9pamc"},
                 {&MilestoneTracker::SubscriptionPurchased, "e2ovhu"}}) {
    c.op();
    c.op();
    EXPECT_EQ(tracker->Take(), (Strings{c.token, c.token})) << "every call sends";
  }
}

TEST_F(MilestonesTest, QuittingDuringTheTutorialSendsItsMilestone) {
  tutorialOver = false;
  StartAt(LocalMicros(2026, 5, 1, 10, 0));
  Tarnwick::ApplicationObserver::Quit.Raise();
  EXPECT_EQ(tracker->Take(), Strings{"a6tjrq"});
}

TEST_F(MilestonesTest, FinishingTheTutorialBeforeQuittingSendsNothingOnQuit) {
  tutorialOver = false;
  StartAt(LocalMicros(2026, 5, 1, 10, 0));
  // The state at the moment of quitting decides, not the one at launch.
  tutorialOver = true;
  Tarnwick::ApplicationObserver::Quit.Raise();
  EXPECT_TRUE(tracker->Take().empty());
}

TEST_F(MilestonesTest, ALevelUnlockedOnTheGamesRoadReportsIt) {
  LevelInfo third = LevelInfo::Load(3);
  LevelInfo fifth = LevelInfo::Load(5);
  third.SetIsUnlocked(true);
  third.SetIsUnlocked(true);  // no change, no report
  fifth.SetIsUnlocked(true);
  // Level 3 reports once although it was set twice, and level 5 has no milestone, so a single
  // token is left.
  EXPECT_EQ(tracker->Take(), Strings{"c3kdwn"});
}

TEST(DesktopMilestones, GoToTheAnalyticsFileByNameWithoutTokens) {
  HeadlessApp app;
  MilestoneTracker::LevelUnlocked(4);
  std::ifstream in(app.dataDir() + "/analytics.jsonl");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // parse accepts exactly one JSON value, so this also fails if more than one line was written.
  nlohmann::ordered_json line = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(line["sdk"], "attribution");
  EXPECT_EQ(line["milestone"], "LevelUnlocked4");
  EXPECT_EQ(text.find("p7cxqa"), std::string::npos);
}

}  // namespace
