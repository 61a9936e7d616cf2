/*
 * Checks the cinema reward: its five-minute cool-down after a claim, the change of offers while it
 * is available, the count of claims, and the loading of the offers. The fixture installs three
 * offers and writes each controller event into one text log, so a test can compare both which
 * events came and in what order. Tests move time on, take the log and compare it, then often
 * restart the controller to see what the preferences bring back. The last tests leave the timers
 * aside and check the draw and the storage alone.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/PrefsSerializer.h"
#include "engine/JsonAsset.h"
#include "engine/PlayerPrefs.h"
#include "meta/shop/CinemaStorage.h"

namespace shop_test {
namespace {

using Tarnwick::DateTime;

// Each offer holds a single coin reward whose size tells its position: 100 for index 0, 200 for
// index 1, 300 for index 2.
CinemaStorage Offers(int count) {
  CinemaStorage storage;
  for (int i = 0; i < count; ++i)
    storage.RewardCinema.push_back({{{{"Type", "Coins"}, {"CoinsCount", 100 * (i + 1)}}}});
  return storage;
}

class CinemaTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The offers and the listeners are in place before a test calls Init, so the events raised by
    // Init itself reach the log.
    CinemaStorage::SetInstanceForTests(Offers(3));
    Listen();
  }
  void TearDown() override {
    // The events are static and outlive the test, and their handlers write to this fixture's log,
    // so each one is taken off first.
    for (auto& unlisten : unlisteners) unlisten();
    ShopTest::TearDown();
  }
  // Every cinema event as "Name" or "Name(seconds)".
  void Listen() {
    auto plain = [this](engine::Event<>& e, const char* name) {
      // The subscription is copied into the closure below, so that exactly this handler is removed
      // later and others on the same event stay.
      auto s = e.Add([this, name] { log.push_back(name); });
      unlisteners.push_back([&e, s] { e.Remove(s); });
    };
    auto timed = [this](engine::Event<float>& e, const char* name) {
      auto s = e.Add([this, name](float v) {
        // Adding a half before the cut rounds to the nearest second, so 299.6 is logged as 300 and
        // small float errors do not break the text comparison.
        log.push_back(std::string(name) + "(" + std::to_string(int(v + 0.5f)) + ")");
      });
      unlisteners.push_back([&e, s] { e.Remove(s); });
    };
    plain(CinemaController::CinemaTimerStart, "CinemaTimerStart");
    plain(CinemaController::CinemaTimerEnded, "CinemaTimerEnded");
    plain(CinemaController::RewardChanged, "RewardChanged");
    plain(CinemaController::CountShownFilmsChanged, "CountShownFilmsChanged");
    timed(CinemaController::CinemaTimerTick, "CinemaTimerTick");
    timed(CinemaController::ChangeRewardTimerTick, "ChangeRewardTimerTick");
  }
  // Hands over the log and leaves it empty, so the next check sees only the events raised after
  // this call.
  Strings TakeLog() { return std::exchange(log, {}); }
  // A new start: the process's state is gone, the preferences stay.
  void Restart() {
    CinemaController::ResetForTests();
    CinemaController::Init();
  }
  Strings log;
  std::vector<std::function<void()>> unlisteners;
};

TEST_F(CinemaTest, AFirstStartWritesItsDefaultsAndIsAvailableAtOnce) {
  CinemaController::Init();
  EXPECT_TRUE(CinemaController::IsCanShowCinema());
  EXPECT_EQ(PrefsSerializer::Load(CinemaController::KeyCinemaEndTime, DateTime{1}), DateTime::MinValue());
  // The fallback of -1 differs from the expected 0, so a key that was never written fails the
  // check.
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("RewardIndex", -1), 0);
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("CountSownFilms", -1), 0);
  EXPECT_NEAR(SecondsTo(PrefsSerializer::Load("ChangeRewardEndTime", DateTime{})), 300, 1);
  EXPECT_EQ(TakeLog(), (Strings{"CinemaTimerEnded", "ChangeRewardTimerTick(300)"}));
}

TEST_F(CinemaTest, BeforeTheTutorialEndsEachStartWaitsFiveMinutesWithoutSavingIt) {
  tutorialOver = false;
  CinemaController::Init();
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  EXPECT_NEAR(CinemaController::DurationTimerCinema(), 300, 1);
  EXPECT_EQ(PrefsSerializer::Load("CinemaEndTime", DateTime{1}), DateTime::MinValue()) << "not saved";
  // One second short of the 300, to pin the exact second at which the reward opens.
  Advance(299);
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  TakeLog();
  Advance(1);
  EXPECT_TRUE(CinemaController::IsCanShowCinema());
  EXPECT_EQ(TakeLog(), (Strings{"CinemaTimerTick(0)", "CinemaTimerEnded", "ChangeRewardTimerTick(300)"}));

  // The next start holds it back again.
  Restart();
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
}

TEST_F(CinemaTest, AClaimCoolsDownForFiveMinutesInTheOrderTheViewsFollow) {
  CinemaController::Init();
  TakeLog();
  ASSERT_TRUE(CinemaController::RewardClaimed());
  // The rotation label gets the cool-down's seconds while cooling down.
  EXPECT_EQ(TakeLog(), (Strings{"CinemaTimerTick(300)", "ChangeRewardTimerTick(300)", "CinemaTimerStart",
                                "RewardChanged", "CountShownFilmsChanged"}));
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  EXPECT_NEAR(SecondsTo(PrefsSerializer::Load("CinemaEndTime", DateTime{})), 300, 1);
  EXPECT_EQ(CinemaController::ChangeRewardEndTime(), DateTime::MinValue()) << "rotation stopped";
  Advance(299);
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  EXPECT_EQ(log.back(), "CinemaTimerTick(1)");
  Advance(1);
  EXPECT_TRUE(CinemaController::IsCanShowCinema());
  EXPECT_EQ(std::count(log.begin(), log.end(), "CinemaTimerEnded"), 1);
}

TEST_F(CinemaTest, SixClaimsCountOneToFiveThenTheFreeOneStartsAgain) {
  CinemaController::Init();
  std::vector<int> counts;
  std::vector<bool> freeBefore;
  // Seven rounds cover the whole cycle and its first repeat: five ordinary claims, the free one
  // that puts the count back to 0, and a claim that counts 1 again.
  for (int i = 0; i < 7; ++i) {
    freeBefore.push_back(CinemaController::CanShowFreeReward());
    ASSERT_TRUE(CinemaController::RewardClaimed());
    counts.push_back(CinemaController::CountShownFilms());
    // Lets the cool-down run out, since a claim made during it is refused and the ASSERT above
    // would stop the test.
    Advance(300);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(freeBefore, (std::vector<bool>{false, false, false, false, false, true, false}));
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("CountSownFilms", -1), 1);
}

TEST_F(CinemaTest, TimeInTheBackgroundCountsAgainstTheCoolDown) {
  CinemaController::Init();
  CinemaController::RewardClaimed();
  Advance(100);
  // 150 s away: no ticks, then the resume recomputes from the uptime (and its catch-up
  // tick takes one second more).
  nowMicros += int64_t{150} * 1'000'000;
  uptime += 150;
  TakeLog();
  GlobalTimer::SecondsChangeInPause(static_cast<float>(uptime));
  // Of the 300 s, 100 were played and 150 spent away, which leaves 50; the catch-up tick makes it
  // 49.
  EXPECT_EQ(TakeLog(), Strings{"CinemaTimerTick(49)"});
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  Advance(49);
  EXPECT_EQ(std::count(log.begin(), log.end(), "CinemaTimerEnded"), 1);
  // The countdown ran a second early; the clock decides.
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  // The clock has reached 100 + 150 + 49 = 299 s since the claim, so this is the second that was
  // still owed.
  Advance(1);
  EXPECT_TRUE(CinemaController::IsCanShowCinema());
}

TEST_F(CinemaTest, ASecondClaimDuringTheCloseCountsNothing) {
  CinemaController::Init();
  ASSERT_TRUE(CinemaController::RewardClaimed());
  DateTime end = CinemaController::CinemaEndTime();
  int index = CinemaController::RewardIndex();
  TakeLog();
  Advance(2);
  // Drops the two countdown ticks, so that an empty log at the end proves the refused claim raised
  // no event.
  TakeLog();
  EXPECT_FALSE(CinemaController::RewardClaimed());
  EXPECT_EQ(CinemaController::CountShownFilms(), 1);
  EXPECT_EQ(CinemaController::CinemaEndTime(), end);
  EXPECT_EQ(CinemaController::RewardIndex(), index);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CinemaTest, WhileAvailableTheOfferChangesEveryFiveMinutesUntilHeld) {
  CinemaController::Init();
  TakeLog();
  Advance(300);
  EXPECT_EQ(std::count(log.begin(), log.end(), "RewardChanged"), 1);
  EXPECT_EQ(CinemaController::RewardIndex(), 1) << "from 0 the next offer is always 1";
  EXPECT_NEAR(SecondsTo(PrefsSerializer::Load("ChangeRewardEndTime", DateTime{})), 300, 1);
  // The log was not taken in between, so the count of 2 below covers both changes.
  Advance(300);
  EXPECT_EQ(std::count(log.begin(), log.end(), "RewardChanged"), 2);
  EXPECT_EQ(CinemaController::RewardIndex(), 0);

  // The popup shows a claimed reward: the offer stays.
  CinemaController::StopChangeRewardTimer();
  TakeLog();
  // Three full rotation periods, any of which would have logged a change had the timer still been
  // running.
  Advance(900);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CinemaTest, ARestartKeepsACoolDownButDrawsANewOffer) {
  CinemaController::Init();
  CinemaController::RewardClaimed();
  DateTime end = CinemaController::CinemaEndTime();
  // From index 0 the next draw can only give 1, so the offer after the restart is known without
  // fixing the random source.
  CinemaController::SetRewardIndex(0);
  Advance(100);
  Restart();
  EXPECT_EQ(CinemaController::CinemaEndTime(), end);
  EXPECT_NEAR(CinemaController::DurationTimerCinema(), 200, 1);
  EXPECT_EQ(CinemaController::RewardIndex(), 1);
}

TEST_F(CinemaTest, ARestartAfterTheDeadlineKeepsTheOfferWithAFreshDeadline) {
  CinemaController::Init();
  // With three offers a draw gives only 0 or 1, so finding index 2 after a restart shows that the
  // offer was kept and not drawn again.
  CinemaController::SetRewardIndex(2);
  Restart();
  EXPECT_EQ(CinemaController::RewardIndex(), 2) << "a deadline still ahead keeps the offer";
  CinemaController::ResetForTests();
  nowMicros += int64_t{1000} * 1'000'000;  // away for longer than the rotation
  CinemaController::Init();
  EXPECT_EQ(CinemaController::RewardIndex(), 2);
  EXPECT_NEAR(CinemaController::DurationTimerChangeReward(), 300, 1);
}

TEST_F(CinemaTest, TheNextOfferIsDrawnBelowTheLastAndNeverRepeats) {
  struct Case {
    int offers, current, drawn, expected;
  };
  // The draw covers all offers but the last, and a draw that hits the current index moves to its
  // neighbour: with four offers, current 2 and drawn 2 give 1, while current 3 and drawn 1 stay at
  // 1. From 0 the neighbour is 1, as there is nothing below.
  const Case cases[] = {
      {2, 0, 0, 1}, {2, 1, 0, 0},                              // two offers alternate
      {3, 0, 0, 1}, {3, 0, 1, 1},                              // from 0 always 1
      {3, 1, 1, 0}, {3, 1, 0, 0},                              // from 1 always 0
      {3, 2, 0, 0}, {3, 2, 1, 1},                              // the last offer only from a stored index
      {4, 2, 2, 1}, {4, 3, 1, 1}, {1, 0, 0, 0}, {0, 0, 0, 0},  // too few offers: index 0, no draw
  };
  auto saved = CinemaController::RandomRange;
  for (const Case& c : cases) {
    CinemaStorage::SetInstanceForTests(Offers(c.offers));
    CinemaController::SetRewardIndex(c.current);
    // Starts at a value no draw passes, so a draw that was left out fails the bound check below.
    int bound = -1;
    CinemaController::RandomRange = [&](int b) {
      bound = b;
      return c.drawn;
    };
    EXPECT_EQ(CinemaController::RandomRewardIndex(), c.expected)
        << c.offers << " " << c.current << " " << c.drawn;
    if (c.offers >= 2) {
      EXPECT_EQ(bound, c.offers - 1) << "the draw leaves out the last offer";
    }
  }
  // The replacement captures locals of the loop by reference and must not outlive them.
  CinemaController::RandomRange = saved;
}

TEST_F(CinemaTest, TheStorageKeepsOnlyOffersThePopupCanShow) {
  testing_support::LogCapture logs;
  auto storage = CinemaStorage::FromJson(nlohmann::json::parse(R"({"RewardCinema": [
      {"Reward": [{"Type": "Coins", "CoinsCount": 150}, {"Type": "Booster", "BoosterType": "CoinsX2"}]},
      {"Reward": [{"Type": "Character", "CharacterType": "Clown"}]},
      {"Reward": []},
      {"Reward": [{"Type": "Chest"}, {"Type": "Coins"}, {"Type": "Coins"}]},
      {"Reward": [{"Type": "Chest"}]}]})"));
  // The coins with a booster and the lone chest stay; the character, the empty list and the list
  // of three rewards are each skipped with a log line.
  EXPECT_EQ(storage.RewardCinema.size(), 2u);
  EXPECT_EQ(logs.Count("skipped"), 3);
  EXPECT_TRUE(CinemaStorage::FromJson(nlohmann::json::array()).RewardCinema.empty());
}

TEST_F(CinemaTest, TheShippedStorageHasSeveralShowableOffers) {
  testing_support::LogCapture logs;
  auto asset = engine::Resources::Load<engine::JsonAsset>(CinemaStorage::kPath);
  // A missing asset has to end the test here, because the next line dereferences it.
  ASSERT_TRUE(asset);
  auto storage = CinemaStorage::FromJson(asset->json);
  EXPECT_GE(storage.RewardCinema.size(), 3u);
  EXPECT_EQ(logs.Count("skipped"), 0);
}

}  // namespace
}  // namespace shop_test
