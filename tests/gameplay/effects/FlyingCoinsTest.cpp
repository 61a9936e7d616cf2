// The coin flight: seven pooled coins reach the counter and go back to the pool at 3 s,
// and the reward is counted into the balance from 1.6 s to 2.6 s without losing coins
// that change hands meanwhile.
#include <cmath>

#include "EffectsFixture.h"
#include "core/FxManager.h"
#include "core/PlayerData.h"
#include "core/PoolableFx.h"
#include "gameplay/effects/FlyingCoinsFx.h"

namespace effects_test {
namespace {

using engine::Vector3;

class CoinsTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    FxManager::Init();
    PlayerData::SetCoins(1000);
  }
};

TEST_F(CoinsTest, CoinsFlyToTheCounterAndTheRewardCountsUpBetweenOnePointSixAndTwoPointSix) {
  int completed = 0;
  const Vector3 end(5, 8, 0);
  FlyingCoinsFx::Play(
      {0, 0, 0}, end, 16, [&] { ++completed; }, 100);
  EXPECT_EQ(FxManager::UsedCount(), FlyingCoinsFx::kCoins);
  Run(1.55f);
  EXPECT_EQ(PlayerData::Coins(), 1000);
  Run(0.55f);  // 2.1 s: every coin has arrived, the count is under way
  EXPECT_GT(PlayerData::Coins(), 1000);
  EXPECT_LT(PlayerData::Coins(), 1100);
  int arrived = 0;
  for (PoolableFx* fx : engine::FindObjectsOfType<PoolableFx>())
    if (fx->InUse() && std::abs(fx->transform()->position().x - end.x) < 1e-3f &&
        std::abs(fx->transform()->position().y - end.y) < 1e-3f)
      ++arrived;
  EXPECT_EQ(arrived, FlyingCoinsFx::kCoins);
  Run(0.6f);
  EXPECT_EQ(PlayerData::Coins(), 1100);
  EXPECT_EQ(completed, 0);
  Run(0.45f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(FxManager::UsedCount(), 0);
}

TEST_F(CoinsTest, OverlappingRewardsAndSpendingDuringTheFlightAreAllKept) {
  FlyingCoinsFx::Play({0, 0, 0}, {1, 1, 0}, 16, nullptr, 50);
  Run(0.5f);
  FlyingCoinsFx::Play({0, 0, 0}, {1, 1, 0}, 16, nullptr, 50);
  Run(1.6f);  // mid count of the first
  PlayerData::SetCoins(PlayerData::Coins() - 30);
  Run(2.0f);
  EXPECT_EQ(PlayerData::Coins(), 1070);
}

TEST_F(CoinsTest, ANonPositiveRewardOnlyPlaysTheVisualAndStillCompletesAtThreeSeconds) {
  int completed = 0;
  FlyingCoinsFx::Play(
      {0, 0, 0}, {1, 1, 0}, 16, [&] { ++completed; }, 0);
  Run(2.9f);
  EXPECT_EQ(completed, 0);
  Run(0.15f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(PlayerData::Coins(), 1000);
}

}  // namespace
}  // namespace effects_test
