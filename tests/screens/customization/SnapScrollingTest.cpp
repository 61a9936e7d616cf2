// The snapping list on plain cells, stepped with a known frame time: the scale each cell
// tends to by its distance from the centre, the glide and the snap after a release, the
// half-cell bias of a flick, and when the selection event is raised (and when not).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../views/ScreensFixture.h"
#include "engine/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "screens/customization/SnapScrolling.h"
#include "ui/lists/ListElement.h"

namespace {

using Tarnwick::UI::ListElement;
using Tarnwick::UI::Scroll::SnapScrolling;

constexpr float kCell = 3;  // cell width
constexpr float kSpace = 0.5f;
constexpr float kDt = 1.0f / 60;

class SnapScrollingTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Carousel");
    root->AddComponent<engine::BoxCollider>()->size = {9, 4, 0.1f};
    list = root->AddComponent<SnapScrolling>();
    list->Space = kSpace;
    list->Container = engine::GameObject::Create("Container", root->transform())->transform();
    for (int i = 0; i < 5; ++i) {
      auto* cell = engine::GameObject::Create("Cell", root->transform())->AddComponent<ListElement>();
      cell->SetSize({kCell, 4});
      list->Add(cell);
    }
    list->ChangedSelectedId.Add([this](int i) { events.push_back(i); });
    // Driven by hand here: the engine's own late step is kept out.
    list->Interactively = false;
  }
  void Steps(int n) {
    list->Interactively = true;
    for (int i = 0; i < n; ++i) list->Step(kDt);
    list->Interactively = false;
  }
  float CellX(int i) const { return list->Items[static_cast<size_t>(i)]->LocalPosition().x; }
  float ContainerX() const { return list->Container->localPosition().x; }

  SnapScrolling* list = nullptr;
  std::vector<int> events;
};

TEST(SnapSmoothStep, EasesAndClamps) {
  EXPECT_FLOAT_EQ(SnapScrolling::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(SnapScrolling::SmoothStep(0, 10, 0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_FLOAT_EQ(SnapScrolling::SmoothStep(2, 4, 7), 4);
  EXPECT_FLOAT_EQ(SnapScrolling::SmoothStep(2, 4, -1), 2);
}

struct ScaleCase {
  float units;  // distance from the centre in (cell width / 2 - Space)
  float target;
  bool visible;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.units << " units";
}

class CellScaleTest : public SnapScrollingTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CellScaleTest, CellsTendToTheirDistancesScale) {
  list->SelectElement(0);
  // The container placed so cell 0 sits the given distance from the centre.
  const float unit = kCell / 2 - kSpace;
  engine::Vector3 p = list->Container->localPosition();
  list->Container->SetLocalPosition({-CellX(0) + GetParam().units * unit, p.y, p.z});
  list->_maxVelocity = -1;  // no snapping: the container stays put
  Steps(120);
  ListElement* cell = list->Items[0].Get();
  if (GetParam().visible) {
    EXPECT_NEAR(cell->Scale().x, GetParam().target, 1e-3);
    EXPECT_NEAR(cell->Scale().y, GetParam().target, 1e-3);
  }
  EXPECT_EQ(cell->gameObject()->activeSelf(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Distances, CellScaleTest,
                         ::testing::Values(ScaleCase{0, 1.1f, true}, ScaleCase{1, 1.02f, true},
                                           ScaleCase{10, 0.3f, true}, ScaleCase{14, 0, false},
                                           ScaleCase{20, 0, false}));

TEST_F(SnapScrollingTest, SelectElementJumpsWithoutAnEventAndRefusesOutOfRange) {
  list->SelectElement(3);
  EXPECT_EQ(list->SelectedId, 3);
  EXPECT_FLOAT_EQ(ContainerX(), -CellX(3));
  list->SelectElement(5);
  list->SelectElement(-1);
  EXPECT_EQ(list->SelectedId, 3);
  Steps(30);
  EXPECT_TRUE(events.empty());
  EXPECT_NEAR(ContainerX(), -CellX(3), 1e-4);
}

TEST_F(SnapScrollingTest, AFastReleaseGlidesSlowingThenSnapsToTheNearestCell) {
  list->SelectElement(2);                 // away from the ends, where a release stops at once
  list->DeltaTouchPosition = {-1, 0, 0};  // last dragged towards the end
  list->SetVelocity(40);
  Steps(1);
  EXPECT_GT(list->Velocity(), 20.0f);  // still gliding
  EXPECT_LT(ContainerX(), -CellX(2));
  int frames = 1;
  while (list->Velocity() > 20 && frames < 120) {
    Steps(1);
    ++frames;
  }
  // Halving roughly every 0.14 s: from 40 to 20 in about nine frames.
  EXPECT_NEAR(frames, 9, 2);
  Steps(60);
  EXPECT_EQ(list->Velocity(), 0);
  EXPECT_NEAR(ContainerX(), -CellX(list->SelectedId), 1e-3);
  EXPECT_EQ(events, (std::vector<int>{list->SelectedId}));
  EXPECT_GE(list->SelectedId, 3);
}

TEST_F(SnapScrollingTest, AShortFlickSelectsTheNextCellInItsDirection) {
  // Moved less than half the way to the next cell, in either direction: the bias of the
  // last drag's direction picks the next cell all the same; without a drag the nearest wins.
  const float nudge = 0.4f;
  list->SelectElement(2);
  list->Container->SetLocalPosition({-CellX(2) + nudge, 0, 0});
  list->DeltaTouchPosition = {nudge, 0, 0};
  EXPECT_EQ(list->GetSelectedId(), 1);
  list->DeltaTouchPosition = {};
  EXPECT_EQ(list->GetSelectedId(), 2);
  list->Container->SetLocalPosition({-CellX(2) - nudge, 0, 0});
  list->DeltaTouchPosition = {-nudge, 0, 0};
  EXPECT_EQ(list->GetSelectedId(), 3);
}

TEST_F(SnapScrollingTest, AReleaseAtALimitStopsAtOnceAndSnaps) {
  list->SelectElement(0);
  list->Container->SetLocalPosition({-CellX(0) + 2, 0, 0});  // pulled past the start
  list->DeltaTouchPosition = {1, 0, 0};
  list->SetVelocity(60);
  Steps(1);
  EXPECT_EQ(list->Velocity(), 0);
  Steps(60);
  EXPECT_NEAR(ContainerX(), -CellX(0), 1e-3);
  EXPECT_TRUE(events.empty());  // back on the cell it was on
}

TEST_F(SnapScrollingTest, AProgrammedMoveReportsItsCellOnceOnTheStepAfterIt) {
  list->SelectElement(0);
  bool called = false;
  list->Interactively = true;  // the engine's steps run the tween and the list here
  list->PlayMoveAnimation(
      3, [&] { called = true; }, 0, 0.2f);
  EXPECT_TRUE(list->_isPlayMoveAnimation);
  EXPECT_EQ(list->SelectedId, 0);
  app.Step(6);
  EXPECT_TRUE(events.empty());  // still moving
  app.Step(30);
  EXPECT_TRUE(called);
  EXPECT_FALSE(list->_isPlayMoveAnimation);
  EXPECT_EQ(events, (std::vector<int>{3}));
  EXPECT_EQ(list->SelectedId, 3);

  list->PlayMoveAnimation(3, nullptr, 0, 0.2f);  // onto the selected cell: no event
  app.Step(30);
  EXPECT_EQ(events, (std::vector<int>{3}));
}

TEST_F(SnapScrollingTest, ADragMovesTheCellsByTheTouchOfThePreviousFrame) {
  list->SelectElement(2);  // at an end the drag would move at half speed
  list->IsPressed = true;
  list->StartTouchPosition = {0, 0};
  list->EndTouchPosition = {-0.5f, 0};
  const float before = ContainerX();
  Steps(1);
  EXPECT_NEAR(ContainerX(), before - 0.5f, 1e-4);
  EXPECT_NEAR(list->Velocity(), 0.5f / kDt, 1e-2);
  EXPECT_TRUE(events.empty());  // no snapping while held
}

}  // namespace
