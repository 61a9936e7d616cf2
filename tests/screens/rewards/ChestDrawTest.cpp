// The chest's weighted draw on its own: slots per weight, the last slot never drawn, no
// slot twice on the reel, the weights seen over many seeded draws, the small and empty
// storages that must not hang or fail, and the storage asset's reading.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ChestFixture.h"
#include "screens/rewards/ChestRandomizer.h"

using chest_test::Coins;

namespace {

// Counts how many slots each entry received. It tells entries apart by CoinsCount, which must
// start at 1 as Weights makes it: a count of 0 would wrap round to a huge index.
std::vector<int> SlotsPerEntry(const std::vector<ChestBonusInfo>& storage) {
  std::vector<int> counts;
  for (const ChestBonusInfo& slot : ChestRandomizer::BuildSlots(storage)) {
    const size_t i = static_cast<size_t>(slot.CoinsCount - 1);
    if (counts.size() <= i) counts.resize(i + 1);
    ++counts[i];
  }
  return counts;
}

// Numbers the entries through their coins: {70, 20, 10} becomes entries of 1, 2 and 3 coins with
// those weights.
std::vector<ChestBonusInfo> Weights(std::vector<int> weights) {
  std::vector<ChestBonusInfo> s;
  for (size_t i = 0; i < weights.size(); ++i) s.push_back(Coins(static_cast<int>(i) + 1, weights[i]));
  return s;
}

// An entry gets its percentage of the total weight plus one slot. A weight of 20 out of 100 gives
// 20 + 1 = 21, and {1, 0} gives 101 and 1. When all weights are zero each entry still keeps its
// single slot, and no entries give no slots.
TEST(ChestDraw, EachEntryTakesItsShareOfAHundredSlotsPlusOne) {
  EXPECT_EQ(SlotsPerEntry(Weights({70, 20, 10})), (std::vector<int>{71, 21, 11}));
  EXPECT_EQ(SlotsPerEntry(Weights({1, 0})), (std::vector<int>{101, 1}));
  EXPECT_EQ(SlotsPerEntry(Weights({0, 0, 0})), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(ChestRandomizer::BuildSlots({}).empty());
}

// The weights give 101 + 1 = 102 slots, indexes 0 to 101. Index 101 is the only slot of the second
// entry, so each draw must stay below it and win 1 coin.
TEST(ChestDraw, TheLastSlotIsNeverDrawnSoALastSingleSlotEntryNeverWins) {
  ChestRandomizer r(Weights({1, 0}), 3);
  for (int i = 0; i < 5000; ++i) {
    const int index = r.Draw();
    ASSERT_LT(index, 101);
    EXPECT_EQ(r.Entry(index).CoinsCount, 1);
    // Frees the drawn slot, so that every draw chooses from the full set again.
    r.Clear();
  }
}

TEST(ChestDraw, SeededDrawsFollowTheWeights) {
  ChestRandomizer r(Weights({70, 20, 10}), 12345);
  std::map<int, int> wins;
  constexpr int kDraws = 30000;
  // With 30000 draws the standard deviation of the largest share, 71 / 102, is about 0.0027, so
  // the tolerance of 0.015 is more than five times that. The fixed seed makes the result
  // repeatable.
  for (int i = 0; i < kDraws; ++i) {
    ++wins[r.Entry(r.Draw()).CoinsCount];
    r.Clear();
  }
  // 71, 21 and 10 drawable slots of 102.
  EXPECT_NEAR(wins[1] / double(kDraws), 71 / 102.0, 0.015);
  EXPECT_NEAR(wins[2] / double(kDraws), 21 / 102.0, 0.015);
  EXPECT_NEAR(wins[3] / double(kDraws), 10 / 102.0, 0.015);
  // The same seed draws the same reel.
  ChestRandomizer a(Weights({70, 20, 10}), 99), b(Weights({70, 20, 10}), 99);
  // Nothing is cleared between these draws, so the two reels must also agree while their used
  // slots pile up.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Draw(), b.Draw());
}

TEST(ChestDraw, NoSlotIsOnTheReelTwiceAndALeavingCellFreesItsSlot) {
  ChestRandomizer r(Weights({1, 1, 1, 1, 1, 1}), 5);  // 6 entries of 17 slots
  // The first spin draws ten slots and each later one refills a single place: 10 + 199 = 209 draws
  // from 102 slots, so slots have to come back into use after they leave.
  for (int spin = 0; spin < 200; ++spin) {
    while (r.UsedIndexes().size() < 10) r.Draw();
    std::set<int> distinct(r.UsedIndexes().begin(), r.UsedIndexes().end());
    ASSERT_EQ(distinct.size(), 10u);
    r.ReleaseOldest();
  }
  r.Clear();
  r.ReleaseOldest();  // nothing on the reel: nothing happens
  EXPECT_TRUE(r.UsedIndexes().empty());
}

TEST(ChestDraw, AStorageTooSmallForTheReelSharesSlotsRatherThanWaitForOne) {
  ChestRandomizer r(Weights({0, 0, 0}), 1);  // 3 slots, 2 drawable, for 10 cells
  // Two draws use up the free slots. The other eight must still return a valid index instead of
  // searching forever.
  for (int i = 0; i < 10; ++i) {
    const int index = r.Draw();
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 2);
  }
  // The free slots go first.
  EXPECT_NE(r.UsedIndexes()[0], r.UsedIndexes()[1]);
  ChestRandomizer one(Weights({0}), 1);
  // With a single slot, leaving out the last one would leave nothing to draw, so slot 0 is given
  // all the same.
  EXPECT_EQ(one.Draw(), 0);
  ChestRandomizer none({}, 1);
  // An empty storage answers -1, which is no index for Entry; a caller has to test for it first.
  EXPECT_EQ(none.Draw(), -1);
}

TEST(ChestStorage, TheAssetReadsOnlyRewardsTheReelCanShow) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The accepted text also shows that DropChance may be left out. Each refused text has one fault:
  // a chest as reward, a negative chance, an empty list, an unknown character, or no JSON at all.
  for (const Case c : {
           Case{R"({"Storage": [{"Type": "Coins", "CoinsCount": 50, "SpriteName": "Small", "DropChance": 3},
                                {"Type": "Character", "CharacterType": "Viking", "CoinsCount": 300},
                                {"Type": "Booster", "BoosterType": "CoinsX2", "BoosterDuration": 15}]})",
                true},
           Case{R"({"Storage": [{"Type": "Chest"}]})", false},
           Case{R"({"Storage": [{"Type": "Coins", "DropChance": -1}]})", false},
           Case{R"({"Storage": []})", false},
           Case{R"({"Storage": [{"Type": "Character", "CharacterType": "Nobody"}]})", false},
           Case{"not json", false},
       }) {
    ChestRewardStorage s;
    std::string error;
    EXPECT_EQ(ChestRewardStorage::Parse(c.text, s, error), c.ok) << c.text << " " << error;
    if (c.ok) {
      // Stops the test before the indexing below could run past a shorter list.
      ASSERT_EQ(s.Storage.size(), 3u);
      EXPECT_EQ(s.Storage[0].DropChance, 3);
      EXPECT_EQ(s.Storage[1].CharacterType, CharacterType::Viking);
      EXPECT_EQ(s.Storage[2].BoosterDuration, 15);
    }
  }
}

// The drawable count must be above the ten cells, so a free slot remains even with the reel full.
TEST(ChestStorage, TheShippedAssetFillsTheReelWithoutSharingSlots) {
  std::ifstream file(std::string(RR_ASSETS_DIR) + "/ChestBonus/ChestRewardStorage.json");
  std::stringstream text;
  text << file.rdbuf();
  ChestRewardStorage s;
  std::string error;
  ASSERT_TRUE(ChestRewardStorage::Parse(text.str(), s, error)) << error;
  // The reel holds 35 / 5 + 3 cells; one slot more is never drawn.
  EXPECT_GT(ChestRandomizer(s.Storage, 1).DrawableCount(), 10);
}

}  // namespace
