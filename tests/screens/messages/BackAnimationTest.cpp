// The drifting bars of the animated backgrounds: the pooled bar's random draws, and the
// controller that spawns, moves and returns them.
#include <algorithm>

#include "../views/ScreensFixture.h"
#include "EngineModules.h"
#include "core/GlobalTimer.h"
#include "engine/render/SlicedSprite.h"
#include "gameplay/effects/BackgroundElement.h"
#include "gameplay/effects/EffectsRandom.h"
#include "screens/views/BackAnimationController.h"

using Tarnwick::UI::Recycler;

namespace {

// Builds a background controller over a 20 by 10 area and drives it by two clocks. Raising the
// global timer's tick counts the seconds towards a spawn, while stepping the app moves the bars
// and sends those past the left edge back to the pool. The controller's list of bars links the
// two: it grows by three at a spawn and shrinks as bars leave. The random seed is fixed whenever a
// controller is made, so its draws can be repeated.
class BackAnimationTest : public screens_test::ScreensTest {
 protected:
  static constexpr float kWidth = 20, kHeight = 10;

  BackAnimationController* Make(int maxElements) {
    EffectsRandom::Seed(7);
    auto* go = engine::GameObject::Create("Back");
    // Kept inactive while the fields are set, because activation creates the first bars and they
    // depend on the size, container and colour given below.
    go->SetActive(false);
    go->SetLayer(13);
    auto* container = engine::GameObject::Create("Bars");
    container->SetLayer(13);
    container->transform()->SetParent(go->transform(), false);
    auto* c = go->AddComponent<BackAnimationController>();
    c->_size = {kWidth, kHeight};
    c->_container = container->transform();
    c->_maxElementCount = maxElements;
    c->_color = {0.9f, 0.2f, 0.3f, 0.5f};
    go->SetActive(true);  // made: the first bars appear
    return c;
  }
  static std::vector<BackgroundElement*> Bars(BackAnimationController* c) {
    std::vector<BackgroundElement*> out;
    // Resolves the handles once; the result is a snapshot that does not follow later spawns or
    // departures.
    for (auto& h : c->BackgroundElements) out.push_back(h.Get());
    return out;
  }
  // Ticks the global timer until the controller spawns; the seconds it took.
  static int TicksUntilSpawn(BackAnimationController* c, int limit = 5) {
    const size_t before = c->BackgroundElements.size();
    for (int i = 1; i <= limit; ++i) {
      GlobalTimer::Tick.Raise();
      // The app is not stepped in this loop, so a change of size means a spawn and not a bar
      // leaving.
      if (c->BackgroundElements.size() != before) return i;
    }
    return -1;
  }
};

TEST_F(BackAnimationTest, EachBarFromThePoolDrawsItsSpeedAndSizeInRange) {
  // Both start outside the range 1 to 8 on the far side, so the first bar replaces both.
  float minSpeed = 99, maxSpeed = 0;
  for (int i = 0; i < 300; ++i) {
    BackgroundElement* bar = Recycler::Get<BackgroundElement>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_slicedSprite.Get(), nullptr);
    const engine::Vector2 d = bar->_slicedSprite->dimensions();
    EXPECT_GE(bar->Speed, 1);
    EXPECT_LE(bar->Speed, 8);
    EXPECT_GE(d.x, 20);
    EXPECT_LE(d.x, 100);
    EXPECT_GE(d.y, 5);
    EXPECT_LE(d.y, 17);
    minSpeed = std::min(minSpeed, bar->Speed);
    maxSpeed = std::max(maxSpeed, bar->Speed);
    // Returned before the next Get, so the pool can hand the same bar out again and the draw is
    // checked on reuse too.
    Recycler::Release(bar);
  }
  // The whole range is used, not one end of it.
  EXPECT_LT(minSpeed, 1.5f);
  // If speeds are spread evenly over 1 to 8, about 300 * 0.5 / 7 = 21 bars fall into the outer
  // half unit at either end.
  EXPECT_GT(maxSpeed, 7.5f);
}

TEST_F(BackAnimationTest, NineBarsStartAtRandomPlacesInTheRightHalfTintedOnTheContainersLayer) {
  BackAnimationController* c = Make(12);
  // The first nine do not depend on the maximum: controllers made with 5 and with -1 start with
  // nine as well.
  ASSERT_EQ(c->BackgroundElements.size(), 9u);
  for (BackgroundElement* bar : Bars(c)) {
    const engine::Vector3 p = bar->transform()->localPosition();
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, kWidth / 2);
    EXPECT_GE(p.y, -kHeight / 2);
    EXPECT_LE(p.y, kHeight / 2);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(bar->transform()->parent(), c->_container.Get());
    EXPECT_EQ(bar->gameObject()->layer(), 13);
    EXPECT_EQ(bar->_slicedSprite->color(), c->_color);
  }
  EXPECT_GE(c->CurrentTimerSpawn(), BackAnimationController::MinTimerSpawn);
  EXPECT_LT(c->CurrentTimerSpawn(), BackAnimationController::MaxTimerSpawn);
}

TEST_F(BackAnimationTest, EverySpawnAddsThreeBarsJustPastTheRightEdgeAfterOneOrTwoSeconds) {
  // Twenty rounds of three on top of nine make 69 bars, so the maximum of 100 never holds a spawn
  // back.
  BackAnimationController* c = Make(100);
  bool sawOne = false, sawTwo = false;
  for (int round = 0; round < 20; ++round) {
    // Read before ticking, because the wait can differ from one round to the next.
    const int expected = c->CurrentTimerSpawn();
    const size_t before = c->BackgroundElements.size();
    const int took = TicksUntilSpawn(c);
    ASSERT_EQ(took, expected);
    sawOne |= took == 1;
    sawTwo |= took == 2;
    ASSERT_EQ(c->BackgroundElements.size(), before + 3);
    EXPECT_EQ(c->CountTicks(), 0);
    // New bars are at the end of the list, from the old size onwards.
    for (size_t i = before; i < before + 3; ++i) {
      BackgroundElement* bar = c->BackgroundElements[i].Get();
      // Sprite dimensions are 100 to a world unit: a bar 50 wide starts at 10 + 0.5 = 10.5.
      const float width = bar->_slicedSprite->dimensions().x / 100.0f;
      EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, kWidth / 2 + width);
    }
  }
  EXPECT_TRUE(sawOne && sawTwo);
}

TEST_F(BackAnimationTest, BarsDriftLeftAtTheirSpeedAndGoBackToThePoolPastTheLeftEdge) {
  BackAnimationController* c = Make(-1);  // never room for more: only the first nine
  GlobalTimer::Tick.Raise();
  BackgroundElement* bar = c->BackgroundElements.front().Get();
  const float x0 = bar->transform()->localPosition().x;
  app.Step(30);
  // Thirty steps count as half a second: a bar of speed 4 should be 2 units further left, give or
  // take 0.2.
  EXPECT_NEAR(bar->transform()->localPosition().x, x0 - bar->Speed * 0.5f, bar->Speed * 0.05f);

  // After 30 s every first bar (at most 10 units from the left edge at 1 unit/s) is gone.
  app.Step(60 * 30);
  EXPECT_TRUE(c->BackgroundElements.empty());
  // The pointer is still good after the bar has left the list, since the pool keeps the object,
  // inactive and under its own root.
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_EQ(bar->transform()->parent(), Recycler::Instance().Root());
}

// Too many bars: the seconds keep counting, and the first second with room spawns.
TEST_F(BackAnimationTest, AtTheMaximumSpawningWaitsUntilBarsHaveLeft) {
  BackAnimationController* c = Make(5);
  for (int i = 0; i < 4; ++i) GlobalTimer::Tick.Raise();
  EXPECT_EQ(c->BackgroundElements.size(), 9u);
  // Four ticks exceed the longest wait of two, but the count is not reset until a spawn happens.
  EXPECT_EQ(c->CountTicks(), 4);
  while (c->BackgroundElements.size() > 5) app.Step();
  const size_t left = c->BackgroundElements.size();
  EXPECT_EQ(TicksUntilSpawn(c, 1), 1);
  EXPECT_EQ(c->BackgroundElements.size(), left + 3);
  EXPECT_EQ(c->CountTicks(), 0);
}

}  // namespace
