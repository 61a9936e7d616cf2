/*
 * Checks three parts that decide what the shop offers the player: the subscription switch, the
 * queue of offer popups, and the counters behind the rate-us prompt. The subscription tests record
 * every side effect as text in one list and compare its order. The queue tests set by hand whether
 * the main page is open and whether a popup is on screen, then look at which popups opened and
 * which still wait. The rate-us tests read the preferences directly, since the counters must
 * survive a restart.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/PrefsSerializer.h"
#include "engine/PlayerPrefs.h"
#include "meta/shop/Subscription.h"

namespace shop_test {
namespace {

using Type = PushWindowsManager::PopupType;
// The opened list holds plain numbers, so the tests compare against these and not against the
// enum.
constexpr int kSpecialOffer = 0, kInstagram = 1, kStarterPack = 3;

class SubscriptionTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    MetaHooks::Get().SetUnlockLevelsAfterSubscription = [this](bool v) {
      calls.push_back(v ? "LevelVideoUnlocks on" : "LevelVideoUnlocks off");
    };
    subs[0] = Subscription::Activated.Add([this] { calls.push_back("Activated"); });
    subs[1] = Subscription::Deactivated.Add([this] { calls.push_back("Deactivated"); });
  }
  void TearDown() override {
    // The switch is static and has to be off again for the next test. The handlers and the seams
    // go first, so that switching off here no longer calls into this fixture, and the log capture
    // takes up what is logged about the missing parts.
    Subscription::Activated.Remove(subs[0]);
    Subscription::Deactivated.Remove(subs[1]);
    ShopSeams::Get() = {};
    testing_support::LogCapture quiet;
    Subscription::SetEnabled(false);
    ShopTest::TearDown();
  }
  engine::Subscription subs[2];
};

TEST_F(SubscriptionTest, OnAndOffSwitchTheBoosterTheLevelsAndTheCharacters) {
  EXPECT_FALSE(Subscription::Enabled) << "off at start";
  Subscription::SetEnabled(true);
  EXPECT_TRUE(Subscription::Enabled);
  EXPECT_EQ(calls, (Strings{"Activated", "AddVip", "LevelVideoUnlocks on", "VipCharacters on"}));
  EXPECT_EQ(milestones->Take(), Strings{"SubscriptionPurchased"});

  // Set again, by assignment as the debug menu does: everything runs again.
  calls.clear();
  // Enabled is more than a plain flag: writing to it runs the whole switch, even when the value
  // does not change.
  Subscription::Enabled = true;
  EXPECT_EQ(calls, (Strings{"Activated", "AddVip", "LevelVideoUnlocks on", "VipCharacters on"}));
  EXPECT_EQ(milestones->Take(), Strings{"SubscriptionPurchased"});

  // Off keeps the levels' video unlocks.
  calls.clear();
  Subscription::SetEnabled(false);
  EXPECT_FALSE(Subscription::Enabled);
  EXPECT_EQ(calls, (Strings{"Deactivated", "RemoveVip", "VipCharacters off"}));
  EXPECT_TRUE(milestones->Take().empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Subscription")) << "never saved";
}

TEST_F(SubscriptionTest, TakingTheSubscriptionPackLeavesTheSwitchAlone) {
  PurchaseManager::BuyPack(Pack::Subscription);
  EXPECT_FALSE(Subscription::Enabled);
  EXPECT_EQ(analytics->Take(), Strings{"purchase_completed(packname=subscription)"});
}

TEST_F(SubscriptionTest, WithoutBoostersOrCharactersTheMissingPartsAreLogged) {
  // Only the booster and the character seams are emptied. The level hook lives in MetaHooks, so it
  // still runs, and two log lines remain for the two missing parts.
  ShopSeams::Get() = {};
  testing_support::LogCapture logs;
  Subscription::SetEnabled(true);
  EXPECT_EQ(calls, (Strings{"Activated", "LevelVideoUnlocks on"}));
  EXPECT_EQ(logs.Count("[Subscription] no"), 2);
}

class OfferQueueTest : public ShopTest {};

TEST_F(OfferQueueTest, AwayFromTheMainPageOffersWaitOnceEachAndOpenOnePerOpening) {
  PushWindowsManager::Show(Type::SpecialOffer);
  PushWindowsManager::Show(Type::StarterPack);
  PushWindowsManager::Show(Type::SpecialOffer);
  // The repeated special offer is dropped and the first request keeps its place at the front.
  EXPECT_EQ(PushWindowsManager::WaitingPopups, (std::deque<Type>{Type::SpecialOffer, Type::StarterPack}));
  EXPECT_TRUE(opened.empty());

  mainPageOpen = true;
  PushWindowsManager::OnCanShow();
  EXPECT_EQ(opened, std::vector<int>{kSpecialOffer});
  // The special offer is now on screen.
  popupStackEmpty = false;
  PushWindowsManager::OnCanShow();
  EXPECT_EQ(opened, std::vector<int>{kSpecialOffer}) << "nothing taken out under an open popup";
  popupStackEmpty = true;
  PushWindowsManager::OnCanShow();
  EXPECT_EQ(opened, (std::vector<int>{kSpecialOffer, kStarterPack}));
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty());
}

TEST_F(OfferQueueTest, OnTheMainPageARequestOpensAtOnceAndRateUsOpensNothing) {
  mainPageOpen = true;
  // A popup already on screen does not hold back a direct request; only OnCanShow looks at the
  // stack.
  popupStackEmpty = false;
  PushWindowsManager::Show(Type::StarterPack);
  PushWindowsManager::Show(Type::RateUs);
  EXPECT_EQ(opened, std::vector<int>{kStarterPack});
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty());

  // Away from the main page even rate-us goes into the queue, so its removal has to be checked
  // separately from the direct request above.
  mainPageOpen = false;
  PushWindowsManager::Show(Type::RateUs);
  mainPageOpen = true;
  popupStackEmpty = true;
  PushWindowsManager::OnCanShow();
  EXPECT_EQ(opened, std::vector<int>{kStarterPack}) << "a queued rate-us is taken out and opens nothing";
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty());
}

TEST_F(OfferQueueTest, APopupOpenedByACanShowHandlerHoldsTheQueue) {
  PushWindowsManager::Show(Type::SpecialOffer);
  mainPageOpen = true;
  // The follow-reward popup asks for itself when the main page offers.
  auto s = PushWindowsManager::CanShowPushWindow.Add([this] {
    // OnCanShow raises this event before it looks at the queue. The main page is open, so the
    // request opens at once, and the stack is then marked as filled by hand, as the test has no
    // real popup to do it.
    PushWindowsManager::Show(Type::Instagram);
    popupStackEmpty = false;
  });
  PushWindowsManager::OnCanShow();
  PushWindowsManager::CanShowPushWindow.Remove(s);
  EXPECT_EQ(opened, std::vector<int>{kInstagram});
  EXPECT_EQ(PushWindowsManager::WaitingPopups, std::deque<Type>{Type::SpecialOffer});
}

TEST_F(OfferQueueTest, WithNoPopupsConnectedTheRequestIsLogged) {
  ShopSeams::Get().OpenOfferPopup = nullptr;
  mainPageOpen = true;
  testing_support::LogCapture logs;
  PushWindowsManager::Show(Type::SpecialOffer);
  EXPECT_EQ(logs.Count("no offer popup"), 1);
}

class RateUsTest : public ShopTest {};

TEST_F(RateUsTest, CountersStartStoredAndCountRunsAcrossStarts) {
  RateUs::Initialize();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("ShownRateUs"));
  // The fallback is the opposite of the expected value, so a missing key would show.
  EXPECT_FALSE(PrefsSerializer::Load("ShownRateUs", true));
  EXPECT_FALSE(PrefsSerializer::Load("LevelFinished", true));
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Attempts", -1), 0);
  EXPECT_EQ(RateUs::AttemptsBeforeShow(), 3);

  // Four runs go one past the limit of 3, which is the point where a prompt could be expected.
  for (int i = 0; i < 4; ++i) RateUs::AttemptsIncrement();
  RateUs::LevelFinished();
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Attempts", -1), 4);
  EXPECT_TRUE(PrefsSerializer::Load("LevelFinished", false));
  EXPECT_FALSE(RateUs::CanShow()) << "past the set attempts the prompt still never shows here";

  // Only the state in memory is dropped, so the 4 below can come from nowhere but the preferences.
  RateUs::ResetForTests();
  RateUs::Initialize();
  EXPECT_EQ(RateUs::Attempts(), 4);
  EXPECT_TRUE(RateUs::IsLevelFinished());
}

TEST_F(RateUsTest, OnceShownNothingCounts) {
  // Saved ahead of Initialize, which then has to respect it and must not write its default over
  // it.
  PrefsSerializer::Save("ShownRateUs", true);
  RateUs::Initialize();
  RateUs::AttemptsIncrement();
  RateUs::LevelFinished();
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Attempts", -1), 0);
  EXPECT_FALSE(PrefsSerializer::Load("LevelFinished", true));
}

TEST_F(RateUsTest, ARunStartedBeforeInitializeCountsOnFromTheStoredValue) {
  PrefsSerializer::Save<int32_t>("Attempts", 7);
  // The increment has to load the stored 7 by itself; counting from a fresh 0 would overwrite it
  // with 1.
  RateUs::AttemptsIncrement();
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Attempts", -1), 8);
}

}  // namespace
}  // namespace shop_test
