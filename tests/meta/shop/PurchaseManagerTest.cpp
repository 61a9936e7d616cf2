/*
 * Checks what taking a pack gives the player and what it leaves behind: coins, characters, events,
 * the stored record and the completion event. The fixture notes each completion by pack name and
 * marks those that granted nothing, so a refused purchase can be told from a granted one. A table
 * runs one grant per kind of pack from a fresh start; the single tests then cover repeats, nested
 * purchases, the choice of starter pack, prices and product ids. The last test drives the special
 * offer's claim logic with two callbacks in place of a popup.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/PrefsSerializer.h"
#include "engine/PlayerPrefs.h"
#include "meta/shop/OfferPopupGrant.h"

namespace shop_test {
namespace {

class PurchaseTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    handler = PurchaseManager::PurchaseComplete.Add([this](Pack p) {
      // The event is also raised for a pack that was refused, so LastGrantGiven has to be read
      // here, while it still belongs to this purchase.
      raised.push_back(PackName(p) + (PurchaseManager::LastGrantGiven() ? "" : " declined"));
    });
  }
  void TearDown() override {
    PurchaseManager::PurchaseComplete.Remove(handler);
    ShopTest::TearDown();
  }
  engine::Subscription handler;
  Strings raised;
};

// One row of the table. The coins are what the pack adds to the starting balance of 1000, and the
// events and calls are compared in order.
struct GrantCase {
  Pack pack;
  std::vector<CharacterType> heldBefore;
  int coins;
  Strings events;
  Strings calls;
  int32_t purchasedPacks;  // 0: no record
};

// GoogleTest finds this by argument lookup and prints the pack's name when a case fails, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* os) {
  *os << PackName(c.pack);
}

class PackGrant : public PurchaseTest, public ::testing::WithParamInterface<GrantCase> {};

// One grant from a fresh start: the goods, the events, the record and the ads switch.
TEST_P(PackGrant, GrantsItsGoodsOnce) {
  const GrantCase& c = GetParam();
  // Characters held beforehand are set before the purchase, as the grant is expected to run the
  // same way for them.
  for (CharacterType t : c.heldBefore) available[t] = true;
  bool levelsUnlocked = false;
  MetaHooks::Get().UnlockAllLevels = [&] { levelsUnlocked = true; };

  PurchaseManager::BuyPack(c.pack);

  EXPECT_EQ(PlayerData::Coins(), 1000 + c.coins);
  EXPECT_EQ(analytics->Take(), c.events);
  EXPECT_EQ(calls, c.calls);
  // Every pack in the table counts as a first purchase and turns the ads off, even those that give
  // no coins or character.
  EXPECT_EQ(milestones->Take(), Strings{"FirstPurchase"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAdsDisabled", 0), 1);
  EXPECT_EQ(levelsUnlocked, c.pack == Pack::UnlockAllLevels);
  // Only starter packs leave a record; for the others the key itself must be absent, which a
  // stored 0 would not satisfy.
  EXPECT_EQ(engine::PlayerPrefs::HasKey("PurchasedPacks"), c.purchasedPacks != 0);
  if (c.purchasedPacks) {
    EXPECT_EQ(static_cast<int32_t>(PrefsSerializer::Load("PurchasedPacks", Pack::Undefined)),
              c.purchasedPacks);
  }
  EXPECT_EQ(raised, Strings{PackName(c.pack)});
}

// The recorded numbers are single bits, 131072 being 2 to the 17th and 262144 being 2 to the 18th,
// so several packs fit into one stored value. UnlockAllLevels is the one row that sends no
// analytics event.
INSTANTIATE_TEST_SUITE_P(
    Packs, PackGrant,
    ::testing::Values(
        GrantCase{Pack::Coins1,
                  {},
                  5000,
                  {"coins_received(count=5000,reason=Purchase)", "purchase_completed(packname=coins_pack_1)"},
                  {},
                  0},
        GrantCase{
            Pack::Coins4,
            {},
            250000,
            {"coins_received(count=250000,reason=Purchase)", "purchase_completed(packname=coins_pack_4)"},
            {},
            0},
        GrantCase{Pack::Paleo,
                  {},
                  0,
                  {"character_unlocked(charactertype=Paleo,reason=ByPurchase)",
                   "purchase_completed(packname=paleo_character)"},
                  {"Unlock Paleo"},
                  0},
        // Already held: the character stays, the events are sent again.
        GrantCase{Pack::Clown,
                  {CharacterType::Clown},
                  0,
                  {"character_unlocked(charactertype=Clown,reason=ByPurchase)",
                   "purchase_completed(packname=girl_character)"},
                  {"Unlock Clown"},
                  0},
        GrantCase{Pack::StarterPack2,
                  {},
                  15000,
                  {"coins_received(count=15000,reason=Purchase)",
                   "character_unlocked(charactertype=Colors,reason=ByPurchase)",
                   "purchase_completed(packname=starter_pack_2)"},
                  {"Unlock Colors"},
                  131072},
        GrantCase{Pack::StarterPack3,
                  {},
                  7000,
                  {"coins_received(count=7000,reason=Purchase)",
                   "character_unlocked(charactertype=GasMask,reason=ByPurchase)",
                   "purchase_completed(packname=starter_pack_3)"},
                  {"Unlock GasMask"},
                  262144},
        GrantCase{Pack::SpecialOffer, {}, 0, {"purchase_completed(packname=special_offer)"}, {}, 0},
        GrantCase{Pack::Subscription, {}, 0, {"purchase_completed(packname=subscription)"}, {}, 0},
        GrantCase{Pack::UnlockAllLevels, {}, 0, {}, {}, 0}));

TEST_F(PurchaseTest, CoinPacksAndUnlockAllCanBeTakenAgainButFirstPurchaseIsSentOnce) {
  PurchaseManager::BuyPack(Pack::Coins2);
  PurchaseManager::BuyPack(Pack::Coins2);
  // Both purchases pay in full: 1000 + 2 * 53000 = 107000.
  EXPECT_EQ(PlayerData::Coins(), 1000 + 2 * 53000);
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                       "purchase_completed(packname=coins_pack_2)"),
            2);
  int unlocks = 0;
  MetaHooks::Get().UnlockAllLevels = [&] { ++unlocks; };
  PurchaseManager::BuyPack(Pack::UnlockAllLevels);
  PurchaseManager::BuyPack(Pack::UnlockAllLevels);
  EXPECT_EQ(unlocks, 2);
  // Four purchases have gone through by now, and the milestone still appears once.
  EXPECT_EQ(milestones->Take(), Strings{"FirstPurchase"});
  EXPECT_EQ(raised, (Strings{"Coins2", "Coins2", "UnlockAllLevels", "UnlockAllLevels"}));
}

TEST_F(PurchaseTest, EachStarterPackIsGrantedOnceAndAnyOneEndsTheOffer) {
  testing_support::LogCapture logs;
  PurchaseManager::BuyPack(Pack::StarterPack2);
  EXPECT_FALSE(PurchaseManager::IsStarterPackAvailable()) << "any starter pack ends the offer for good";
  // Empties the list, so that anything found after the second purchase was sent by that purchase.
  analytics->Take();
  const int coins = PlayerData::Coins();

  PurchaseManager::BuyPack(Pack::StarterPack2);
  EXPECT_EQ(PlayerData::Coins(), coins);
  EXPECT_TRUE(analytics->Take().empty());
  EXPECT_EQ(logs.Count("PurchaseManager: StarterPack2 has already been received"), 1);
  // Still announced, marked as granting nothing.
  EXPECT_EQ(raised, (Strings{"StarterPack2", "StarterPack2 declined"}));

  // The record is per pack: another starter pack is not yet received.
  EXPECT_FALSE(PurchaseManager::IsPackPurchased(Pack::StarterPack1));
  PurchaseManager::BuyPack(Pack::StarterPack1);
  EXPECT_EQ(PlayerData::Coins(), coins + 15000);
  // Both bits are set, 65536 + 131072 = 196608: the second pack is added to the record and does
  // not replace the first.
  EXPECT_EQ(static_cast<int32_t>(PrefsSerializer::Load("PurchasedPacks", Pack::Undefined)), 65536 + 131072);
  EXPECT_FALSE(PurchaseManager::IsPackPurchased(Pack::Coins1));
}

TEST_F(PurchaseTest, RecordedStarterPacksAddUp) {
  PurchaseManager::SavePackPurchaseResult(Pack::StarterPack1);
  // A coin pack between two starter packs must leave the record as it is, so the sum below has no
  // part for it.
  PurchaseManager::SavePackPurchaseResult(Pack::Coins3);
  PurchaseManager::SavePackPurchaseResult(Pack::StarterPack3);
  EXPECT_EQ(static_cast<int32_t>(PrefsSerializer::Load("PurchasedPacks", Pack::Undefined)), 65536 + 262144);
}

TEST_F(PurchaseTest, ATakeFromInsideAGrantHandlerPaysNothingMore) {
  testing_support::LogCapture logs;
  // A coin pack can be taken again and again, so without the refusal of a nested purchase this
  // handler would call itself without end.
  auto s = PurchaseManager::PurchaseComplete.Add([](Pack) { PurchaseManager::BuyPack(Pack::Coins1); });
  PurchaseManager::BuyPack(Pack::Coins1);
  PurchaseManager::PurchaseComplete.Remove(s);
  EXPECT_EQ(PlayerData::Coins(), 1000 + 5000);
  EXPECT_EQ(raised, Strings{"Coins1"});
  EXPECT_EQ(logs.Count("grant is under way"), 1);
}

TEST_F(PurchaseTest, TheStarterPackOnOfferIsOneWhoseCharacterIsLocked) {
  struct Case {
    std::vector<CharacterType> held;
    std::vector<Pack> possible;
    bool offerAvailable;
  };
  // Each starter pack drops out once its character is held: Clown for the first, Colors for the
  // second, GasMask for the third. With all three held the current pack falls back to
  // StarterPack1, but the offer is no longer available.
  const Case cases[] = {
      {{}, {Pack::StarterPack1, Pack::StarterPack2, Pack::StarterPack3}, true},
      {{CharacterType::Clown, CharacterType::Colors}, {Pack::StarterPack3}, true},
      {{CharacterType::GasMask}, {Pack::StarterPack1, Pack::StarterPack2}, true},
      {{CharacterType::Clown, CharacterType::Colors, CharacterType::GasMask}, {Pack::StarterPack1}, false},
  };
  auto saved = PurchaseManager::RandomIndex;
  for (const Case& c : cases) {
    available.clear();
    for (CharacterType t : c.held) available[t] = true;
    // Goes through every index the draw can return, so each candidate is seen to come up and not
    // just the first.
    for (size_t draw = 0; draw < c.possible.size(); ++draw) {
      int bound = 0;
      PurchaseManager::RandomIndex = [&](int count) {
        bound = count;
        return static_cast<int>(draw);
      };
      // Init chooses the starter pack anew on each call, so the random source and the held
      // characters must be set before it.
      PurchaseManager::Instance().Init();
      EXPECT_EQ(PurchaseManager::CurrentStarterPack, c.possible[draw]);
      if (c.offerAvailable) {
        EXPECT_EQ(bound, static_cast<int>(c.possible.size())) << "every candidate can be drawn";
      }
    }
    EXPECT_EQ(PurchaseManager::IsStarterPackAvailable(), c.offerAvailable);
  }
  // The replacement refers to locals of the loop, so the saved function goes back before another
  // test can call it.
  PurchaseManager::RandomIndex = saved;
}

TEST_F(PurchaseTest, PricesComeFromTheLocalListOnceLoaded) {
  testing_support::LogCapture logs;
  EXPECT_EQ(PurchaseManager::GetPackPrice(Pack::Coins1), "0.0$");
  EXPECT_EQ(logs.Count("PurchaseManager: not initialized!"), 1);
  // A character without a pack gives a price without the dollar sign and logs nothing, unlike a
  // pack asked for before the list is loaded.
  EXPECT_EQ(PurchaseManager::GetPackPrice(CharacterType::Witch), "0.0");
  EXPECT_EQ(logs.Count("PurchaseManager:"), 1) << "no look-up for a character no pack sells";

  PurchaseManager::Instance().Init();
  for (const auto& [pack, id] : PurchaseManager::ProductIds())
    EXPECT_FALSE(PurchaseManager::GetPackPrice(pack).empty()) << id << " has a shipped price";
  EXPECT_EQ(PurchaseManager::GetPackPrice(CharacterType::GasMask),
            PurchaseManager::GetPackPrice(Pack::GasMask));
  // Still the one line from before Init, so none of the look-ups since then found a price missing.
  EXPECT_EQ(logs.Count("PurchaseManager:"), 1);
}

TEST_F(PurchaseTest, AMissingOrForeignPriceListIsLogged) {
  testing_support::LogCapture logs;
  EXPECT_FALSE(PurchaseManager::LoadPriceList("Shop/NoSuchList"));
  // A failed load leaves the list unloaded, so the placeholder price comes back. After a load that
  // succeeds, a product without a price gives an empty text and its own log line.
  EXPECT_EQ(PurchaseManager::GetPackPrice(Pack::Coins1), "0.0$");
  // An object without prices loads, and each product is then missing.
  EXPECT_TRUE(PurchaseManager::LoadPriceList("Cinema/CinemaStorage"));
  EXPECT_EQ(PurchaseManager::GetPackPrice(Pack::Coins1), "");
  EXPECT_EQ(logs.Count("PurchaseManager: Item is missing."), 1);
  EXPECT_EQ(logs.Count("no price list"), 1);
}

TEST_F(PurchaseTest, ProductIdsMapBackToTheirPacks) {
  EXPECT_EQ(PurchaseManager::ProductIds().size(), 19u);
  // Going there and back also catches an id used twice, since one of its two packs would then come
  // back as the other.
  for (const auto& [pack, id] : PurchaseManager::ProductIds())
    EXPECT_EQ(PurchaseManager::GetPackById(id), pack);
  testing_support::LogCapture logs;
  // An unknown id gives Pack::Undefined and a log line; the capital letter is enough to make it
  // unknown.
  EXPECT_EQ(PurchaseManager::GetPackById("Coins_pack_1"), Pack::Undefined);
  EXPECT_EQ(logs.Count("PurchaseManager: Pack Coins_pack_1 is missing"), 1);
}

// The special offer's popup side, driven without the popup.
TEST_F(PurchaseTest, TheSpecialOfferPaysOncePerOpeningAndClosesOnlyAnOpenPopup) {
  bool open = true;
  int closes = 0;
  // The booster comes through this object: the SpecialOffer row of the table takes the same pack
  // without it and records no AddSpecialOffer. It has to exist before the purchase to take part.
  OfferPopupGrant offer([&] { return open; }, [&] { ++closes; });
  offer.Opened();
  EXPECT_TRUE(offer.Claim());
  EXPECT_FALSE(offer.Claim()) << "a second tap during the closing message";
  EXPECT_EQ(calls, Strings{"AddSpecialOffer"});
  EXPECT_EQ(closes, 1);

  // Taken elsewhere (a shop entry) while the popup is closed: the booster still comes,
  // the closed popup is left alone.
  open = false;
  calls.clear();
  PurchaseManager::BuyPack(Pack::SpecialOffer);
  EXPECT_EQ(calls, Strings{"AddSpecialOffer"});
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(offer.Claim()) << "a closed popup takes nothing";

  open = true;
  // Opening the popup again is what allows the next claim, as the earlier one has used up its
  // turn.
  offer.Opened();
  EXPECT_TRUE(offer.Claim());
  EXPECT_EQ(closes, 2);
  // Two accepted claims and the one purchase made directly; the refused claims never reach the
  // shop.
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                       "purchase_completed(packname=special_offer)"),
            3);
}

}  // namespace
}  // namespace shop_test
