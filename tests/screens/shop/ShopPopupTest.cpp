// The shop opened from its template: each entry sells its pack once per tap with its
// price and coins shown, nothing is sold while the shop closes, the video pays 400 once,
// and the opener's bounce and close action are honoured.
#include <any>
#include <functional>

#include "ShopFixture.h"
#include "screens/shop/ShopPopup.h"
#include "text/catalogue/Texts.h"

namespace shop_test {
namespace {

class ShopPopupTest : public ShopTest {
 protected:
  // Searches inactive children too and returns null when no entry sells the pack. It reads shop,
  // so it works only after SetUp has opened the popup.
  PackElement* Entry(Pack pack) {
    for (PackElement* e : shop->gameObject()->GetComponentsInChildren<PackElement>(true))
      if (e->_packId == pack) return e;
    return nullptr;
  }
  void SetUp() override {
    ShopTest::SetUp();
    shop = OpenPopup<ShopPopup>();
  }
  ShopPopup* shop = nullptr;
};

TEST_F(ShopPopupTest, EachEntryShowsItsPackAndATapGrantsItOnceWithTheCongratulation) {
  struct Case {
    Pack pack;
    int coins;
  };
  for (Case c : {Case{Pack::Coins1, 5000}, Case{Pack::Coins2, 53000}, Case{Pack::Coins3, 110000},
                 Case{Pack::Coins4, 250000}}) {
    SCOPED_TRACE(PackName(c.pack));
    PackElement* entry = Entry(c.pack);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->_infoText->Value(), std::to_string(c.coins));
    EXPECT_EQ(entry->_currencyText->Value(), PurchaseManager::GetPackPrice(c.pack));
    EXPECT_FALSE(entry->_currencyText->Value().empty());
    // The vector keeps growing over the whole test, so it is emptied for each pack to let the
    // check below see this tap's flight alone.
    flights.clear();
    const int before = PlayerData::Coins();
    entry->_button->Click();
    app.Step();
    // The balance runs on from pack to pack: 1000 becomes 6000 after the first and 59000 after the
    // second, which is why before is read anew each time.
    EXPECT_EQ(PlayerData::Coins(), before + c.coins) << "granted at once, and the flight adds nothing";
    EXPECT_EQ(flights, std::vector<int>{0});
    ASSERT_TRUE(BoxOpen());
    CloseBox();
    EXPECT_EQ(shop->State, ViewState::Open) << "the shop stays for the next pack";
  }
  // One event for each of the four packs; a tap that bought twice would raise the count.
  EXPECT_EQ(Sent("purchase_completed"), 4);
  EXPECT_TRUE(adsDisabled);
}

TEST_F(ShopPopupTest, ATapWhileTheShopClosesSellsNothing) {
  PackElement* entry = Entry(Pack::Coins2);
  ASSERT_NE(entry, nullptr);
  BasePopup::CloseLast();
  // A single frame is enough to leave the Open state while the closing animation still runs, and
  // that is the moment the tap has to hit.
  app.Step();
  ASSERT_NE(shop->State, ViewState::Open);
  const int before = PlayerData::Coins();
  entry->_button->Click();
  Seconds(0.6f);
  EXPECT_EQ(PlayerData::Coins(), before);
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(Sent("purchase_completed"), 0);
}

TEST_F(ShopPopupTest, TheVideoPaysFourHundredOnceThenFliesWithoutAddingMore) {
  const int before = PlayerData::Coins();
  shop->_videoButton->Click();
  // The first video has not reported back yet, as videoDone is still waiting, so the popup must
  // drop this tap.
  shop->_videoButton->Click();
  EXPECT_EQ(videosAsked, 1) << "a second tap while the video plays asks for nothing";
  ASSERT_TRUE(videoDone);
  videoDone(true);
  EXPECT_EQ(PlayerData::Coins(), before + ShopPopup::CoinsByVideo);
  // The balance was credited directly, so the flight carries 0. A flight of the full amount would
  // pay the video twice, because the recorder adds what it is given.
  EXPECT_EQ(flights, std::vector<int>{0});
  EXPECT_TRUE(BoxOpen());
  EXPECT_EQ(Sent("video_watched"), 1);
  EXPECT_EQ(Sent("coins_received"), 1);
  CloseBox();

  // A video not watched to the end pays nothing; none available says so.
  shop->_videoButton->Click();
  // The click above stored a fresh callback over the used one, so this answers the second video,
  // not the first again.
  videoDone(false);
  EXPECT_EQ(PlayerData::Coins(), before + ShopPopup::CoinsByVideo);
  EXPECT_FALSE(BoxOpen());
  videoAvailable = false;
  shop->_videoButton->Click();
  EXPECT_TRUE(BoxOpen()) << "the not-available message";
  EXPECT_EQ(PlayerData::Coins(), before + ShopPopup::CoinsByVideo);
}

TEST_F(ShopPopupTest, TheBounceFollowsTheKeysPresenceAndTheCloseActionRunsOnceAfterClosing) {
  // SetUp has already opened the shop without parameters; it is closed first so that the next
  // opening is the one that carries them.
  BasePopup::CloseLast();
  Seconds(0.6f);
  int bounces = 0;
  auto sub = ShopPopup::BounceShown.Add([&] { ++bounces; });
  int closed = 0;
  // The value is deliberately false: the bounce must still show, because the popup looks for the
  // key and not at what it holds.
  auto param = Tarnwick::UI::MakeViewParam(ShopPopup::ShowBounce, false);
  param->Add(ShopPopup::CloseCompleteAction, std::function<void()>([&] { ++closed; }));
  OpenPopup<ShopPopup>(param);
  EXPECT_EQ(bounces, 1) << "only the key's presence counts";
  EXPECT_EQ(closed, 0);
  BasePopup::CloseLast();
  Seconds(0.6f);
  EXPECT_EQ(closed, 1);
  // Opened without parameters, the same popup object must have kept neither the bounce nor the
  // close action of the opening before.
  OpenPopup<ShopPopup>();
  BasePopup::CloseLast();
  Seconds(0.6f);
  EXPECT_EQ(closed, 1) << "cleared after its one run";
  EXPECT_EQ(bounces, 1);
  // The handler refers to a local counter, so it must leave the static event before the test
  // returns.
  ShopPopup::BounceShown.Remove(sub);
  EXPECT_FLOAT_EQ(Entry(Pack::Coins4)->BounceDelay(), 0.4f);
}

}  // namespace
}  // namespace shop_test
