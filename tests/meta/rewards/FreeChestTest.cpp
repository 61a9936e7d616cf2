/*
 * Checks the free chest's timer through claims, growing waits and restarts, with trusted time
 * moved by hand. The fixture counts the timer's start and complete events, and ClaimAndWait runs
 * one claim and its wait second by second. Each test calls Initialize before it claims, because
 * that call sets up the countdown from the preferences. The later tests jump the clock forwards or
 * backwards, or let the ticks run without the uptime, to see which of the two decides.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/PrefsSerializer.h"

namespace rewards_test {
namespace {

class FreeChest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    subs.push_back(FreeChestController::TimerComplete.Add([this] { ++completes; }));
    subs.push_back(FreeChestController::TimerStart.Add([this] { ++starts; }));
  }
  void TearDown() override {
    // The handlers capture this fixture while the events are static, so they are emptied before
    // the fixture goes away.
    FreeChestController::TimerComplete.Clear();
    FreeChestController::TimerStart.Clear();
    RewardsTest::TearDown();
  }
  // Claims, then lets the wait run out on the tick; returns the wait in seconds.
  int ClaimAndWait() {
    EXPECT_TRUE(FreeChestController::OnClickClaimButton());
    const int before = completes;
    int waited = 0;
    // The loop gives up after an hour, so a timer that never completes fails the caller's
    // comparison and does not hang the run.
    while (completes == before && waited < 3600) {
      Tick(1);
      ++waited;
    }
    Tick(1);  // claimable only once trusted time is past the end
    return waited;
  }
  int completes = 0, starts = 0;
  std::vector<engine::Subscription> subs;
};

TEST_F(FreeChest, AFirstStartIsClaimableAtOnceAndEachClaimOfASeriesWaitsLonger) {
  FreeChestController::Initialize();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TimerEndTime"));
  EXPECT_TRUE(FreeChestController::IsCanClaim());
  EXPECT_EQ(completes, 1);
  const DateTime firstClaim = Now();
  // 5, 6.5 and 8 minutes.
  EXPECT_EQ(ClaimAndWait(), 5 * 60);
  EXPECT_EQ(FreeChestController::DayFirstOpenTime(), firstClaim);
  EXPECT_EQ(ClaimAndWait(), 390);
  EXPECT_EQ(ClaimAndWait(), 8 * 60);
  EXPECT_EQ(FreeChestController::NextDurationMinutes(), 9.5);
  EXPECT_EQ(PrefsSerializer::Load<double>("FreeChestTimerDuration", 0), 9.5);
  EXPECT_EQ(FreeChestController::DayFirstOpenTime(), firstClaim)
      << "only the series' first claim is recorded";
  EXPECT_EQ(chestsOpened, 3);
}

TEST_F(FreeChest, ASecondTapOnTheClaimOpensNothing) {
  FreeChestController::Initialize();
  EXPECT_TRUE(FreeChestController::OnClickClaimButton());
  EXPECT_FALSE(FreeChestController::OnClickClaimButton());
  EXPECT_EQ(chestsOpened, 1);
  EXPECT_EQ(FreeChestController::NextDurationMinutes(), 6.5);
}

TEST_F(FreeChest, ASeriesStartsAgainOnlyMoreThanADayAfterItsFirstClaim) {
  // Claims at 0 s and 600 s move the next wait from 5 to 6.5 and then to 8 minutes. At exactly
  // 86400 s the series goes on with 8; one second later it is back at 5.
  const std::pair<double, double> cases[] = {{86400, 8}, {86401, 5}};  // seconds later → next wait
  for (const auto& [later, next] : cases) {
    SCOPED_TRACE(later);
    engine::PlayerPrefs::DeleteAll();
    SetNow(At(2026, 3, 5, 10, 0));
    FreeChestController::Initialize();
    const DateTime first = Now();
    FreeChestController::OnClickClaimButton();
    SetNow(Plus(first, 600));
    FreeChestController::OnClickClaimButton();
    Restart();
    SetNow(Plus(first, later));
    FreeChestController::Initialize();
    EXPECT_EQ(FreeChestController::NextDurationMinutes(), next);
  }
}

TEST_F(FreeChest, DuringTheTutorialTheChestWaitsTenMinutesFromEveryStart) {
  tutorialOver = false;
  FreeChestController::Initialize();
  EXPECT_FALSE(FreeChestController::IsCanClaim());
  EXPECT_NEAR(FreeChestController::TimerDuration(), 600, 0.01);
  EXPECT_EQ(starts, 1);
}

TEST_F(FreeChest, AClockSetBackCannotHoldTheChestLongerThanItsNextWait) {
  FreeChestController::Initialize();
  FreeChestController::OnClickClaimButton();  // 5 minutes, next 6.5, series from now
  Restart();
  // Seen from the new time, the saved end lies seven days and five minutes ahead, which the next
  // start has to cut down.
  SetNow(Plus(Now(), -7 * 86400.0));
  testing_support::LogCapture log;
  FreeChestController::Initialize();
  EXPECT_EQ(FreeChestController::NextDurationMinutes(), 5)
      << "a first claim in the future restarts the series";
  EXPECT_LE(FreeChestController::TimerDuration(), 5 * 60 + 0.01);
  EXPECT_TRUE(log.Has("shortened"));
}

TEST_F(FreeChest, ACountdownThatRunsOutBeforeTrustedTimeRestartsInsteadOfCompleting) {
  FreeChestController::Initialize();
  FreeChestController::OnClickClaimButton();
  // Initialize has already completed once, so only a change from this count matters. The 301 ticks
  // below are one more than a five-minute wait needs.
  const int before = completes;
  // The ticks run ahead of trusted time (uptime stands still).
  for (int i = 0; i < 301; ++i) GlobalTimer::Tick();
  EXPECT_EQ(completes, before);
  EXPECT_FALSE(FreeChestController::IsCanClaim());
}

}  // namespace
}  // namespace rewards_test
