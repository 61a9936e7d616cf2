// The offers over the main page: the starter pack and the special offer each take their
// pack once per showing, close when their congratulation closes, and ignore a second tap
// during the closing; the special offer's grant handler leaves a closed popup alone; the
// subscription pages take the subscription pack once and close; and the offer queue
// opens one waiting offer, only with no popup open.
#include <type_traits>

#include "ShopFixture.h"
#include "gameplay/run/Tutorial.h"
#include "meta/shop/Subscription.h"
#include "screens/settings/TermsContainer.h"
#include "screens/settings/TextScroll.h"
#include "screens/shop/OfferPopups.h"
#include "screens/shop/SubscriptionPopups.h"
#include "text/catalogue/Texts.h"

namespace shop_test {
namespace {

class OfferPopupsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    PackOfferPopup::IsShown = false;
    engine::PlayerPrefs::DeleteKey(PurchaseManager::PurchasedPacksKey);
  }
};

TEST_F(OfferPopupsTest, TheStarterPackIsTakenOnceAndItsCongratulationClosesTheOffer) {
  PurchaseManager::CurrentStarterPack = Pack::StarterPack2;
  auto* offer = OpenPopup<PackOfferPopup>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(PackOfferPopup::IsShown);
  EXPECT_EQ(offer->_coinsCountText->Value(), "15000<q=Coin>");
  EXPECT_EQ(offer->_buyButtonText->Value(), PurchaseManager::GetPackPrice(Pack::StarterPack2));
  EXPECT_EQ(offer->_characterName->Value(), "Colors");
  EXPECT_EQ(Sent("starter_pack_shown"), 1);

  const int before = PlayerData::Coins();
  offer->_buyButton->Click();
  offer->_buyButton->Click();  // a second tap under the congratulation
  app.Step();
  EXPECT_EQ(PlayerData::Coins(), before + 15000);
  EXPECT_EQ(unlocked, std::vector<CharacterType>{CharacterType::Colors});
  EXPECT_EQ(flights, std::vector<int>{0}) << "the coins fly from the offer without adding more";
  EXPECT_EQ(Sent("purchase_completed"), 1);
  EXPECT_FALSE(PurchaseManager::IsStarterPackAvailable());
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(offer->State, ViewState::Open) << "the offer waits for its message";
  CloseBox();
  EXPECT_NE(offer->State, ViewState::Open);
  EXPECT_TRUE(BasePopup::IsStackEmpty());
  EXPECT_FALSE(offer->Card().IsShown()) << "the character went back to the pool";
}

TEST_F(OfferPopupsTest, TheSpecialOfferIsClaimedOnceAndItsHandlerLeavesAClosedPopupAlone) {
  auto* offer = OpenPopup<SpecialOfferPopup>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->_priceText->Value(), PurchaseManager::GetPackPrice(Pack::SpecialOffer));
  EXPECT_EQ(Sent("special_offer_shown"), 1);
  offer->_claimButton->Click();
  offer->_claimButton->Click();
  app.Step();
  EXPECT_EQ(specialBoosters, 1);
  EXPECT_EQ(Sent("purchase_completed"), 1);
  EXPECT_TRUE(adsDisabled);
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(offer->State, ViewState::Open) << "the back request met the message box and waits for it";
  CloseBox();
  EXPECT_NE(offer->State, ViewState::Open);
  // A tap that lands during the close animation takes nothing.
  offer->_claimButton->Click();
  Seconds(0.6f);
  EXPECT_EQ(specialBoosters, 1);

  // The pack taken elsewhere with the offer closed: the booster, but no message and no
  // back action on whatever popup is on top.
  auto* sub = OpenPopup<SubscriptionPopup>();
  PurchaseManager::BuyPack(Pack::SpecialOffer);
  app.Step();
  EXPECT_EQ(specialBoosters, 2);
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(sub->State, ViewState::Open);
}

TEST_F(OfferPopupsTest, TheSubscriptionPagesTakeTheirPackOnceAndClose) {
  Subscription::Enabled = false;
  auto* page = OpenPopup<SubscriptionPopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->_startButton->gameObject()->activeSelf());
  EXPECT_EQ(page->_priceText->Value(),
            Texts::Subscription::Price("3", PurchaseManager::GetPackPrice(Pack::Subscription)));
  page->_startButton->Click();
  page->_startButton->Click();
  app.Step();
  EXPECT_EQ(Sent("purchase_completed"), 1);
  EXPECT_TRUE(adsDisabled);
  EXPECT_FALSE(Subscription::Enabled) << "taking the pack does not turn the switch on";
  Seconds(0.8f);
  EXPECT_NE(page->State, ViewState::Open);

  // The intro's page: the same, and its tutorial reports only during the cutscene.
  Tutorial::IsCutscene = false;
  auto* chain = OpenPopup<ChainSubscriptionPopup>();
  ASSERT_NE(chain, nullptr);
  chain->_startButton->Click();
  chain->_startButton->Click();
  Seconds(0.8f);
  EXPECT_EQ(Sent("purchase_completed"), 2);
  EXPECT_NE(chain->State, ViewState::Open);
  EXPECT_EQ(Sent("tutorial_subscription_subscribe_pressed"), 0);
  EXPECT_TRUE(PrefsSerializer::Load<bool>(ChainSubscriptionPopup::ComicsShownKey, false));

  // With the switch on neither page offers the start button.
  Subscription::Enabled = true;
  EXPECT_FALSE(page->_startButton->gameObject()->activeSelf());
  EXPECT_FALSE(chain->_startButton->gameObject()->activeSelf());
  Subscription::Enabled = false;
  EXPECT_TRUE(page->_startButton->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, BothSubscriptionPagesReopenWithTheirTermsScrolledToTheTop) {
  // The terms left scrolled to their end by the player, whose touch stopped the automatic
  // scroll: each opening starts them from the top again.
  auto check = [this](auto* page, const char* name) {
    ASSERT_NE(page, nullptr) << name;
    TextScroll* scroll = page->_scroll.Get();
    ASSERT_NE(scroll, nullptr) << name << " has no terms scroll";
    EXPECT_NE(scroll->GetComponentInChildren<TermsContainer>(true), nullptr) << name;
    scroll->AutoScroll = false;
    scroll->SetContainerRelativePosition(1);
    using Page = std::remove_pointer_t<decltype(page)>;
    EXPECT_EQ(OpenPopup<Page>(), page) << name;
    ASSERT_FALSE(scroll->IsContainerLocked()) << name << ": the terms fit, nothing to scroll";
    EXPECT_NEAR(scroll->ContainerRelativePosition(), 0, 0.01f) << name;
    BasePopup::CloseAll(nullptr);
    Seconds(0.8f);
  };
  for (int opening = 0; opening < 2; ++opening) {
    check(
        BasePopup::Get<SubscriptionPopup>() ? BasePopup::Get<SubscriptionPopup>() : Load<SubscriptionPopup>(),
        "SubscriptionPopup");
    check(BasePopup::Get<ChainSubscriptionPopup>() ? BasePopup::Get<ChainSubscriptionPopup>()
                                                   : Load<ChainSubscriptionPopup>(),
          "ChainSubscriptionPopup");
  }
}

TEST_F(OfferPopupsTest, TheQueueOpensOneWaitingOfferOnlyWithNoPopupOpen) {
  PurchaseManager::CurrentStarterPack = Pack::StarterPack1;
  Load<SpecialOfferPopup>();
  Load<PackOfferPopup>();
  bool mainPageOpen = false;
  ShopSeams::Get().IsMainPageOpen = [&] { return mainPageOpen; };
  PushWindowsManager::Show(PushWindowsManager::PopupType::SpecialOffer);
  PushWindowsManager::Show(PushWindowsManager::PopupType::StarterPack);
  PushWindowsManager::Show(PushWindowsManager::PopupType::SpecialOffer);
  ASSERT_EQ(PushWindowsManager::WaitingPopups.size(), 2u);
  mainPageOpen = true;

  // A popup is open when the main page finishes opening: nothing moves.
  auto* page = OpenPopup<SubscriptionPopup>();
  PushWindowsManager::OnCanShow();
  Seconds(0.6f);
  EXPECT_EQ(PushWindowsManager::WaitingPopups.size(), 2u);
  EXPECT_FALSE(BasePopup::IsOpen<SpecialOfferPopup>());
  BasePopup::CloseLast();
  Seconds(0.8f);
  ASSERT_NE(page->State, ViewState::Open);

  PushWindowsManager::OnCanShow();
  Seconds(0.6f);
  EXPECT_TRUE(BasePopup::IsOpen<SpecialOfferPopup>());
  EXPECT_FALSE(BasePopup::IsOpen<PackOfferPopup>()) << "one offer per opening";
  ASSERT_EQ(PushWindowsManager::WaitingPopups.size(), 1u);
  BasePopup::CloseLast();
  Seconds(0.8f);
  PushWindowsManager::OnCanShow();
  Seconds(0.6f);
  EXPECT_TRUE(BasePopup::IsOpen<PackOfferPopup>());
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty());
}

}  // namespace
}  // namespace shop_test
