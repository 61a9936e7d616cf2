/*
 * Drives list views with injected touches and checks where cells and container end up. A list is a
 * box that gives the visible area and a child container that holds the cells; scrolling moves the
 * container, while a cell's local position changes when the list is laid out. Frames last 1/60 s,
 * so speeds and decay can be worked out by hand. A finger's step shows in the list's speed one
 * frame after it is injected, which is why some tests send the same position twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "support/TestSupport.h"
#include "ui/core/InputManager.h"
#include "ui/core/UICamera.h"
#include "ui/lists/HorizontalListView.h"
#include "ui/lists/VerticalListView.h"

using namespace Tarnwick::UI;
using engine::Vector2;
using engine::Vector3;
using testing_support::HeadlessApp;

namespace {

constexpr float kDt = 1.0f / 60;

// A 600 x 1000 screen seen by an orthographic UI camera of half-height 5: 100 pixels a
// world unit, world (0, 0) at pixel (300, 500).
class ListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(600, 1000);
    auto* cam = engine::GameObject::Create("UICamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographicSize = 5;
    cam->AddComponent<UICamera>();
    InputManager::Init();
  }
  template <typename L>
  L* MakeList(Vector2 size, float space = 0) {
    auto* go = engine::GameObject::Create("List");
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The box is centred on the list: a width of 4 spans x from -2 to 2, and the first cell starts
    // at -2.
    box->size = {size.x, size.y, 1};
    auto* container = engine::GameObject::Create("Container", go->transform());
    auto* list = go->AddComponent<L>();
    list->Container = container->transform();
    list->Space = space;
    return list;
  }
  ListElement* Cell(Vector2 size = {1, 1}) {
    auto* go = engine::GameObject::Create("Cell");
    auto* e = go->AddComponent<ListElement>();
    e->SetSize(size);
    return e;
  }
  void Fill(ListView* list, int n) {
    for (int i = 0; i < n; ++i) list->Add(Cell());
  }
  // Has to match the camera in SetUp: world (1, 0) is pixel (400, 500).
  static Vector2 Pixel(Vector2 world) { return {300 + world.x * 100, 500 + world.y * 100}; }
  // One event and one frame, so consecutive calls are 1/60 s apart.
  void Touch(engine::TouchPhase phase, Vector2 world) {
    engine::Input::InjectTouch(0, phase, Pixel(world));
    app.Step();
  }
  float X(ListView* list) { return list->Container->localPosition().x; }
  float Y(ListView* list) { return list->Container->localPosition().y; }

  HeadlessApp app{"Test"};
};

TEST_F(ListFixture, ElementsAreLaidOutFromTheStartWithTheirGaps) {
  auto* h = MakeList<HorizontalListView>({4, 1}, 0.5f);
  // The first centre is the left edge, the indent and half a cell: -2 + 0.25 + 0.5 = -1.25. Each
  // later one adds a cell and a gap, 1.5, giving 0.25 and 1.75.
  h->_leftIndent = 0.25f;
  Fill(h, 3);
  EXPECT_FLOAT_EQ(h->Items[0]->LocalPosition().x, -2 + 0.25f + 0.5f);
  EXPECT_FLOAT_EQ(h->Items[1]->LocalPosition().x, -1.25f + 1.5f);
  EXPECT_FLOAT_EQ(h->Items[2]->LocalPosition().x, 0.25f + 1.5f);

  auto* v = MakeList<VerticalListView>({1, 4}, 0.5f);
  Fill(v, 3);
  // Vertical lists run downwards from the top edge: 2 - 0.5 = 1.5, then 1.5 less for each row.
  EXPECT_FLOAT_EQ(v->Items[0]->LocalPosition().y, 1.5f);
  EXPECT_FLOAT_EQ(v->Items[1]->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(v->Items[2]->LocalPosition().y, -1.5f);
}

TEST_F(ListFixture, DragSpeedIsTheStepOverTheFrameCappedAt150) {
  auto* list = MakeList<HorizontalListView>({4, 1});
  Fill(list, 40);
  app.Step();
  Touch(engine::TouchPhase::Began, {0, 0});
  // Equal steps of 0.05 make the one-frame delay harmless: 0.05 over 1/60 s is 3 units a second.
  // Moving the finger left gives a positive speed and a negative container x.
  for (int i = 1; i <= 4; ++i) Touch(engine::TouchPhase::Moved, {-0.05f * i, 0});
  EXPECT_NEAR(list->Velocity(), 0.05f / kDt, 0.01f);
  EXPECT_LT(X(list), 0);
  // From -0.2 to -3.2 is 3 units in one frame, or 180 a second, which the cap brings to 150.
  Touch(engine::TouchPhase::Moved, {-3.2f, 0});
  Touch(engine::TouchPhase::Moved, {-3.2f, 0});
  EXPECT_FLOAT_EQ(list->Velocity(), 150);
}

TEST_F(ListFixture, ReleasedAwayFromTheEndsTheListCoastsAndSlowsDown) {
  auto* list = MakeList<HorizontalListView>({4, 1});
  // At 150 units a second, losing a thirtieth each frame, the list coasts about 75 units. 200
  // cells leave a range of 196, so it stops by itself and not at an end.
  Fill(list, 200);
  app.Step();
  Touch(engine::TouchPhase::Began, {1, 0});
  Touch(engine::TouchPhase::Moved, {0.5f, 0});
  Touch(engine::TouchPhase::Moved, {-2.5f, 0});
  Touch(engine::TouchPhase::Moved, {-2.5f, 0});  // the 3-unit step lands now
  ASSERT_FLOAT_EQ(list->Velocity(), 150);
  Touch(engine::TouchPhase::Ended, {-2.5f, 0});
  // The release frame may still carry the last press; from then on, each frame decays.
  float before = list->Velocity();
  float x = X(list);
  app.Step();
  // The speed is reduced before it moves the list, so the new value explains the distance: 150
  // would drop to 145 and move it by 145 / 60.
  EXPECT_NEAR(list->Velocity(), before * (1 - kDt * 2), 0.01f);
  EXPECT_NEAR(X(list) - x, -list->Velocity() * kDt, 1e-3f);
  for (int i = 0; i < 600; ++i) app.Step();
  // Decay alone would still leave about 2e-7 after 600 frames; an exact 0 means that the list cuts
  // a tiny speed off.
  EXPECT_EQ(list->Velocity(), 0);
  float rest = X(list);
  app.Step();
  EXPECT_EQ(X(list), rest);
}

TEST_F(ListFixture, APullPastTheStartIsHalvedAndEasesBack) {
  auto* list = MakeList<HorizontalListView>({4, 1});
  Fill(list, 10);
  app.Step();
  Touch(engine::TouchPhase::Began, {0, 0});
  for (int i = 1; i <= 5; ++i) Touch(engine::TouchPhase::Moved, {0.2f * i, 0});
  Touch(engine::TouchPhase::Ended, {1.0f, 0});
  // Every step was taken at the limit, so only half the finger's way shows.
  float pulled = X(list);
  EXPECT_GT(pulled, 0);
  // The finger goes 1 unit, half of which is 0.5. It may be less, since the last step can still be
  // on its way at the release.
  EXPECT_LE(pulled, 0.5f + 1e-4f);
  float previous = pulled;
  for (int i = 0; i < 5; ++i) {
    app.Step();
    // Each frame keeps 5/6 of the pull, so 0.5 would become about 0.417.
    EXPECT_NEAR(X(list), previous * (1 - kDt * 10), 1e-4f);
    previous = X(list);
  }
  for (int i = 0; i < 300; ++i) app.Step();
  EXPECT_NEAR(X(list), 0, 1e-3f);
}

TEST_F(ListFixture, AShortListHasNoRangeAndReadsAtItsStart) {
  auto* list = MakeList<HorizontalListView>({4, 1});
  Fill(list, 2);
  EXPECT_FLOAT_EQ(list->ContainerMinPosition(), list->ContainerMaxPosition());
  // Two cells do not fill the area, so the range has no length; the answer is 0 where dividing by
  // that length would give no number.
  EXPECT_EQ(list->ContainerNormalizedPosition(), 0);
  EXPECT_TRUE(list->LimitReached());
}

TEST_F(ListFixture, AFrameOfNoTimeNeverPoisonsThePosition) {
  auto* list = MakeList<HorizontalListView>({4, 1});
  Fill(list, 40);
  app.Step();
  Touch(engine::TouchPhase::Began, {0, 0});
  Touch(engine::TouchPhase::Moved, {-0.5f, 0});
  // With the time scale at 0 a frame lasts no time, and a step divided by it would be infinite or
  // not a number. Once added to the position, such a value would never leave it, so the test steps
  // on before looking.
  engine::Time::SetTimeScale(0);
  Touch(engine::TouchPhase::Moved, {-1.0f, 0});
  Touch(engine::TouchPhase::Moved, {-1.5f, 0});
  engine::Time::SetTimeScale(1);
  Touch(engine::TouchPhase::Ended, {-1.5f, 0});
  for (int i = 0; i < 10; ++i) app.Step();
  EXPECT_TRUE(std::isfinite(X(list)));
  EXPECT_TRUE(std::isfinite(list->Velocity()));
}

TEST_F(ListFixture, InsertAndRemoveShiftTheLaterItemsAndBadIndicesLeaveNothingBehind) {
  auto* list = MakeList<HorizontalListView>({4, 1}, 0.5f);
  Fill(list, 3);
  float x1 = list->Items[1]->LocalPosition().x;
  list->Remove(0);
  // Removing the first cell moves the next one back by a cell and a gap, 1.5; inserting at 0
  // undoes that.
  EXPECT_FLOAT_EQ(list->Items[0]->LocalPosition().x, x1 - 1.5f);
  list->Insert(0, Cell());
  EXPECT_FLOAT_EQ(list->Items[1]->LocalPosition().x, x1);
  // An index equal to the count is valid and appends.
  list->Insert(list->Count(), Cell());
  EXPECT_EQ(list->Count(), 4);

  for (int bad : {list->Count() + 1, -1}) {
    ListElement* cell = Cell();
    EXPECT_THROW(list->Insert(bad, cell), std::out_of_range);
    EXPECT_FALSE(cell->gameObject()->activeSelf());  // given back to the pool
    EXPECT_FALSE(cell->transform()->IsChildOf(list->Container.Get()));
  }
  // Unlike Insert, Remove and Show let an index out of range pass without an effect; an unknown
  // anchor value does throw.
  list->Remove(7);
  list->Show(9, ListView::AnchorPosition::Center);
  EXPECT_EQ(list->Count(), 4);
  EXPECT_THROW(list->Show(0, static_cast<ListView::AnchorPosition>(5)), std::out_of_range);
}

TEST_F(ListFixture, RecyclingKeepsTheNumberOfCellsBounded) {
  auto* list = MakeList<VerticalListView>({2, 4});
  Fill(list, 6);
  for (int round = 0; round < 5; ++round) {
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Container->localPosition(), Vector3(0, 0, 0));
    // Takes its cell from those that Clear gave back. If each were new, the final count, which
    // includes inactive cells, would be 36 and not 6.
    for (int i = 0; i < 6; ++i) list->Add<ListElement>(false);
    EXPECT_EQ(list->Count(), 6);
  }
  EXPECT_EQ(engine::FindObjectsOfType<ListElement>(true).size(), 6u);
}

TEST_F(ListFixture, ShowCentresAnItemUnlessThatScrollsPastAnEnd) {
  auto* list = MakeList<VerticalListView>({2, 4});
  Fill(list, 20);
  list->Show(10, ListView::AnchorPosition::Center);
  // Cell 10 lies at 1.5 - 10 = -8.5, so centring it takes a container y of 8.5.
  EXPECT_NEAR(list->Items[10]->LocalPosition().y + Y(list), 0, 1e-4f);
  EXPECT_GT(list->ContainerNormalizedPosition(), 0);
  // Centring the last cell, at -17.5, would need 17.5, but its lower edge already meets the area's
  // at 16, and the list stops there.
  list->Show(19, ListView::AnchorPosition::Center);
  EXPECT_FLOAT_EQ(Y(list), list->ContainerMaxPosition());
  EXPECT_FLOAT_EQ(list->ContainerNormalizedPosition(), 1);
  // Putting the first cell at the bottom edge would need a container y of -3, before the start, so
  // the list stays at its minimum.
  list->Show(0, ListView::AnchorPosition::EndListArea);
  EXPECT_FLOAT_EQ(Y(list), list->ContainerMinPosition());
}

TEST_F(ListFixture, TheFloatingElementStaysPinnedInsideTheArea) {
  auto* list = MakeList<VerticalListView>({2, 4});
  Fill(list, 10);
  ListElement* mine = Cell();
  // Added after ten cells, it has index 10 and its home at -8.5, with ten more rows below it.
  list->AddFloating(mine);
  Fill(list, 10);
  ASSERT_EQ(list->FloatingElement.Get(), mine);
  app.Step();
  // Its place (the 11th row) is out of view below: it is pinned to the bottom edge, in front.
  EXPECT_NEAR(mine->Position().y, -2 + 0.5f, 1e-4f);
  EXPECT_LT(mine->Position().z, list->Items[0]->Position().z);
  // Scrolled so its place is in view, it sits at its place.
  list->Show(10, ListView::AnchorPosition::Center);
  app.Step();
  EXPECT_NEAR(mine->Position().y, 0, 1e-4f);
  // Scrolled past it, it is pinned to the top edge.
  list->Show(19, ListView::AnchorPosition::EndListArea);
  app.Step();
  EXPECT_NEAR(mine->Position().y, 2 - 0.5f, 1e-4f);
  // Rows removed above it keep its pinned place consistent with its new home.
  list->Show(0, ListView::AnchorPosition::StartListArea);
  list->Remove(0);
  // One row fewer above makes its index 9 and its home -7.5; a home kept from before the removal
  // would put it 1 unit off.
  list->Show(9, ListView::AnchorPosition::Center);
  app.Step();
  EXPECT_NEAR(mine->Position().y, 0, 1e-4f);
}

}  // namespace
