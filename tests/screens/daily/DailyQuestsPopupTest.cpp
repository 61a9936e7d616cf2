// The daily quests popup on its template: each slot's view follows its quest, and the
// claim, the skip and the speed-up each act once, on trusted time.
#include "DailyFixture.h"
#include "core/PlayerData.h"
#include "screens/daily/DailyQuestsPopup.h"
#include "screens/messages/Dialog.h"
#include "text/catalogue/Texts.h"

using Tarnwick::UI::BasePopup;
using Tarnwick::UI::PopupManager;

namespace daily_test {
namespace {

// A slot that isn't waiting has zero ticks in ChangeTime, which is the default here; a value other
// than zero is the moment its wait ends. The reward is the controller's own constant, so a quest
// built here can be compared whole with a stored one.
QuestData Quest(QuestType type, int received, int required, DateTime changeTime = {}) {
  QuestData q;
  q.Type = type;
  q.Received = received;
  q.Required = required;
  q.Reward = DailyQuestsController::kReward;
  q.ChangeTime = changeTime;
  return q;
}

class DailyQuestsPopupTest : public DailyTest {
 protected:
  // The order matters: the base fixture sets trusted time first, because the third quest's end is
  // computed from Now(), and the quests are stored before the popup loads and opens, so its first
  // view is built from them.
  void SetUp() override {
    DailyTest::SetUp();
    // Slot 0 done, slot 1 in progress, slot 2 waiting 1 h 10 min for its next quest.
    DailyQuestsData data;
    data.Quests.Add(Quest(QuestType::DailyJumps, 10, 10));
    data.Quests.Add(Quest(QuestType::DailyStarsCount, 3, 8));
    // Trusted time stands at 10:00, so 70 * 60 = 4200 seconds puts the end of this wait at 11:10.
    data.Quests.Add(Quest(QuestType::DailyLongJumps, 0, 20, Plus(Now(), 70 * 60)));
    DailyQuestsController::Data = data;
    RunToEnd(BasePopup::Load<DailyQuestsPopup>());
    popup = BasePopup::Get<DailyQuestsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_dailyQuests.size(), 3u);
    PopupManager::Open<DailyQuestsPopup>();
    // Plays out the opening. Seconds leaves the fixture's uptime alone, so trusted time stands
    // still here; Tick is what moves it.
    Seconds(1);
  }
  DailyQuestElement* Element(int i) { return popup->_dailyQuests[i].Get(); }
  // Returns a copy, so a quest read before an action can be compared with the one stored after it.
  // Data must be set.
  QuestData Stored(int i) { return DailyQuestsController::Data->Quests[i]; }

  DailyQuestsPopup* popup = nullptr;
};

TEST_F(DailyQuestsPopupTest, EachSlotShowsItsStateWhenOpened) {
  ASSERT_EQ(popup->State, ViewState::Open);
  EXPECT_EQ(hidden, std::vector<std::string>{"DailyQuests"}) << "opening hides the quests badge";

  DailyQuestElement* done = Element(0);
  EXPECT_EQ(Value(done->_title), Texts::Daily::Jumps(10));
  // The text is filled in for a finished quest too, but hidden, so the value and the visibility
  // are checked apart.
  EXPECT_EQ(Value(done->_process), Texts::Messages::Recieved());
  EXPECT_FALSE(done->_process->Visible());
  EXPECT_TRUE(Active(done->_claimButton.Get()));
  EXPECT_FALSE(Active(done->_changeButton.Get()));
  EXPECT_FALSE(Active(done->_progressBar.Get()));

  DailyQuestElement* running = Element(1);
  EXPECT_EQ(Value(running->_process), "3/8");
  EXPECT_TRUE(running->_process->Visible());
  EXPECT_FALSE(Active(running->_claimButton.Get()));
  EXPECT_TRUE(Active(running->_changeButton.Get()));
  // The bar is filled by clipping its right edge at received / required, here 3 / 8 = 0.375 of the
  // width.
  EXPECT_FLOAT_EQ(running->_progressBar->clipTopRight().x, 3.0f / 8);
  EXPECT_EQ(Value(running->_rewardText), "<q=Coin> 350");

  DailyQuestElement* waiting = Element(2);
  EXPECT_TRUE(Active(waiting->_refreshContainer.Get()));
  EXPECT_FALSE(Active(waiting->_rewardContainer.Get()));
  EXPECT_EQ(Value(waiting->_timerText), Texts::Daily::NextAward("01:10:00"));
  // The 30 is in minutes, the same step that a watched video takes off the wait.
  EXPECT_EQ(Value(waiting->_skipButtonText), Texts::Buttons::SkipTime(30));
}

TEST_F(DailyQuestsPopupTest, ClaimTappedTwiceBanksTheRewardOnceAndStartsATwoHourWait) {
  // Read before the first tap, so that a reward banked twice would show as 700 more instead of
  // 350.
  const int balance = PlayerData::Coins();
  int banners = 0;
  DailyQuestsController::QuestCompleted.Add([&](const QuestData&) { ++banners; });
  DailyQuestElement* e = Element(0);
  e->_claimButton->Click();
  e->_claimButton->Click();  // still on screen while the card turns over
  // Exact ticks can be compared because trusted time doesn't move between the tap and this line:
  // 10:00 plus 7200 seconds is 12:00.
  EXPECT_EQ(Stored(0).ChangeTime.Ticks, Plus(Now(), 2 * 3600).Ticks);
  EXPECT_EQ(Value(e->_timerText), Texts::Daily::NextAward("02:00:00")) << "shown at once";
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(Count("mission_reward_claimed"), 1);
  Seconds(1);
  EXPECT_TRUE(Active(e->_refreshContainer.Get()));
  EXPECT_FALSE(Active(e->_rewardContainer.Get()));
  EXPECT_EQ(PlayerData::Coins(), balance) << "the coins arrive with the flight";
  // The claim is stored at once but the balance follows later: unchanged one second after the
  // taps, raised by 350 after four.
  Seconds(3);
  EXPECT_EQ(PlayerData::Coins(), balance + 350);
  EXPECT_EQ(Value(popup->_coinsText), std::to_string(balance + 350));
  EXPECT_EQ(Value(popup->_infoBar->_infoText), Texts::Daily::Jumps(10));
}

TEST_F(DailyQuestsPopupTest, TwoClaimsInARowShowTheirBannersOneAfterTheOther) {
  DailyQuestsData data = *DailyQuestsController::Data;
  // Nine of eight: a count past the requirement is still claimable, and the banner below names the
  // required 8, not the 9 received.
  data.Quests.Set(1, Quest(QuestType::DailyStarsCount, 9, 8));
  DailyQuestsController::Data = data;
  // The popup is closed and opened again so that the second slot's element takes up the quest just
  // replaced in the data.
  BasePopup::CloseLast();
  Seconds(1);
  PopupManager::Open<DailyQuestsPopup>();
  Seconds(1);
  QuestInfoBar* bar = popup->_infoBar.Get();
  // The resting height is read before any claim, while the bar is still hidden, to compare with at
  // the end.
  const float rest = bar->transform()->localPosition().y;
  Element(0)->_claimButton->Click();
  // Claimed in the same frame as the first, so the second banner has to queue. If it replaced the
  // first, the text one second later would be that of the stars quest.
  Element(1)->_claimButton->Click();
  Seconds(1);
  EXPECT_EQ(Value(bar->_infoText), Texts::Daily::Jumps(10));
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, QuestInfoBar::kShownY);
  Seconds(5.2f);  // the first banner has gone back up and the second comes down
  EXPECT_EQ(Value(bar->_infoText), Texts::Daily::StarsCount(8));
  // About 12.2 seconds after the claims both banners have had their turn, so the bar must be back
  // exactly where it began.
  Seconds(6);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, rest);
}

TEST_F(DailyQuestsPopupTest, SpeedUpTakesThirtyMinutesPerWatchedVideoOnly) {
  DailyQuestElement* e = Element(2);
  const int64_t end = Stored(2).ChangeTime.Ticks;
  e->_speedUpButton->Click();
  // Answering also clears the recorded callback, so the second AnswerVideo below succeeds only if
  // the second tap made a request of its own.
  AnswerVideo(false);
  EXPECT_EQ(Stored(2).ChangeTime.Ticks, end) << "an unfinished video changes nothing";

  e->_speedUpButton->Click();
  AnswerVideo(true);
  // The wait had 4200 seconds left and now has 2400, which is 40 minutes; the tick that follows
  // takes one more second, giving 00:39:59.
  EXPECT_EQ(Stored(2).ChangeTime.Ticks, end - 1800 * kTicksPerSecond);
  Tick(1);
  EXPECT_EQ(Value(e->_timerText), Texts::Daily::NextAward("00:39:59")) << "on its next tick";
  EXPECT_EQ(videos, 2);
}

TEST_F(DailyQuestsPopupTest, SpeedUpAnsweredAfterTheWaitEndedDoesNothing) {
  DailyQuestElement* e = Element(2);
  e->_speedUpButton->Click();
  // The video's callback is still held while all 4200 seconds pass, so the answer below arrives
  // for a quest that is no longer in the slot.
  Tick(70 * 60);  // the wait ends while the video plays: the slot gets its new quest
  const QuestData fresh = Stored(2);
  EXPECT_NE(fresh.Type, QuestType::DailyLongJumps);
  AnswerVideo(true);
  // The whole quest is compared: a late answer may neither shift the new quest's ChangeTime nor
  // replace it again.
  EXPECT_EQ(Stored(2), fresh);
}

TEST_F(DailyQuestsPopupTest, SkipAsksThenWaitsTwoHoursOnlyForAWatchedVideoAndOnlyOnce) {
  // The base fixture loads no message boxes, and the skip asks its question through this dialog.
  RunToEnd(Tarnwick::UI::BaseMessageBox::Load<Dialog>());
  DailyQuestElement* e = Element(1);
  e->_changeButton->Click();
  Seconds(1);
  auto* dialog = Tarnwick::UI::BaseMessageBox::Get<Dialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->State, ViewState::Open);
  ASSERT_TRUE(dialog->_positiveButton.Get());
  dialog->_positiveButton->Click();
  Seconds(1);
  AnswerVideo(false);
  // Type, progress and reward are as before and no wait has begun, so an unwatched video leaves
  // the quest playable.
  EXPECT_EQ(Stored(1), Quest(QuestType::DailyStarsCount, 3, 8));

  // Calls the element directly with the answer of a watched video, without going through the
  // dialog again.
  e->ChangeQuest(true);
  const int64_t end = Stored(1).ChangeTime.Ticks;
  EXPECT_EQ(end, Plus(Now(), 2 * 3600).Ticks);
  // Moves trusted time on, so that a wait wrongly restarted by the second call would end five
  // seconds later and be noticed.
  Tick(5);
  e->ChangeQuest(true);  // a second answer for the same skip
  EXPECT_EQ(Stored(1).ChangeTime.Ticks, end);
  EXPECT_EQ(Count("mission_skipped"), 1);
  Seconds(1);
  EXPECT_TRUE(Active(e->_refreshContainer.Get()));
}

TEST_F(DailyQuestsPopupTest, AWaitEndingWhileClosedBringsANewQuestOfAnotherKind) {
  BasePopup::CloseLast();
  Seconds(1);
  // The countdown hangs on the global ticks and not on the popup being open, so the slot is
  // refilled while it is closed.
  Tick(70 * 60);
  const QuestData fresh = Stored(2);
  EXPECT_EQ(fresh.ChangeTime.Ticks, 0);
  EXPECT_EQ(fresh.Received, 0);
  // The new kind must differ from those in the two other slots and also from the one this slot has
  // just had.
  for (QuestType taken : {QuestType::DailyJumps, QuestType::DailyStarsCount, QuestType::DailyLongJumps})
    EXPECT_NE(fresh.Type, taken);
  PopupManager::Open<DailyQuestsPopup>();
  Seconds(1);
  EXPECT_TRUE(Active(Element(2)->_rewardContainer.Get()));
  EXPECT_EQ(Value(Element(2)->_title), DailyQuestsPopup::Title(fresh));
}

TEST_F(DailyQuestsPopupTest, CountdownFollowsTrustedTimeNotTheDeviceClock) {
  // Network time says the wait has 10 minutes left, whatever the device's clock says.
  SetNow(Plus(Stored(2).ChangeTime, -600));
  // Reopening makes the element work out its countdown afresh. No Tick runs in between, so the 600
  // seconds left read exactly 00:10:00.
  BasePopup::CloseLast();
  Seconds(1);
  PopupManager::Open<DailyQuestsPopup>();
  Seconds(1);
  EXPECT_EQ(Value(Element(2)->_timerText), Texts::Daily::NextAward("00:10:00"));
}

// At start-up the quests are checked before the popup was ever opened: its elements
// still hold empty quests, whose kind a waiting slot may well have.
TEST_F(DailyTest, AWaitFoundAtStartIsCountedByItsOwnSlotOnly) {
  // Built on the plain daily fixture, because the other one opens the popup in SetUp and its
  // elements would then already hold their quests.
  DailyQuestsData data;
  data.Quests.Add(Quest(QuestType::DailyCoinsCount, 100, 100, Plus(Now(), 5)));
  data.Quests.Add(Quest(QuestType::DailyStarsCount, 3, 8));
  data.Quests.Add(Quest(QuestType::DailyJumps, 1, 20));
  DailyQuestsController::Data = data;
  RunToEnd(BasePopup::Load<DailyQuestsPopup>());
  ASSERT_NE(BasePopup::Get<DailyQuestsPopup>(), nullptr);
  DailyQuestsController::CheckData();
  // One second more than the five-second wait, so the end is passed and not merely reached.
  Tick(6);
  const auto& quests = DailyQuestsController::Data->Quests;
  EXPECT_NE(quests[0].Type, QuestType::DailyCoinsCount) << "the waiting slot got its new quest";
  EXPECT_EQ(quests[1], data.Quests[1]);
  EXPECT_EQ(quests[2], data.Quests[2]);
}

}  // namespace
}  // namespace daily_test
