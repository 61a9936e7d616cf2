// Coins: credit, the rising label, boosters, and what restarts take back.
#include "CollectiblesFixture.h"
#include "engine/GameObject.h"
#include "gameplay/music/BeatDetector.h"
#include "meta/rewards/BoostersManager.h"

namespace collectibles_test {
namespace {

// Runs the real runner through coins on a flat level and checks what a pick-up changes: the run's
// coin count, the quest counter, the coin's visible parts and its "+N" label. Tests place their
// coins first and then call Load, which starts the objects and initialises the run. The coins
// vector keeps the order of placement, so an index stands for a position on the track.
class CoinTest : public CollectiblesTest {
 protected:
  std::vector<Coin*> coins;

  void PlaceCoins(std::initializer_list<float> xs) {
    for (float x : xs) {
      // At the runner's standing height, so that it touches the coin without having to jump.
      engine::GameObject* g = Place("Prefabs/Coin", {x, kRunnerY, 0});
      ASSERT_TRUE(g);
      coins.push_back(g->GetComponent<Coin>());
    }
  }
  static bool Shown(Coin* c) {
    return c->mesh->enabled() && c->_backgroundSprite->enabled() && c->colliderComp->enabled();
  }
};

TEST_F(CoinTest, ARunnerTakesACoinOnceAndTheLabelRisesThenHides) {
  PlaceCoins({20});
  Load();
  std::vector<int> changes;
  engine::Subscription s = ::TemporarySaver::CoinsChanged.Add([&](int v) { changes.push_back(v); });
  Coin* coin = coins[0];
  EXPECT_FALSE(coin->LabelVisible());
  RunTo(20.5f);
  EXPECT_EQ(Record().Coins(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1}));
  EXPECT_EQ(QuestSteps(QuestType::DailyCoinsCount), 1);
  EXPECT_FALSE(Shown(coin));
  ASSERT_TRUE(coin->LabelVisible());
  EXPECT_EQ(coin->_plusOneText->Value(), "+1");
  const float y0 = coin->_plusOneText->transform()->position().y;
  app.Step(30);
  // Thirty frames are half a second, so a rise of 5 units per second gives 2.5; the tolerance
  // covers about two frames of movement.
  EXPECT_NEAR(coin->_plusOneText->transform()->position().y - y0, 5 * 0.5f, 0.2f);
  app.Step(100);
  EXPECT_FALSE(coin->LabelVisible()) << "hidden after 2 s";
  EXPECT_EQ(Record().Coins(), 1);
  ::TemporarySaver::CoinsChanged.Remove(s);
}

TEST_F(CoinTest, ABoostedCoinCreditsThreeAndACheckpointRestartTakesTheCoinsAheadBack) {
  // Two boosters of different kinds, one limited and one that never ends.
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);
  BoostersManager::Add(BoosterType::Vip, 0, true);
  ASSERT_EQ(BoostersManager::Data.Count(), 2u);
  PlaceCoins({20, 30, 40});
  Load();
  RunTo(41);
  // With both boosters held a coin is worth 3, so three coins give 9.
  EXPECT_EQ(Record().Coins(), 9);
  EXPECT_EQ(coins[2]->_plusOneText->Value(), "+3");
  // The coin exactly at the checkpoint stays counted; only the one at 40 goes back.
  RestartFromCheckpointAt(30);
  // The restart takes back what the coin credited, not one per coin: 9 - 3 = 6.
  EXPECT_EQ(Record().Coins(), 6);
  for (Coin* c : coins) {
    EXPECT_TRUE(c->mesh->enabled() && c->_backgroundSprite->enabled()) << "shown again";
    EXPECT_FALSE(c->LabelVisible());
  }
  EXPECT_TRUE(coins[2]->colliderComp->enabled());
  RunTo(41);
  EXPECT_EQ(Record().Coins(), 9) << "the coin ahead is taken again; the one the runner stands on is not";
}

TEST_F(CoinTest, AFullRestartLeavesTheRunsCoinsAtZero) {
  PlaceCoins({20, 22, 24});
  std::vector<int> changes;
  Load();
  RunTo(25);
  ASSERT_EQ(Record().Coins(), 3);
  // Subscribed after the run, so the list holds only what the restart itself publishes. Clearing
  // the record and also letting each coin take back its credit would show up here as a negative
  // total.
  engine::Subscription s = ::TemporarySaver::CoinsChanged.Add([&](int v) { changes.push_back(v); });
  FullRestart();
  EXPECT_EQ(Record().Coins(), 0);
  for (int v : changes) EXPECT_GE(v, 0);
  for (Coin* c : coins) EXPECT_TRUE(Shown(c));
  ::TemporarySaver::CoinsChanged.Remove(s);
}

TEST_F(CoinTest, ALabelCutShortByARestartStaysHidden) {
  PlaceCoins({20});
  Load();
  RunTo(20.5f);
  ASSERT_TRUE(coins[0]->LabelVisible());
  RestartFromCheckpointAt(10);
  EXPECT_FALSE(coins[0]->LabelVisible());
  EXPECT_EQ(coins[0]->_plusOneText->transform()->position().x, coins[0]->transform()->position().x);
  // Longer than the 2 s a label normally lasts, so an animation left over from before the restart
  // would have time to show itself.
  app.Step(150);
  EXPECT_FALSE(coins[0]->LabelVisible());
  EXPECT_EQ(Record().Coins(), 0);
}

TEST_F(CoinTest, ACoinBobsOnTheBeatWhileItsLabelIsHidden) {
  PlaceCoins({20});
  Load();
  Coin* coin = coins[0];
  // The run has not started, so the coin is untaken and its label hidden. A beat of 1.5 lifts it
  // by 0.75.
  BeatDetector::OnBeat.Raise(1.5f);
  EXPECT_NEAR(coin->transform()->position().y, kRunnerY + 0.75f, 1e-4);
  EXPECT_NEAR(coin->transform()->position().z, -1, 1e-4);
  EXPECT_NEAR(coin->_backgroundSprite->color().a, 1.0f, 1e-4);
  // The weaker beat brings the alpha down again from 1 to 0.1, so it follows the latest beat and
  // does not hold its peak.
  BeatDetector::OnBeat.Raise(0.6f);
  EXPECT_NEAR(coin->_backgroundSprite->color().a, 0.1f, 1e-4);
}

}  // namespace
}  // namespace collectibles_test
