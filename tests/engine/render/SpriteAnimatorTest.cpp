// The sprite animator's frames over time (headless frames are 1/60 s).
#include <gmock/gmock.h>

#include "RenderFixtures.h"
#include "engine/render/SimpleSprite.h"
#include "engine/render/SpriteAnimator.h"

using namespace engine;
using namespace render_test;

namespace {

// Each test starts with a sprite showing "Blue", which is in neither clip, so seeing another
// sprite proves that the animator set it.
class Animator : public RenderTest {
 protected:
  void SetUp() override {
    Start(false);
    GameObject* g = GameObject::Create("Runner");
    sprite = g->AddComponent<SimpleSprite>();
    sprite->SetSprite(Collection(), "Blue");
    animator = g->AddComponent<SpriteAnimator>();
    // 10 frames a second: each sprite frame lasts six app frames.
    animator->clips = {{"Run", {"Red", "Green", "Frame"}, 10, SpriteClipWrap::Loop},
                       {"Jump", {"Green", "Red"}, 10, SpriteClipWrap::Once}};
  }
  // The sprite shown after each of n frames.
  std::vector<std::string> Watch(int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      app->Step();
      // The name is read after the step, so seen[i] is the sprite after i + 1 frames.
      seen.push_back(sprite->spriteName());
    }
    return seen;
  }
  SimpleSprite* sprite = nullptr;
  SpriteAnimator* animator = nullptr;
};

using ::testing::ElementsAre;

TEST_F(Animator, ALoopingClipStepsAtItsFrameRateAndWrapsAround) {
  ASSERT_TRUE(animator->Play("Run"));
  EXPECT_EQ(sprite->spriteName(), "Red");  // the first frame shows at once
  auto seen = Watch(19);
  // Five frames are 5/60 s, still short of the 0.1 s that one clip frame lasts.
  EXPECT_EQ(seen[4], "Red");
  EXPECT_EQ(seen[5], "Green");   // 6/60 s
  EXPECT_EQ(seen[11], "Frame");  // 12/60 s
  EXPECT_EQ(seen[17], "Red");    // 18/60 s: round again
  EXPECT_TRUE(animator->isPlaying());
}

TEST_F(Animator, AClipPlayedOnceStopsOnItsLastFrameAndReportsItOnce) {
  std::vector<std::string> finished;
  animator->AnimationCompleted.Add(
      [&](SpriteAnimator* a, const SpriteAnimationClip* c) { finished.push_back(c->name), (void)a; });
  animator->Play("Jump");
  // "Jump" ends after 2 * 0.1 s, or 12 app frames. The other 18 would reveal a second report or a
  // restart.
  Watch(30);
  EXPECT_THAT(finished, ElementsAre("Jump"));
  EXPECT_EQ(sprite->spriteName(), "Red");
  EXPECT_FALSE(animator->isPlaying());
  // Played again after it ended, it starts over.
  animator->Play("Jump");
  EXPECT_EQ(sprite->spriteName(), "Green");
}

TEST_F(Animator, PauseHoldsTheFrameAndResumeGoesOnFromIt) {
  animator->Play("Run");
  Watch(3);
  animator->Pause();
  EXPECT_TRUE(animator->paused());
  // Unpaused, 30 frames would carry "Run" through five changes of sprite.
  Watch(30);
  EXPECT_EQ(sprite->spriteName(), "Red");
  animator->Resume();
  auto seen = Watch(3);
  EXPECT_EQ(seen[2], "Green");  // 3 frames before the pause + 3 after = 6
}

TEST_F(Animator, PlayingTheClipAlreadyPlayingDoesNotRestartIt) {
  animator->Play("Run");
  // After 7 frames the clip is one app frame into "Green"; a restart would put it back on "Red".
  Watch(7);
  ASSERT_EQ(sprite->spriteName(), "Green");
  animator->Play("Run");
  EXPECT_EQ(sprite->spriteName(), "Green");
  EXPECT_EQ(animator->currentFrame(), 1);
  animator->Play("Jump");
  // "Green" is also the first frame of "Jump", so the sprite can't tell the clips apart and the
  // clip's name is checked as well.
  EXPECT_EQ(sprite->spriteName(), "Green");
  EXPECT_EQ(animator->CurrentClip()->name, "Jump");
}

TEST_F(Animator, SetFrameShowsThatFrameAndPlaybackGoesOnFromIt) {
  animator->Play("Run");
  animator->SetFrame(2);
  EXPECT_EQ(sprite->spriteName(), "Frame");
  // Frame 2 gets its full six app frames, counted from SetFrame, before the loop returns to "Red".
  auto seen = Watch(6);
  EXPECT_EQ(seen[5], "Red");
  animator->SetFrame(99);  // clamped to the last frame
  EXPECT_EQ(animator->currentFrame(), 2);
}

TEST_F(Animator, AnUnknownClipIsAnErrorAndChangesNothing) {
  testing_support::LogCapture log;
  animator->Play("Run");
  EXPECT_FALSE(animator->Play("Fly"));
  EXPECT_TRUE(log.Has("no clip 'Fly'"));
  // The failed Play must leave the running clip in place, not stop it.
  EXPECT_EQ(animator->CurrentClip()->name, "Run");
}

TEST_F(Animator, PlayAutomaticallyStartsTheDefaultClip) {
  animator->playAutomatically = true;
  // "Jump" is the second clip in the list, so simply starting the first one would fail. Both
  // fields are set before the first Step, which is when the automatic start happens.
  animator->defaultClip = "Jump";
  app->Step();
  EXPECT_TRUE(animator->IsPlaying("Jump"));
  EXPECT_EQ(sprite->spriteName(), "Green");
}

}  // namespace
