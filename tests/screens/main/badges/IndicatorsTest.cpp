// The attention badges on their own: which two of the wanted ones show, in the template's
// order, and a badge hidden in the middle of its pulse.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/SimpleSprite.h"
#include "engine/tween/Tweens.h"
#include "screens/main/Indicators.h"
#include "support/TestSupport.h"

namespace {

using T = IndicatorType;

// Calls Show and Hide on the indicator controller and checks which badges are visible and which
// are merely wanted. The two states differ: at most two badges show at once, places go by position
// in the controller's list, and a type that finds no place stays wanted. The fixture fills that
// list by hand and initialises the controller before a test shows anything, and it resets the
// controller before and after each test because the calls are static. The last test advances tween
// time by hand to catch a badge in the middle of its pulse.
struct PriorityCase {
  const char* name;
  std::vector<T> wanted;
  std::set<T> shown;
};

void PrintTo(const PriorityCase& c, std::ostream* os) {
  *os << c.name;
}

class BadgesTest : public ::testing::Test {
 protected:
  // A controller over four badges in the main page's order.
  void SetUp() override {
    IndicatorController::ResetForTests();
    engine::GameObject* root = engine::GameObject::Create("Badges");
    controller = root->AddComponent<IndicatorController>();
    // Position in the list is priority, so the badges have to be added in this order.
    for (T type : order) {
      engine::GameObject* g = engine::GameObject::Create("Badge");
      g->transform()->SetParent(root->transform());
      g->AddComponent<engine::SimpleSprite>();
      auto* badge = g->AddComponent<AttentionIndicator>();
      badge->Type = type;
      controller->_indicators.push_back(badge);
    }
    // Init comes after the list is filled, since a type without a badge in it is ignored by Show.
    controller->Init();
    // Clears the wanted state of the four types, so what a test shows is what it asked for itself.
    for (T type : order) IndicatorController::Hide(type);
  }
  void TearDown() override { IndicatorController::ResetForTests(); }

  std::set<T> Shown() const {
    std::set<T> shown;
    for (T type : order)
      if (IndicatorController::IsShown(type)) shown.insert(type);
    // A set has no display order, so a comparison tells which badges are up and nothing about who
    // came first.
    return shown;
  }

  // As a member it exists before SetUp creates objects and is destroyed after TearDown has reset
  // the controller.
  testing_support::HeadlessApp app;
  IndicatorController* controller = nullptr;
  const std::vector<T> order{T::Cinema, T::DailyQuests, T::DailyBonus, T::FreeChest};
};

class BadgePriorityTest : public BadgesTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(BadgePriorityTest, TheFirstTwoWantedInListOrderShow) {
  // The rows ask in an order unlike the list's. In ThreeFirst, DailyBonus is asked for first, yet
  // Cinema and DailyQuests end up shown because they stand earlier in the list.
  for (T type : GetParam().wanted) IndicatorController::Show(type);
  EXPECT_EQ(Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Wanted, BadgePriorityTest,
    ::testing::Values(
        PriorityCase{"None", {}, {}}, PriorityCase{"OnlyTheLast", {T::FreeChest}, {T::FreeChest}},
        PriorityCase{"TwoApart", {T::FreeChest, T::Cinema}, {T::Cinema, T::FreeChest}},
        PriorityCase{"ThreeFirst", {T::DailyBonus, T::DailyQuests, T::Cinema}, {T::Cinema, T::DailyQuests}},
        PriorityCase{
            "ThreeLast", {T::FreeChest, T::DailyBonus, T::DailyQuests}, {T::DailyQuests, T::DailyBonus}},
        PriorityCase{
            "All", {T::FreeChest, T::DailyBonus, T::DailyQuests, T::Cinema}, {T::Cinema, T::DailyQuests}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadgesTest, HidingAShownBadgeLetsTheNextWantedOneShow) {
  for (T type : {T::Cinema, T::DailyQuests, T::DailyBonus}) IndicatorController::Show(type);
  // The freed place goes to DailyBonus without another Show call for it.
  IndicatorController::Hide(T::Cinema);
  EXPECT_EQ(Shown(), (std::set<T>{T::DailyQuests, T::DailyBonus}));
  // Cinema takes its place back from DailyBonus, which was already up: list order counts, not time
  // of arrival.
  IndicatorController::Show(T::Cinema);
  EXPECT_EQ(Shown(), (std::set<T>{T::Cinema, T::DailyQuests}));
  EXPECT_TRUE(IndicatorController::IsWanted(T::DailyBonus)) << "it waits, still wanted";
}

TEST_F(BadgesTest, ATypeWithoutABadgeChangesNothing) {
  IndicatorController::ResetForTests();
  controller->_indicators.resize(1);  // the cinema badge only
  controller->Init();
  IndicatorController::Show(T::FreeChest);
  // Not even recorded as wanted, unlike a type that has a badge and is waiting for a place.
  EXPECT_FALSE(IndicatorController::IsWanted(T::FreeChest));
  EXPECT_FALSE(IndicatorController::IsShown(T::FreeChest));
}

// It pulses twice every five seconds; hidden mid-pulse it is back at scale one and drawn no
// more, and shown again it waits the five seconds first.
TEST_F(BadgesTest, ABadgeHiddenMidPulseIsBackAtScaleOne) {
  IndicatorController::Show(T::Cinema);
  AttentionIndicator* badge = controller->_indicators[0].Get();
  ASSERT_TRUE(badge->IsActive());
  EXPECT_TRUE(badge->IsAnimationPlaying());
  engine::Tweens::Update(4.9f, 4.9f);
  EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
  // 4.9 s is still inside the wait; 0.15 s more makes 5.05 s, which is 0.05 s into the first
  // pulse.
  engine::Tweens::Update(0.15f, 0.15f);
  EXPECT_GT(badge->transform()->localScale().x, 1.2f);
  IndicatorController::Hide(T::Cinema);
  EXPECT_FALSE(badge->IsAnimationPlaying());
  EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
  EXPECT_FALSE(badge->GetComponent<engine::SimpleSprite>()->enabled());
  IndicatorController::Show(T::Cinema);
  EXPECT_TRUE(badge->GetComponent<engine::SimpleSprite>()->enabled());
  // Had the old cycle gone on from 5.05 s, this would not test a new wait; one second after the
  // second Show the scale is still 1.
  engine::Tweens::Update(1, 1);
  EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
}

}  // namespace
