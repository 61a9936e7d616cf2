/*
 * Tests when the daily bonus may be claimed, how the login day advances and which reward calendars
 * are accepted. The controller compares the stored time of the last claim with the clock during
 * Init, so tests store a date, restart, set the clock and only then call Init. Claim time and
 * login day live in the preferences and survive a restart. The calendar comes from a JSON asset,
 * parsed directly in two tests and taken away in one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RewardsFixture.h"
#include "core/PrefsSerializer.h"
#include "engine/Resources.h"

namespace rewards_test {
namespace {

class DailyBonus : public RewardsTest {
 protected:
  // A start at t after a claim stored at `claimed`.
  bool ClaimableAt(DateTime claimed, DateTime t) {
    // The claim is stored before the restart and the clock is set before Init, since Init decides
    // from these two. Setting either later would test the previous state.
    PrefsSerializer::Save("LastTimeBonusReward", claimed);
    Restart();
    SetNow(t);
    DailyController::Init();
    return DailyController::CanShowDaily();
  }
};

TEST_F(DailyBonus, ANewCalendarDayOrAFullDayMakesTheBonusClaimable) {
  struct Case {
    const char* what;
    DateTime claimed, start;
    bool claimable;
  };
  // Twenty minutes are enough across midnight, while eight hours within one day are not. The month
  // and year rows guard against comparing day numbers alone: 5 March and 5 April share a number,
  // and from 31 December to 1 January it falls.
  const Case cases[] = {
      {"across midnight", At(2026, 3, 5, 23, 50), At(2026, 3, 6, 0, 10), true},
      {"the same day", At(2026, 3, 5, 10, 0), At(2026, 3, 5, 18, 0), false},
      {"a missed day", At(2026, 3, 5, 10, 0), At(2026, 3, 7, 9, 0), true},
      {"the same date a month on", At(2026, 3, 5, 10, 0), At(2026, 4, 5, 9, 0), true},
      {"a day of the next year", At(2026, 12, 31, 22, 0), At(2027, 1, 1, 1, 0), true},
      {"a leap day", At(2028, 2, 28, 12, 0), At(2028, 2, 29, 8, 0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClaimableAt(c.claimed, c.start), c.claimable) << c.what;
    // A refused claim must also take the badge away, so the last name hidden has to be this one.
    if (!c.claimable) {
      EXPECT_EQ(hidden.back(), "DailyBonus") << c.what;
    }
  }
  EXPECT_EQ(DailyController::DayOfMonth(At(2028, 2, 29, 23, 59)), 29);
  EXPECT_EQ(DailyController::DayOfMonth(At(1, 1, 1, 0, 0)), 1);
}

TEST_F(DailyBonus, TheVeryFirstStartOffersTheBonusAfterAQuarterOfAnHour) {
  // Counting begins before Init, so events raised during Init are included in the total of 2
  // checked below.
  int changes = 0;
  [[maybe_unused]] auto s = DailyController::Changed.Add([&] { ++changes; });
  DailyController::Init();
  EXPECT_FALSE(DailyController::CanShowDaily());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LastTimeBonusReward"));
  // A quarter of an hour is 900 seconds: nothing is offered at 899, and the next second brings the
  // offer and the badge.
  Tick(899);
  EXPECT_FALSE(DailyController::CanShowDaily());
  Tick(1);
  EXPECT_TRUE(DailyController::CanShowDaily());
  EXPECT_EQ(shown, (std::vector<std::string>{"DailyBonus"}));
  EXPECT_EQ(changes, 2);
  // A restart within that quarter of an hour finds the stored minimum date: claimable.
  Restart();
  DailyController::Init();
  EXPECT_TRUE(DailyController::CanShowDaily());
}

TEST_F(DailyBonus, TheCalendarWrapsAfterDayFourteenAndABadSavedDayStartsAgain) {
  DailyController::Init();
  // Days run from 0 to 14. Fourteen steps reach the last one and the fifteenth wraps to 0.
  for (int i = 0; i < 14; ++i) DailyController::UpdateDay();
  EXPECT_EQ(DailyController::Day(), 14);
  DailyController::UpdateDay();
  EXPECT_EQ(DailyController::Day(), 0);
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("LoginDays", -1), 0);
  // 15 is the first value past the calendar. It is logged as an error and replaced by day 0
  // instead of being used as an index.
  PrefsSerializer::Save("LoginDays", int32_t{15});
  testing_support::LogCapture log;
  Restart();
  DailyController::Init();
  EXPECT_EQ(DailyController::Day(), 0);
  EXPECT_GE(log.Errors(), 1);
}

// The steps follow a claim: move the day on, store the time, withdraw the offer. After the restart
// on the same date no bonus is offered, and the day is still 1 because UpdateDay saved it.
TEST_F(DailyBonus, MarkingAClaimStoresTheLoginTimeSoTheSameDayOffersNoSecond) {
  PrefsSerializer::Save("LastTimeBonusReward", At(2026, 3, 4, 9, 0));
  DailyController::Init();
  ASSERT_TRUE(DailyController::CanShowDaily());
  DailyController::UpdateDay();
  DailyController::SaveLastTimeBonusReward();
  DailyController::SetCanShowDaily(false);
  // The stored value is the time of login, not the moment of the claim.
  EXPECT_EQ(PrefsSerializer::Load<DateTime>("LastTimeBonusReward", {}), DailyController::LoginTime());
  Restart();
  SetNow(At(2026, 3, 5, 20, 0));
  DailyController::Init();
  EXPECT_FALSE(DailyController::CanShowDaily());
  EXPECT_EQ(DailyController::Day(), 1);
}

TEST_F(DailyBonus, TheShippedStorageIsAFifteenDayCalendar) {
  std::ifstream in(std::string(RR_ASSETS_DIR) + "/DailyBonus/DailyBonusStorage.json");
  std::stringstream text;
  text << in.rdbuf();
  DailyBonusStorage storage;
  std::string error;
  ASSERT_TRUE(DailyBonusStorage::Parse(text.str(), storage, error)) << error;
  ASSERT_EQ(storage.Storage.size(), 15u);
  int chests = 0, adjacentChests = 0, boosters = 0, characters = 0, large = 0;
  // Each comparison adds 0 or 1 to its counter. A booster with no duration or a character with a
  // count of 0 is left out, so such an entry cannot satisfy the minimums below.
  for (size_t i = 0; i < storage.Storage.size(); ++i) {
    const BonusInfo& b = storage.Storage[i];
    chests += b.Type == BonusType::Chest;
    // The i > 0 test comes first because i is unsigned: on day 0, i - 1 would wrap round and read
    // far outside the list.
    adjacentChests += i > 0 && b.Type == BonusType::Chest && storage.Storage[i - 1].Type == BonusType::Chest;
    boosters += b.Type == BonusType::Booster && b.BoosterDuration > 0;
    characters += b.Type == BonusType::Character && b.CoinsCount > 0;
    large += b.Type == BonusType::Coins && b.SpriteName == CoinsSpriteName::Large;
    if (b.Type == BonusType::Coins) {
      EXPECT_GT(b.CoinsCount, 0) << "day " << i;
    }
  }
  EXPECT_GE(chests, 1);
  EXPECT_GE(adjacentChests, 1);
  EXPECT_GE(boosters, 1);
  EXPECT_EQ(characters, 1);
  EXPECT_GE(large, 1);
}

TEST_F(DailyBonus, AStorageThatIsNotACalendarIsRefusedAndOffersNoDay) {
  // The last two texts hold fifteen entries, so their length is right and only the one bad field
  // can be the reason for refusal.
  const std::pair<const char*, const char*> cases[] = {
      {"not JSON", "{"},
      {"fourteen days", R"({"Storage": [{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})"},
      {"an unknown kind", R"({"Storage": [{"Type": "Gem"},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})"},
      {"a negative count", R"({"Storage": [{"CoinsCount": -5},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})"},
  };
  for (const auto& [what, text] : cases) {
    DailyBonusStorage storage;
    std::string error;
    EXPECT_FALSE(DailyBonusStorage::Parse(text, storage, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
  // With no storage asset no day is offered, even on a new day.
  engine::Resources::SetRoot(app.dataDir());
  // The storage already loaded is dropped; otherwise the changed root would not matter and the old
  // calendar would still be used.
  DailyBonusStorage::ResetForTests();
  // A claim several days old would normally make the bonus claimable, so the absent calendar is
  // what prevents it.
  PrefsSerializer::Save("LastTimeBonusReward", At(2026, 3, 1, 9, 0));
  testing_support::LogCapture log;
  DailyController::Init();
  EXPECT_FALSE(DailyController::CanShowDaily());
  EXPECT_TRUE(log.Has("no daily reward is offered"));
  // The root is shared by the whole process and is put back for the tests that follow.
  engine::Resources::SetRoot(RR_ASSETS_DIR);
}

}  // namespace
}  // namespace rewards_test
