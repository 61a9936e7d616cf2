// The daily bonus popup on its template with the shipped calendar: the cells' states, the
// claim that banks a day once, the doubled claim, the next day's video, the chest days and
// the end of the calendar.
#include "DailyFixture.h"
#include "core/PlayerData.h"
#include "screens/daily/DailyBonusPopup.h"
#include "text/catalogue/Texts.h"
#include "ui/core/InputManager.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace daily_test {
namespace {

// Each test gets the popup loaded from its template but still closed. The saved day has to be set
// with StartOnDay before Open, because the cells and buttons are checked against the state the
// popup finds on opening.
class DailyBonusPopupTest : public DailyTest {
 protected:
  void SetUp() override {
    DailyTest::SetUp();
    // The tests pick days by index up to 14 and rely on the kind of bonus at some of them, so a
    // calendar of another length stops the set-up here.
    ASSERT_EQ(DailyBonusStorage::Instance().Storage.size(), 15u);
    RunToEnd(BasePopup::Load<DailyBonusPopup>());
    popup = BasePopup::Get<DailyBonusPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_days.size(), 15u);
  }
  // A start on a new day with `day` the next day to claim, the last claim yesterday.
  void StartOnDay(int day) {
    // Both values are saved before Init, which takes the day and the last claim from them. With
    // the claim 86400 s back a new bonus is due. A failed ASSERT in this helper leaves the helper
    // only; the test itself runs on.
    PrefsSerializer::Save(DailyController::DaysKey, day);
    PrefsSerializer::Save(DailyController::LastTimeBonusKey, Plus(Now(), -86400));
    DailyController::Init();
    ASSERT_TRUE(DailyController::CanShowDaily());
  }
  void Open() {
    PopupManager::Open<DailyBonusPopup>();
    Seconds(1);
    ASSERT_EQ(popup->State, ViewState::Open);
  }
  // The second between closing and opening lets the close finish, so the popup goes through a full
  // new opening.
  void Reopen() {
    BasePopup::CloseLast();
    Seconds(1);
    Open();
  }
  // Indexes count from zero while the labels count from one: cell 4 reads day 5.
  Day* Cell(int i) { return popup->_days[i].Get(); }
  const BonusInfo& Entry(int i) { return popup->Storage[i]; }

  DailyBonusPopup* popup = nullptr;
};

TEST_F(DailyBonusPopupTest, CalendarShowsClaimedTodayAndComingDays) {
  StartOnDay(3);
  Open();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(i)->Status, DayStatus::Claimed) << i;
    EXPECT_EQ(Value(Cell(i)->_day), Texts::DailyBonus::Claimed());
    EXPECT_EQ(Cell(i)->_lowerSpritePanel->spriteName(), "dailyBonusBottomSlot 3");
  }
  EXPECT_EQ(Cell(3)->Status, DayStatus::Today);
  EXPECT_EQ(Value(Cell(3)->_day), Texts::DailyBonus::Today());
  EXPECT_EQ(Cell(3)->_upperSpritePanel->spriteName(), "DailyBonusUpperSlot 2");
  EXPECT_EQ(Cell(4)->Status, DayStatus::Default);
  EXPECT_EQ(Value(Cell(4)->_day), Texts::DailyBonus::Day("<s=1.2>5</s>"));
  EXPECT_NEAR(Cell(4)->_day->Color().g, Day::BlueColor.g, 0.01);
  EXPECT_NEAR(Cell(3)->_day->Color().r, Day::OrangeColor.r, 0.01);
  // The panel describes the day to claim, index 3, hence the label 4.
  EXPECT_EQ(Value(popup->_dayInfo->_dayText), Texts::DailyBonus::Day(4));
  EXPECT_TRUE(Active(popup->_doubleButton.Get()));
  EXPECT_FALSE(Active(popup->_nextDayButton.Get()));
  EXPECT_FALSE(Active(popup->_claimButton.Get())) << "the claim button comes 1.5 s after opening";
  // Open has already waited 1 s, so this brings the total to 2.6 s, past the button's delay.
  Seconds(1.6f);
  EXPECT_TRUE(Active(popup->_claimButton.Get()));
}

TEST_F(DailyBonusPopupTest, ClaimTappedTwiceBanksTheDayOnce) {
  StartOnDay(0);
  ASSERT_EQ(Entry(0).Type, BonusType::Coins);
  const int balance = PlayerData::Coins();
  Open();
  Seconds(1.6f);
  popup->_claimButton->Click();
  // No frame runs between the two clicks, so the second has to be refused by state the first one
  // sets at once. The claim event is counted right away too, while the coins are checked after 3.5
  // s, when their flight is over.
  popup->_claimButton->Click();
  EXPECT_EQ(Count("daily_bonus_claimed"), 1);
  Seconds(3.5f);
  EXPECT_EQ(PlayerData::Coins(), balance + Entry(0).CoinsCount);
  EXPECT_EQ(Count("coins_received"), 1);
  EXPECT_EQ(DailyController::Day(), 1);
  EXPECT_FALSE(DailyController::CanShowDaily());
  EXPECT_EQ(Cell(0)->Status, DayStatus::Claimed);
  EXPECT_EQ(Cell(1)->Status, DayStatus::NextDay);
  EXPECT_TRUE(Active(popup->_nextDayButton.Get()));
  EXPECT_FALSE(Active(popup->_doubleButton.Get()));
  EXPECT_FALSE(Active(popup->_claimButton.Get()));
  // Input has to be on again once the flight is over, or the player could not go on.
  EXPECT_TRUE(Tarnwick::UI::InputManager::Instance()->IsInputEnabled());
  EXPECT_EQ(hidden.back(), "DailyBonus");

  popup->_claimButton->Click();  // a stray tap after the claim
  Seconds(3.5f);
  EXPECT_EQ(PlayerData::Coins(), balance + Entry(0).CoinsCount);
  EXPECT_EQ(DailyController::Day(), 1);
}

TEST_F(DailyBonusPopupTest, DoubledCoinDayPaysTwoFlights) {
  StartOnDay(1);
  const int balance = PlayerData::Coins();
  Open();
  // The double button is there as soon as the popup opens, so the 1.6 s wait for the claim button
  // isn't needed.
  popup->_doubleButton->Click();
  AnswerVideo(true);
  // Long enough for two flights in a row, at the 3.5 s the other tests give one. The coins and
  // both events are doubled, but the day moves on by one, from 1 to 2.
  Seconds(8);
  EXPECT_EQ(PlayerData::Coins(), balance + 2 * Entry(1).CoinsCount);
  EXPECT_EQ(Count("daily_bonus_claimed"), 2);
  EXPECT_EQ(Count("coins_received"), 2);
  EXPECT_EQ(DailyController::Day(), 2);
}

TEST_F(DailyBonusPopupTest, UnwatchedVideoChangesNothing) {
  StartOnDay(1);
  const int balance = PlayerData::Coins();
  Open();
  popup->_doubleButton->Click();
  // A video not watched to its end must leave the day unbanked, so the same bonus can still be
  // claimed.
  AnswerVideo(false);
  Seconds(4);
  EXPECT_EQ(PlayerData::Coins(), balance);
  EXPECT_EQ(DailyController::Day(), 1);
  EXPECT_TRUE(DailyController::CanShowDaily());
}

TEST_F(DailyBonusPopupTest, AfterTheClaimTheSameDayOffersNoDoubledDayAhead) {
  StartOnDay(0);
  Open();
  Seconds(1.6f);
  popup->_claimButton->Click();
  Seconds(3.5f);
  // The next day's video is offered in the opening where the claim was made. After a coin day a
  // new opening drops it, and all three buttons stay hidden.
  Reopen();
  Seconds(1.6f);
  EXPECT_FALSE(Active(popup->_doubleButton.Get()));
  EXPECT_FALSE(Active(popup->_claimButton.Get()));
  EXPECT_FALSE(Active(popup->_nextDayButton.Get()));
  // Click reaches the handler even on a hidden button, so the handler itself has to refuse; no
  // video is asked for.
  popup->_doubleButton->Click();
  EXPECT_EQ(videos, 0);
}

TEST_F(DailyBonusPopupTest, NextDayVideoGrantsTheComingDay) {
  StartOnDay(1);  // coins, then a booster on day 2
  ASSERT_EQ(Entry(2).Type, BonusType::Booster);
  Open();
  Seconds(1.6f);
  popup->_claimButton->Click();
  Seconds(3.5f);
  popup->_nextDayButton->Click();
  AnswerVideo(true);
  // Two days are banked in one opening: the claim moves the day from 1 to 2, and the video grants
  // day 2 and moves it to 3.
  EXPECT_EQ(DailyController::Day(), 3);
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_EQ(BoostersManager::Data[0].Type, Entry(2).BoosterType);
  EXPECT_FALSE(Active(popup->_nextDayButton.Get()));
  popup->_nextDayButton->Click();
  EXPECT_EQ(videos, 1) << "hidden, and its click does nothing";
}

TEST_F(DailyBonusPopupTest, ChestDayOpensTheChestAndOffersTheNextDayOnlyOnTheReturn) {
  StartOnDay(10);  // days 10 and 11 are chests
  ASSERT_EQ(Entry(10).Type, BonusType::Chest);
  Open();
  Seconds(1.6f);
  popup->_claimButton->Click();
  // The one entry is false, a chest that isn't doubled. The day is banked in the same call, with
  // no flight to wait for.
  EXPECT_EQ(chests, std::vector<bool>{false});
  EXPECT_EQ(Count("chest_opened"), 1);
  EXPECT_EQ(DailyController::Day(), 11);
  // A coin day offers the next day's video right after the claim; a chest day holds it back until
  // this first return and then offers it once.
  Reopen();  // back from the chest popup
  EXPECT_TRUE(Active(popup->_nextDayButton.Get()));
  EXPECT_FALSE(Active(popup->_doubleButton.Get()));
  Reopen();  // any later opening
  EXPECT_FALSE(Active(popup->_nextDayButton.Get()));
  // With the offer gone, the coming chest day is shown as Today, not as NextDay.
  EXPECT_EQ(Cell(11)->Status, DayStatus::Today);
}

TEST_F(DailyBonusPopupTest, DoubledChestOpensOneDoubledChestWithoutAClaimEvent) {
  StartOnDay(4);
  ASSERT_EQ(Entry(4).Type, BonusType::Chest);
  Open();
  popup->_doubleButton->Click();
  AnswerVideo(true);
  // Comparing the whole list checks both that one chest was opened and that it was the doubled
  // one. A doubled coin day is two claims instead.
  EXPECT_EQ(chests, std::vector<bool>{true});
  EXPECT_EQ(Count("daily_bonus_claimed"), 0);
  EXPECT_EQ(DailyController::Day(), 5);
}

TEST_F(DailyBonusPopupTest, LastDayWrapsToTheFirstAndClearsThePanel) {
  StartOnDay(14);
  Open();
  Seconds(1.6f);
  popup->_claimButton->Click();
  Seconds(3.5f);
  // Day 14 is the last of 15, so the next index goes back to 0.
  EXPECT_EQ(DailyController::Day(), 0);
  EXPECT_EQ(Cell(14)->Status, DayStatus::Claimed);
  // Although the day is 0 again, the first cell must not be marked as coming next: this calendar
  // is finished, so the panel has no reward to show and no video is offered.
  for (int i = 0; i < 14; ++i) EXPECT_NE(Cell(i)->Status, DayStatus::NextDay) << i;
  EXPECT_FALSE(Active(popup->_dayInfo->_rewardText.Get()));
  EXPECT_FALSE(Active(popup->_nextDayButton.Get()));
}

}  // namespace
}  // namespace daily_test
