// The HUD progress bar and the screen transition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/render/ClippedSprite.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/Transition.h"
#include "text/component/Text.h"
#include "ui/core/Control.h"
#include "ui/core/InputManager.h"

namespace run_test {
namespace {

// A clipped sprite and a text hang under one HUD object and are wired to the bar by hand. The
// tests move the runner and call the bar's FixedUpdate themselves, so the results can be read at
// once without stepping the app.
class ProgressBarTest : public RunTest {
 protected:
  ProgressBar* bar = nullptr;
  engine::ClippedSprite* fill = nullptr;
  Tarnwick::UI::Text* label = nullptr;

  void SetUp() override {
    RunTest::SetUp();
    auto* hud = engine::GameObject::Create("Hud");
    fill = engine::GameObject::Create("Fill", hud->transform())->AddComponent<engine::ClippedSprite>();
    label = engine::GameObject::Create("Label", hud->transform())->AddComponent<Tarnwick::UI::Text>();
    bar = hud->AddComponent<ProgressBar>();
    bar->_progressbarSprite = fill;
    bar->_percentText = label;
    Load();
    bar->Init();
  }
  void At(float x) {
    MoveRunnerTo(x);
    bar->FixedUpdate();
  }
};

// Ties go to the even neighbour: 0.5 shows as 0 and 98.5 as 98, but 99.5 as 100. Only the label is
// rounded. The published progress and the clip keep the fraction, so x 98.5 clips at 0.985.
// Positions before the start or past the finish are clamped, so -10 gives 0 and 140 gives 100.
TEST_F(ProgressBarTest, ShowsTheShareOfTheLevelRoundedHalfToEven) {
  struct Case {
    float x;
    float progress;
    const char* label;
  };
  // The level runs from x 0 to x 100, so x is the percentage.
  const Case cases[] = {
      {-10, 0, "0%"},         {0.5f, 0.5f, "0%"}, {50, 50, "50%"},    {98.5f, 98.5f, "98%"},
      {99.5f, 99.5f, "100%"}, {100, 100, "100%"}, {140, 100, "100%"},
  };
  for (const Case& c : cases) {
    At(c.x);
    EXPECT_FLOAT_EQ(ProgressBar::Progress, c.progress) << c.x;
    EXPECT_EQ(label->Value(), c.label) << c.x;
    EXPECT_FLOAT_EQ(fill->clipTopRight().x, c.progress / 100) << c.x;
  }
}

TEST_F(ProgressBarTest, StopsFollowingWhenTheLevelStartsClosing) {
  At(30);
  LevelManager::CloseGame();
  At(60);
  EXPECT_FLOAT_EQ(ProgressBar::Progress, 30);
  EXPECT_EQ(label->Value(), "30%");
  // Init starts with an empty bar but keeps the published value.
  Load();
  bar->Init();
  EXPECT_FLOAT_EQ(fill->clipTopRight().x, 0);
  EXPECT_FLOAT_EQ(ProgressBar::Progress, 30);
}

class TransitionTest : public RunTest {
 protected:
  static bool InputOn() { return Tarnwick::UI::InputManager::Instance()->IsInputEnabled(); }
};

// The cover starts at x -55, raises the first callback at x 0 and the second at the end of the
// slide. About 60 blocked frames make up the second.
TEST_F(TransitionTest, BlocksInputForItsWholeSecond) {
  Transition* t = Tarnwick::UI::Recycler::Get<Transition>();
  ASSERT_NE(t, nullptr);
  std::vector<std::string> log;
  bool inputAtComplete = false;
  int framesBlocked = 0;
  float xAtAppear = -1;
  t->Play(
      [&] {
        log.push_back("appear");
        xAtAppear = t->transform()->position().x;
      },
      [&] {
        log.push_back("complete");
        inputAtComplete = InputOn();
      });
  EXPECT_FALSE(InputOn());
  EXPECT_FLOAT_EQ(t->transform()->position().x, -55);
  // The cap of 90 frames keeps a callback that never comes from hanging the test.
  for (int i = 0; i < 90 && log.size() < 2; ++i) {
    app.Step();
    if (!InputOn()) ++framesBlocked;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"appear", "complete"}));
  EXPECT_FLOAT_EQ(xAtAppear, 0);  // the screen is covered when the caller changes it
  EXPECT_TRUE(inputAtComplete);
  EXPECT_NEAR(framesBlocked, 60, 2);
  // The test never releases the transition, so a parked count of 1 means it went back to the pool
  // by itself.
  EXPECT_EQ(Tarnwick::UI::Recycler::Instance().ParkedCount(typeid(Transition)), 1u);
}

// The first slide covers frames 0 to 60 and the second 20 to 80. The checks fall at frame 70 and
// frame 100. A plain on/off switch would fail at 70, because the end of the first slide would turn
// input on under the second.
TEST_F(TransitionTest, OverlappingSlidesKeepInputOffUntilTheLastEnds) {
  Transition* first = Tarnwick::UI::Recycler::Get<Transition>();
  Transition* second = Tarnwick::UI::Recycler::Get<Transition>();
  ASSERT_NE(first, second);
  int done = 0;
  first->Play(nullptr, [&] { ++done; });
  app.Step(20);
  second->Play(nullptr, [&] { ++done; });
  app.Step(50);  // the first has ended, the second still covers the screen
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(InputOn());
  app.Step(30);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace run_test
