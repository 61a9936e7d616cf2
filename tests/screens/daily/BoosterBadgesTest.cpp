// The coin-booster badges: one per booster held, its time left, none for the
// subscription's booster, and an end that removes the booster once however many rows
// show it.
#include "DailyFixture.h"
#include "engine/GameObject.h"
#include "screens/daily/BoosterBadges.h"

namespace daily_test {
namespace {

// Each unit is cut down, not rounded: 3599 s is one second short of an hour and still reads 59M,
// and 125 s reads 2M with the odd 5 s dropped. A unit starts at its exact length, so 86400 s is
// already 1D, and nothing left gives 0S, not an empty label.
TEST(BoostersViewLabel, ShowsTheLargestWholeUnitLeft) {
  const std::pair<int, const char*> cases[] = {{90000, "1D"}, {86400, "1D"}, {7200, "2H"}, {3599, "59M"},
                                               {125, "2M"},   {59, "59S"},   {0, "0S"}};
  for (const auto& [seconds, label] : cases) EXPECT_EQ(BoostersView::Label(seconds), label) << seconds;
}

class BoosterBadgesTest : public DailyTest {
 protected:
  BoosterVisualController* MakeRow(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(13);
    auto* row = engine::GameObject::Create("Row");
    row->transform()->SetParent(go->transform(), false);
    auto* c = go->AddComponent<BoosterVisualController>();
    // The container is set after the component is added, so a test adds its boosters once this
    // returns.
    c->_container = row->transform();
    return c;
  }
  std::string Time(BoosterVisualController* c, size_t i) {
    BoostersView* v = c->Views.at(i).second.Get();
    // An empty handle gives "?", which fails the comparison without a null access; a missing index
    // throws from at().
    return v ? Value(v->_timeText) : "?";
  }
};

TEST_F(BoosterBadgesTest, OneBadgePerKindWithItsTimeAndNoneForTheSubscription) {
  BoosterVisualController* row = MakeRow("Badges");
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);
  BoostersManager::Add(BoosterType::Vip, 0, true);
  ASSERT_EQ(row->Views.size(), 1u);
  EXPECT_EQ(Time(row, 0), "15M");
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);  // merged: the same badge counts on
  ASSERT_EQ(row->Views.size(), 1u);
  // The merged time is 15 + 15 = 30 minutes. One second later 1799 s are left, and 1799 / 60 cuts
  // down to 29.
  Tick(1);
  EXPECT_EQ(Time(row, 0), "29M");
  BoostersManager::Add(BoosterType::SpecialOffer, 0, true);
  ASSERT_EQ(row->Views.size(), 2u);
  EXPECT_FALSE(Active(row->Views[1].second->_timeText.Get())) << "an unlimited booster has no time";
  // The subscription's booster was added in between but takes no place, so this badge sits one
  // step along, not two.
  EXPECT_FLOAT_EQ(row->Views[1].second->transform()->localPosition().x,
                  BoosterVisualController::BoosterStepPosition);
}

TEST_F(BoosterBadgesTest, TheEndRemovesTheBoosterOnceWithTwoRowsShowingIt) {
  BoostersManager::Initialize();  // the manager's own clock, as at start-up
  BoosterVisualController* first = MakeRow("MainBadges");
  BoosterVisualController* second = MakeRow("PopupBadges");
  BoostersManager::Add(BoosterType::CoinsX2, 1, false);
  ASSERT_EQ(first->Views.size(), 1u);
  ASSERT_EQ(second->Views.size(), 1u);
  // The booster lasts one minute, so 62 s carries the clock just past its end.
  Tick(62);
  EXPECT_EQ(BoostersManager::Data.Count(), 0u);
  EXPECT_TRUE(first->Views.empty());
  EXPECT_TRUE(second->Views.empty());
  EXPECT_EQ(Count("double_coins_booster_ended"), 1);
}

}  // namespace
}  // namespace daily_test
