// The follow rewards: every third eligible main-page opening asks for the popup once
// level 6 is unlocked; YouTube comes first; joining opens the service's link and makes the
// reward claimable; the first claim gives 1500 coins and Blonde, the second 1500 coins
// and a Blonde level; a claimed service is never offered again; a second tap or back
// during the close pays nothing more.
#include "ShopFixture.h"
#include "gameplay/progress/LevelsController.h"
#include "meta/characters/CharacterStorage.h"
#include "meta/characters/CharactersManager.h"
#include "screens/shop/InstagramPopup.h"

namespace shop_test {
namespace {

class InstagramPopupTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    engine::PlayerPrefs::DeleteKey(InstagramPopup::InstagramClaimedKey);
    engine::PlayerPrefs::DeleteKey(InstagramPopup::YouTubeClaimedKey);
    InstagramPopup::ResetForTests();
    LevelsController::Initialize();
    CharactersManager::Init();
    ASSERT_TRUE(CharactersManager::IsInitialized());
  }
  void TearDown() override {
    ShopTest::TearDown();
    InstagramPopup::ResetForTests();
    CharactersManager::ResetForTests();
  }
  InstagramPopup* OpenAndJoin() {
    auto* p = OpenPopup<InstagramPopup>();
    if (!p) return nullptr;
    p->OnJoinClick();
    Seconds(0.5f);
    EXPECT_TRUE(p->ClaimActive());
    return p;
  }
};

TEST_F(InstagramPopupTest, BothFollowsPayOnceEachAndAreNeverOfferedAgain) {
  const int blondeLevel = CharactersManager::GetLevel(CharacterType::Blonde);
  ASSERT_FALSE(CharactersManager::IsCharacterAvailable(CharacterType::Blonde));
  int coins = PlayerData::Coins();

  // First: YouTube, joined, then claimed by the back key (no flight).
  InstagramPopup* p = OpenAndJoin();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CurrentWindowType(), InstagramPopup::WindowType::YouTube);
  EXPECT_EQ(links, std::vector<std::string>{InstagramPopup::YouTubeURL});
  PressBack();
  PressBack();
  p->OnClaimClick(true);
  Seconds(0.8f);
  EXPECT_EQ(PlayerData::Coins(), coins + InstagramPopup::CoinsReward);
  EXPECT_TRUE(flights.empty());
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Blonde));
  EXPECT_EQ(CharactersManager::GetLevel(CharacterType::Blonde), blondeLevel);
  EXPECT_NE(p->State, ViewState::Open);
  EXPECT_FALSE(InstagramPopup::CanShowYouTube());

  // Second: the photo page, claimed by its button (the flight pays).
  coins = PlayerData::Coins();
  p = OpenAndJoin();
  EXPECT_EQ(p->CurrentWindowType(), InstagramPopup::WindowType::Instagram);
  p->_claimButton->Click();
  p->_claimButton->Click();
  Seconds(0.8f);
  EXPECT_EQ(flights, std::vector<int>{InstagramPopup::CoinsReward});
  EXPECT_EQ(PlayerData::Coins(), coins + InstagramPopup::CoinsReward);
  EXPECT_EQ(CharactersManager::GetLevel(CharacterType::Blonde), blondeLevel + 1);
  EXPECT_FALSE(InstagramPopup::CanShowInstagram());

  // A new run: both stay claimed.
  InstagramPopup::ResetForTests();
  EXPECT_FALSE(InstagramPopup::CanShowInstagram());
  EXPECT_FALSE(InstagramPopup::CanShowYouTube());
  EXPECT_TRUE(InstagramPopup::IsAnySubscribed());
}

TEST_F(InstagramPopupTest, ClosingBeforeJoiningGivesNothingAndTheServiceWaitsForTheNextRun) {
  const int coins = PlayerData::Coins();
  auto* p = OpenPopup<InstagramPopup>();
  ASSERT_NE(p, nullptr);
  p->OnClaimClick(true);  // not claimable before the join
  PressBack();
  Seconds(0.8f);
  EXPECT_NE(p->State, ViewState::Open);
  EXPECT_EQ(PlayerData::Coins(), coins);
  EXPECT_FALSE(CharactersManager::IsCharacterAvailable(CharacterType::Blonde));
  EXPECT_FALSE(InstagramPopup::CanShowYouTube()) << "offered once a run";
  EXPECT_TRUE(InstagramPopup::CanShowInstagram());
}

TEST_F(InstagramPopupTest, EveryThirdEligibleMainPageOpeningAsksForThePopup) {
  Load<InstagramPopup>();
  ShopSeams::Get().IsMainPageOpen = [] { return false; };
  for (int i = 0; i < 3; ++i) InstagramPopup::OnMainPageOpened();
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty()) << "level 6 is still locked: nothing counts";
  for (int level = 1; level <= 6; ++level) LevelsController::UnlockLevel(level);
  ASSERT_GE(LevelsController::GetLastUnlockLevel(), 6);
  InstagramPopup::OnMainPageOpened();
  InstagramPopup::OnMainPageOpened();
  EXPECT_TRUE(PushWindowsManager::WaitingPopups.empty());
  InstagramPopup::OnMainPageOpened();
  ASSERT_EQ(PushWindowsManager::WaitingPopups.size(), 1u);
  EXPECT_EQ(PushWindowsManager::WaitingPopups.front(), PushWindowsManager::PopupType::Instagram);
}

}  // namespace
}  // namespace shop_test
