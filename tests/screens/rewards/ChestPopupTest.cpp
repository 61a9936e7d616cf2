// The chest popup on its real template: where the reel stops and what is granted, each
// reward kind paid once, the doubled daily chest, the two videos and the faults that
// would lose or double a reward (a double tap, a close mid-sequence, storages too small
// or empty).
#include <cmath>

#include "ChestFixture.h"
#include "core/PrefsSerializer.h"
#include "meta/MetaHooks.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/FreeChestController.h"
#include "ui/views/BasePopup.h"

using chest_test::ChestTest;
using Tarnwick::UI::BasePopup;

namespace {

constexpr float kOpenAndSpin = 0.8f + ChestPopup::kSpinTime;

// The spin lands the same way whether frames are short or long (the one-cell-per-frame
// recycling falls behind at low frame rates).
struct LandingCase {
  const char* name;
  float timeScale;
};
void PrintTo(const LandingCase& c, std::ostream* os) {
  *os << c.name;
}

class ChestLandingTest : public ChestTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(ChestLandingTest, TheGrantedRewardIsTheCellStandingAtTheMark) {
  Load(chest_test::CountedCoins(15));
  engine::Time::SetTimeScale(GetParam().timeScale);
  const int before = PlayerData::Coins();
  Open();
  Seconds(kOpenAndSpin / GetParam().timeScale);
  ASSERT_FALSE(popup->IsSpinning());
  BonusListElement* reward = popup->Reward();
  ASSERT_NE(reward, nullptr);
  EXPECT_NEAR(popup->ReelX(reward), popup->RewardMarkX(), 0.01f);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0], reward->GetChestBonusInfo().CoinsCount);
  EXPECT_EQ(PlayerData::Coins(), before + flights[0]);
  EXPECT_EQ(analytics->Count("chest_reward_claimed", ""), 1);
  // No two cells on the reel come from one slot.
  std::vector<int> used(popup->Randomizer()->UsedIndexes().begin(), popup->Randomizer()->UsedIndexes().end());
  std::sort(used.begin(), used.end());
  EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end());
  EXPECT_EQ(used.size(), popup->Cells().size());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChestLandingTest,
                         ::testing::Values(LandingCase{"60fps", 1}, LandingCase{"6fps", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// One entry of each kind: what it pays, once, and what it reports.
struct GrantCase {
  const char* name;
  ChestBonusInfo entry;
  bool characterHeld;
  int coins;           // balance change
  bool unlocks;        // the character becomes available
  int boosterRecords;  // coin boosters held afterwards
};
void PrintTo(const GrantCase& c, std::ostream* os) {
  *os << c.name;
}

class ChestGrantTest : public ChestTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(ChestGrantTest, EachKindIsGrantedExactlyOnce) {
  const GrantCase& c = GetParam();
  CharactersManager::SetCharacterAvailable(CharacterType::Viking, c.characterHeld);
  BoostersManager::ClearData();
  Load({c.entry});
  const int before = PlayerData::Coins();
  Open();
  Seconds(kOpenAndSpin + 5);  // the duplicate's animation and the flight included
  EXPECT_EQ(PlayerData::Coins() - before, c.coins);
  EXPECT_EQ(CharactersManager::IsCharacterAvailable(CharacterType::Viking), c.unlocks || c.characterHeld);
  EXPECT_EQ(static_cast<int>(BoostersManager::Data.Count()), c.boosterRecords);
  EXPECT_EQ(analytics->Count("chest_reward_claimed", ""), 1);
  EXPECT_EQ(analytics->Count("character_unlocked", ""), c.unlocks ? 1 : 0);
  // The buttons of the kind: coins may be doubled, anything else spun again.
  const bool coinsShown = c.entry.Type == BonusType::Coins;
  EXPECT_EQ(Shown(popup->_doubleClaimButton.Get()), coinsShown);
  EXPECT_EQ(Shown(popup->_rotateButton.Get()), !coinsShown);
  EXPECT_TRUE(Shown(popup->CloseButton.Get()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChestGrantTest,
    ::testing::Values(
        GrantCase{"Coins", chest_test::Coins(250), false, 250, false, 0},
        GrantCase{"NewCharacter", chest_test::Character(CharacterType::Viking, 300), false, 0, true, 0},
        GrantCase{"HeldCharacter", chest_test::Character(CharacterType::Viking, 300), true, 300, false, 0},
        GrantCase{"Booster", chest_test::Booster(15), false, 0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestTest, ADoubledChestSpinsTwiceAndShowsItsButtonsOnlyAfterTheSecond) {
  Load(chest_test::CountedCoins(15));
  // As the daily bonus asks for it, through the layers' hook.
  MetaHooks::Get().OpenDoubleChestPopup();
  Seconds(kOpenAndSpin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_FALSE(Shown(popup->CloseButton.Get()));
  // The back key cannot close it while the second draw is owed.
  popup->CloseButton->Click.Raise();
  Seconds(1.5f);
  EXPECT_TRUE(BasePopup::IsOpen<ChestPopup>());
  // The coin flight (3 s), then 1 s, then the second spin.
  Seconds(2.5f + ChestPopup::kSecondSpinDelay + ChestPopup::kSpinTime);
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[1], popup->Reward()->GetChestBonusInfo().CoinsCount);
  EXPECT_FALSE(Shown(popup->_doubleClaimButton.Get()));
  Seconds(3.1f);
  EXPECT_TRUE(Shown(popup->_doubleClaimButton.Get()));
  EXPECT_EQ(analytics->Count("chest_reward_claimed", ""), 2);
}

// A close that the player cannot make but the stack can (everything closed at once):
// whenever it comes, a doubled chest still pays exactly two draws, and nothing that was
// waiting runs on the closed popup.
struct CloseCase {
  const char* name;
  float after;  // seconds after the opening
};
void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.name;
}
class ChestCloseTest : public ChestTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ChestCloseTest, AForcedCloseStillPaysBothDrawsOnce) {
  Load(chest_test::CountedCoins(15));
  const int before = PlayerData::Coins();
  Open(Tarnwick::UI::MakeViewParam(ChestPopup::DoubleReward, true));
  Seconds(GetParam().after);
  BasePopup::CloseAll(nullptr);
  Seconds(12);
  EXPECT_FALSE(BasePopup::IsOpen<ChestPopup>());
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(PlayerData::Coins(), before + Sum(flights));
  EXPECT_EQ(analytics->Count("chest_reward_claimed", ""), 2);
  EXPECT_TRUE(popup->Cells().empty());
  EXPECT_FALSE(Tarnwick::UI::BackManager::IsLocked);
}

INSTANTIATE_TEST_SUITE_P(Moments, ChestCloseTest,
                         ::testing::Values(CloseCase{"DuringTheFirstSpin", 2.0f},
                                           CloseCase{"DuringTheCoinFlight", kOpenAndSpin + 1},
                                           CloseCase{"BeforeTheSecondSpin", kOpenAndSpin + 3.5f},
                                           CloseCase{"DuringTheSecondSpin", kOpenAndSpin + 5.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestTest, ADuplicateCutShortByACloseStillPaysItsCoinsOnce) {
  CharactersManager::SetCharacterAvailable(CharacterType::Viking, true);
  Load({chest_test::Character(CharacterType::Viking, 300)});
  const int before = PlayerData::Coins();
  Open();
  Seconds(kOpenAndSpin + 0.1f);  // the duplicate's animation has just begun
  BasePopup::CloseAll(nullptr);
  Seconds(6);
  EXPECT_EQ(flights, std::vector<int>{300});
  EXPECT_EQ(PlayerData::Coins(), before + 300);
}

TEST_F(ChestTest, ADoubleTapOnTheDoubleClaimAsksOneVideoAndPaysOnce) {
  Load({chest_test::Coins(120)});
  Open();
  Seconds(kOpenAndSpin + 3.2f);
  ASSERT_TRUE(Shown(popup->_doubleClaimButton.Get()));
  popup->_doubleClaimButton->Click.Raise();
  popup->_doubleClaimButton->Click.Raise();
  EXPECT_EQ(videosAsked, 1);
  AnswerVideos(true);
  Seconds(3.2f);
  EXPECT_EQ(flights, (std::vector<int>{120, 120}));
  EXPECT_EQ(analytics->Count("video_watched", ""), 1);
  // Once paid twice it offers a spin, not a third payout.
  EXPECT_FALSE(Shown(popup->_doubleClaimButton.Get()));
  EXPECT_TRUE(Shown(popup->_rotateButton.Get()));
}

TEST_F(ChestTest, ASpinAgainNeedsAWatchedVideoAndADoubleTapSpinsOnce) {
  Load({chest_test::Booster(15)});
  BoostersManager::ClearData();
  Open();
  Seconds(kOpenAndSpin + 0.2f);
  ASSERT_TRUE(Shown(popup->_rotateButton.Get()));
  popup->_rotateButton->Click.Raise();
  AnswerVideos(false);  // skipped: nothing changes
  EXPECT_FALSE(popup->IsSpinning());
  EXPECT_TRUE(Shown(popup->_rotateButton.Get()));
  popup->_rotateButton->Click.Raise();
  popup->_rotateButton->Click.Raise();
  EXPECT_EQ(videosAsked, 2);
  AnswerVideos(true);
  EXPECT_TRUE(popup->IsSpinning());
  EXPECT_FALSE(Shown(popup->CloseButton.Get()));
  Seconds(ChestPopup::kSpinTime + 0.2f);
  EXPECT_EQ(analytics->Count("chest_reward_claimed", ""), 2);
  EXPECT_TRUE(Shown(popup->_rotateButton.Get()));
}

TEST_F(ChestTest, AStorageTooSmallForTheReelStillFillsItAndPaysOnce) {
  // Two slots, one of them drawable, for a reel of ten cells.
  Load({chest_test::Coins(40, 0), chest_test::Coins(80, 0)});
  Open();
  Seconds(kOpenAndSpin);
  EXPECT_EQ(popup->Cells().size(), static_cast<size_t>(popup->_size.x / ChestPopup::ElementSize) + 3);
  EXPECT_EQ(flights, std::vector<int>{40});
}

TEST_F(ChestTest, AnEmptyStorageStillPaysTheFallbackOnce) {
  Load({});
  const int before = PlayerData::Coins();
  Open();
  Seconds(kOpenAndSpin + 3.2f);
  EXPECT_EQ(flights, std::vector<int>{100});
  EXPECT_EQ(PlayerData::Coins(), before + 100);
}

TEST_F(ChestTest, TheFreeChestClaimOpensThePopupThroughTheLayerHook) {
  Load(chest_test::CountedCoins(15));
  PrefsSerializer::Save(FreeChestController::KeyTimerEndTime, Tarnwick::DateTime::MinValue());
  FreeChestController::Initialize();
  ASSERT_TRUE(FreeChestController::IsCanClaim());
  EXPECT_TRUE(FreeChestController::OnClickClaimButton());
  Seconds(kOpenAndSpin);
  EXPECT_TRUE(BasePopup::IsOpen<ChestPopup>());
  EXPECT_EQ(flights.size(), 1u);
  EXPECT_EQ(analytics->Count("chest_opened", ""), 1);
  // A second tap before the wait ends opens nothing.
  EXPECT_FALSE(FreeChestController::OnClickClaimButton());
  FreeChestController::Shutdown();
}

}  // namespace
