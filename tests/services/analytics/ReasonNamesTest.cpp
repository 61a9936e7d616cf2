/*
 * Pins the text sent for the values of five analytics enums, so that reordering or renaming one
 * fails here. A single template walks an expected list for each enum, taking the position in the
 * list as the numeric value, then tries one value beyond each end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/ChestOpenReason.h"
#include "services/analytics/CoinsReceiveReason.h"
#include "services/analytics/CoinsSpendReason.h"
#include "services/analytics/UnlockType.h"
#include "services/analytics/VideoReason.h"

namespace {

// The names, in code order, exactly as the analytics side stores them.
template <typename E, typename F>
void ExpectNames(F name, const std::vector<std::string>& expected) {
  // Casting the index ties name to number: in the spend list, value 1 must give "BuyCharacter".
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(name(static_cast<E>(i)), expected[i]) << i;
  // Unknown values come back as their decimal number, so with four spend names value 4 gives "4".
  // A fifth named value would fail here until the list grows too.
  EXPECT_EQ(name(static_cast<E>(expected.size())), std::to_string(expected.size())) << "past the end";
  EXPECT_EQ(name(static_cast<E>(-1)), "-1");
}

TEST(ReasonNames, EveryValueIsSentByItsName) {
  ExpectNames<VideoReason>(VideoReasonName,
                           {"OfflineExtraReward", "LevelRestart", "ExtraChest", "ExtraCoins", "LevelUnlock",
                            "CoinsReward", "DailyDoubleReward", "NextDayReward", "GamePlusRevival",
                            "RestoreLives", "CharacterUnlock", "CharacterChest"});
  ExpectNames<CoinsReceiveReason>(CoinsReceiveReasonName,
                                  {"DailyReward", "OfflineReward", "QuestReward", "Sharing", "CinemaReward",
                                   "ChestReward", "FromLevel", "Purchase", "VideoReward", "SocialNetwork"});
  ExpectNames<CoinsSpendReason>(CoinsSpendReasonName,
                                {"LevelRestart", "BuyCharacter", "BuyLevel", "UpgradeCharacter"});
  ExpectNames<ChestOpenReason>(ChestOpenReasonName, {"Free", "DailyBonus", "Character", "AfterLevel"});
  ExpectNames<UnlockType>(UnlockTypeName, {"ByCoins", "BySubscription", "ByLevelComplete", "ByChest",
                                           "ByDaily", "ByVideo", "ByPurchase", "BySocialNetwork"});
  // The lists never mention an enumerator, so these two tie the last ones to their numbers: twelve
  // names run from 0 to 11.
  EXPECT_EQ(static_cast<int>(VideoReason::CharacterChest), 11);
  EXPECT_EQ(static_cast<int>(CoinsReceiveReason::SocialNetwork), 9);
}

}  // namespace
