// The catalogue the game ships: complete, and every way to a character is there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "meta/characters/CharacterStorage.h"
#include "support/TestSupport.h"

namespace characters_test {
namespace {

// The log capture is in place before the catalogue is first asked for, so errors logged while it
// is obtained are counted.
TEST(ShippedCatalogue, HoldsEveryCharacterOnceWithEveryWayToUnlockOne) {
  testing_support::HeadlessApp app;
  testing_support::LogCapture logs;
  CharacterStorage::SetInstance(nullptr);
  // The platform answer is pinned for the run, so the checks do not depend on the device. Passing
  // nullopt at the end lifts the override for later tests.
  CharacterConfig::SetIPhoneForTests(false);
  const CharacterStorage& s = CharacterStorage::Instance();
  EXPECT_EQ(logs.Errors(), 0);
  ASSERT_EQ(s.Storage.size(), 26u);
  EXPECT_EQ(s.DefaultColor.size(), 7u);

  std::map<UnlockCharacterType, int> kinds;
  std::set<int> rewardLevels;
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    const auto type = static_cast<CharacterType>(i);
    const CharacterConfig* c = s.GetData(type);
    // This has to be an ASSERT: the lines below dereference the pointer.
    ASSERT_NE(c, nullptr) << CharacterTypeName(type);
    ++kinds[c->_unlockType];
    EXPECT_GE(c->MaxLevel(), 1);
    // Either sort of life will do, but a character with neither could not be played.
    EXPECT_GE(c->CountPermanentLives + c->CountRestoreLives, 1) << CharacterTypeName(type);
    if (c->_unlockType == UnlockCharacterType::LevelCompleteReward) {
      EXPECT_TRUE(c->UnlockLevel >= 1 && c->UnlockLevel <= 10) << CharacterTypeName(type);
      // insert reports false in second when the level is already in the set, so two characters
      // rewarded for the same level fail here.
      EXPECT_TRUE(rewardLevels.insert(c->UnlockLevel).second)
          << "a second reward for level " << c->UnlockLevel;
    }
    // MusicBoy is exempt from the rule that a character of this kind has a coin price above zero.
    if (c->_unlockType == UnlockCharacterType::CanBuyCoinAndPurchase && type != CharacterType::MusicBoy) {
      EXPECT_GT(c->UnlockCost, 0) << CharacterTypeName(type);
    }
    if (c->UnlockType() == UnlockCharacterType::VideoAd) {
      EXPECT_GT(c->AdsToUnlock, 0) << CharacterTypeName(type);
    }
    // The last level's price is never paid.
    EXPECT_EQ(c->UpgradeData.back().Cost, 0) << CharacterTypeName(type);
  }
  // A kind that no character uses is created with a count of 0 by the map's operator[], so it
  // fails the check by name instead of throwing.
  for (auto kind : {UnlockCharacterType::CanBuyCoinAndPurchase, UnlockCharacterType::ChestAndPurchase,
                    UnlockCharacterType::Vip, UnlockCharacterType::LevelCompleteReward,
                    UnlockCharacterType::DailyReward, UnlockCharacterType::VideoAd})
    EXPECT_GE(kinds[kind], 1) << UnlockCharacterTypeName(kind);
  // The characters sold in packs show the purchase button.
  for (CharacterType t :
       {CharacterType::Blonde, CharacterType::Arab, CharacterType::BeardedMan, CharacterType::Student,
        CharacterType::Cyborg, CharacterType::GasMask, CharacterType::Clown, CharacterType::Generals,
        CharacterType::Paleo, CharacterType::Colors}) {
    // The stored field is read here, not UnlockType(), so the check is on what the catalogue
    // itself says.
    const UnlockCharacterType k = s.GetData(t)->_unlockType;
    EXPECT_TRUE(k == UnlockCharacterType::CanBuyCoinAndPurchase || k == UnlockCharacterType::ChestAndPurchase)
        << CharacterTypeName(t);
  }
  CharacterStorage::SetInstance(nullptr);
  CharacterConfig::SetIPhoneForTests(std::nullopt);
}

}  // namespace
}  // namespace characters_test
