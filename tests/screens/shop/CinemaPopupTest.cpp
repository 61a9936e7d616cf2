// The cinema popup on the cinema's own clock: a watched video brings the chosen reward up
// and grants it once, on OK or on the back key; the sixth claim is free; a one-reward
// offer is centred; while the cinema cools down a claim does nothing; taps during the
// closing and a video that ends after the popup closed pay once at most.
#include "ShopFixture.h"
#include "core/Clock.h"
#include "core/TimeManager.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/shop/CinemaController.h"
#include "screens/shop/CinemaPopup.h"
#include "text/catalogue/Texts.h"

namespace shop_test {
namespace {

// Tells the two kinds of reward apart: coin rewards arrive in the base's flights, booster rewards
// raise the boosters counter here. A test that expects one can so check that the other stayed
// untouched.
class CinemaPopupTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Runs after the base set-up and again after the base tear-down, because the controller's
    // state is static: the shown-film count, the offer index and the cooldown would otherwise
    // carry into the next test.
    CinemaController::ResetForTests();  // available, the first offer: 150 coins | x2 for 10 min
    boosters = 0;
    boosterSub = BoostersManager::BoosterAdded.Add([this](BoosterData) { ++boosters; });
  }
  void TearDown() override {
    // The handler captures this fixture while the event outlives it, so it has to be removed
    // before the fixture goes.
    BoostersManager::BoosterAdded.Remove(boosterSub);
    ShopTest::TearDown();
    CinemaController::ResetForTests();
  }
  CinemaPopup* Open() {
    auto* p = OpenPopup<CinemaPopup>();
    EXPECT_NE(p, nullptr);
    return p;
  }
  // Takes the popup from its offer to the "your reward" screen without granting anything. The
  // claim makes the base's showVideo store its callback in videoDone, and calling that with true
  // reports a video watched to the end.
  void WatchVideo(CinemaPopup* p) {
    p->OnClickClaimButton();
    ASSERT_TRUE(videoDone);
    // Emptying videoDone before the call means a later check that it is set proves a new video was
    // asked for, not an old callback left behind.
    std::exchange(videoDone, nullptr)(true);
    Seconds(0.6f);
    ASSERT_TRUE(p->IsYourRewardShown());
  }
  int boosters = 0;
  engine::Subscription boosterSub;
};

TEST_F(CinemaPopupTest, AWatchedVideoShowsTheChosenRewardAndOkGrantsItOnce) {
  CinemaPopup* p = Open();
  ASSERT_TRUE(p->HasRightReward());
  EXPECT_EQ(p->_claimButtonText->Value(), Texts::Buttons::Free() + "<q=Video>");
  EXPECT_EQ(p->_leftRewardText->Value(), "150<q=Coin>");
  WatchVideo(p);
  EXPECT_EQ(p->_youRewardText->Value(), "150<q=Coin>");
  EXPECT_EQ(p->_claimButtonText->Value(), Texts::Buttons::Ok());
  EXPECT_TRUE(flights.empty()) << "nothing is granted before OK";

  p->_claimButton->Click();
  // Both clicks land in the same frame, so the popup itself must refuse the second. A double grant
  // would show as two entries in flights and a film count of 2.
  p->_claimButton->Click();  // during the close
  Seconds(0.8f);
  EXPECT_EQ(flights, std::vector<int>{150}) << "the flight credits the coins, once";
  EXPECT_EQ(Sent("cinema_reward_claimed"), 1);
  EXPECT_EQ(CinemaController::CountShownFilms(), 1);
  EXPECT_FALSE(CinemaController::IsCanShowCinema());
  EXPECT_NE(p->State, ViewState::Open);
  EXPECT_EQ(videosAsked, 1);
}

TEST_F(CinemaPopupTest, LeavingTheYourRewardScreenByBackStillGrantsOnce) {
  CinemaPopup* p = Open();
  // False picks the right-hand reward, the x2 booster, so the grant must raise boosters and leave
  // flights empty.
  p->SelectReward(false);
  WatchVideo(p);
  PressBack();
  // The first back press grants and starts the close; this one arrives while the close is still
  // running and must not grant again.
  PressBack();
  Seconds(0.8f);
  EXPECT_EQ(boosters, 1) << "the chosen x2 booster, once";
  EXPECT_TRUE(flights.empty());
  EXPECT_EQ(CinemaController::CountShownFilms(), 1);
  EXPECT_NE(p->State, ViewState::Open);
  EXPECT_TRUE(BasePopup::IsStackEmpty());
}

TEST_F(CinemaPopupTest, TheSixthClaimIsFreeAndTheCounterStartsAgain) {
  // With the counter already at its limit, the next claim skips the video. It then goes back to 0
  // instead of rising by one, which tells a free claim from a paid one.
  CinemaController::SetCountShownFilms(CinemaController::CountFilmsToFreeReward);
  CinemaPopup* p = Open();
  EXPECT_EQ(p->_claimButtonText->Value(), Texts::Buttons::Free()) << "no video mark";
  p->OnClickClaimButton();
  Seconds(0.8f);
  EXPECT_EQ(videosAsked, 0);
  EXPECT_EQ(flights, std::vector<int>{150});
  EXPECT_EQ(CinemaController::CountShownFilms(), 0);
}

TEST_F(CinemaPopupTest, AOneRewardOfferIsCentredWithoutARightButton) {
  CinemaController::SetRewardIndex(1);  // 300 coins alone
  CinemaPopup* p = Open();
  EXPECT_FALSE(p->HasRightReward());
  EXPECT_FLOAT_EQ(p->_leftRewardButton->transform()->localPosition().x, 0);
  EXPECT_FALSE(p->_rightRewardButton->gameObject()->activeSelf());
  ASSERT_NE(p->SelectedReward(), nullptr);
  EXPECT_EQ(p->SelectedReward()->CoinsCount, 300);
}

TEST_F(CinemaPopupTest, WhileCoolingDownAClaimDoesNothingAndTheCountdownShows) {
  CinemaController::SetCinemaEndTime(Tarnwick::Clock::AddSeconds(TimeManager::CurrentTime(), 125));
  CinemaPopup* p = Open();
  p->OnClickClaimButton();
  Seconds(0.6f);
  EXPECT_EQ(videosAsked, 0);
  EXPECT_TRUE(flights.empty());
  // The two containers are swapped by scale, so the visible one stands at 1 and the hidden one at
  // 0.
  EXPECT_FLOAT_EQ(p->_coolDownContainer->localScale().x, 1);
  EXPECT_FLOAT_EQ(p->_rewardContainer->localScale().x, 0);
  // 125 seconds are 2 * 60 + 5, each part padded to two digits. A time already past is held at
  // zero instead of showing a minus sign.
  EXPECT_EQ(CinemaPopup::FormatTime(125), "02:05");
  EXPECT_EQ(CinemaPopup::FormatTime(-3), "00:00");
}

TEST_F(CinemaPopupTest, AVideoThatEndsAfterThePopupClosedPaysOnceAndAFailedOneNothing) {
  CinemaPopup* p = Open();
  p->OnClickClaimButton();
  ASSERT_TRUE(videoDone);
  // A video that was not finished leaves the popup on its offer, so the claim further down can ask
  // for another one.
  std::exchange(videoDone, nullptr)(false);
  EXPECT_FALSE(p->IsYourRewardShown());
  EXPECT_TRUE(flights.empty());

  p->OnClickClaimButton();
  ASSERT_TRUE(videoDone);
  PressBack();
  Seconds(0.8f);
  ASSERT_NE(p->State, ViewState::Open);
  // The popup is already closed, so no OK can follow: the callback itself has to grant the 150
  // coins and count the film.
  std::exchange(videoDone, nullptr)(true);
  EXPECT_EQ(flights, std::vector<int>{150});
  EXPECT_EQ(CinemaController::CountShownFilms(), 1);
}

}  // namespace
}  // namespace shop_test
