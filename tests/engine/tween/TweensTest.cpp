// The manager: targets, tweens made or killed from callbacks, and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestSupport.h"

namespace {

using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using Log = std::vector<std::string>;

using TweensTest = TweenTest;

// A target matches tweens inside a sequence as well as tweens that stand alone, and killing a
// child leaves its sequence and its siblings running.
TEST_F(TweensTest, KillByTargetReachesIntoSequences) {
  int first = 0, second = 0;
  Tween t1 = Float(a, 1, 1).SetTarget(&first).OnKill(Note("t1 killed"));
  Tween t2 = Float(b, 1, 1).SetTarget(&second);
  Tween inner = Float(c, 1, 1).SetTarget(&first);
  Sequence s = Tweens::Sequence().Append(inner).Join(Float(v2.x, 1, 1));
  Step(0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&first));

  // Counts t1 and the child inner. Only t1 has an OnKill, hence the single log entry.
  EXPECT_EQ(Tweens::Kill(&first), 2);
  EXPECT_FALSE(Tweens::IsTweening(&first));
  EXPECT_TRUE(Tweens::IsTweening(&second));
  EXPECT_EQ(log, (Log{"t1 killed"}));
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);      // the killed child stops
  EXPECT_FLOAT_EQ(v2.x, 0.75f);  // its sequence goes on
  EXPECT_FLOAT_EQ(b, 0.75f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweensTest, KillByTargetCanCompleteAndNullMatchesNothing) {
  int target = 0;
  Float(a, 1, 1).SetTarget(&target).OnComplete(Note("done"));
  Float(b, 1, 1);
  Step(0.25f);
  // The tween of b has no target. A null argument must not be taken to mean "all tweens without a
  // target", or b would die here.
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  EXPECT_EQ(Tweens::Kill(&target, true), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (Log{"done"}));
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweensTest, CompleteByTargetFinishesStandAloneTweens) {
  int target = 0;
  // This overload takes the target as its first argument, so no SetTarget call is needed.
  Tween t = Tweens::To(
      &target, [this] { return a; }, [this](float v) { a = v; }, 3.0f, 1);
  EXPECT_EQ(t.Target(), &target);
  EXPECT_EQ(Tweens::Complete(&target), 1);
  EXPECT_EQ(a, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, TweenMadeInACallbackStartsOnTheNextUpdate) {
  // The new tween is added while the engine is stepping. It must not move in that same update, so
  // b is still 0 after the first step and gets its first 0.5 s from the second.
  Float(a, 1, 0.5f).OnComplete([this] { Float(b, 1, 1); });
  Step(0.5f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
}

// Tweens step in the order they were made: earlier, killer, later, suicidal. The kills from
// killer's callback therefore reach one tween that has already moved in this update and one that
// has not.
TEST_F(TweensTest, CallbacksMayKillOtherTweensAndThemselves) {
  Tween later;
  Tween earlier = Float(c, 1, 1);
  // Captures by reference, because later is still an empty handle here and is assigned only
  // afterwards.
  Tween killer = Float(a, 1, 1).OnUpdate([&] {
    later.Kill();
    earlier.Kill();
  });
  later = Float(b, 1, 1).OnKill(Note("later killed"));
  Tween suicidal = Float(v2.x, 1, 1);
  // The lambda holds its own copy of the handle, and mutable lets it call Kill on that copy.
  suicidal.OnUpdate([this, suicidal]() mutable {
    log.push_back("update");
    suicidal.Kill();  // from inside its own step, holding its own handle
  });
  Step(0.25f);
  EXPECT_FLOAT_EQ(c, 0.25f);  // stepped before the kill
  EXPECT_EQ(b, 0);            // killed before its turn
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_EQ(log, (Log{"later killed", "update"}));
  Step(0.25f);
  EXPECT_FLOAT_EQ(v2.x, 0.25f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  // The callback of killer refers to locals of this test, so the tween must not outlive them.
  killer.Kill();
}

TEST_F(TweensTest, ChildCallbackKillingItsSequenceStopsItAtOnce) {
  // Declared before it is assigned so that the child's callback can capture it by reference and
  // see the finished sequence when it runs.
  Sequence s;
  s = Tweens::Sequence()
          .Append(Float(a, 1, 1).OnComplete([&] { s.Kill(); }))
          .Append(Float(b, 1, 1).OnStart(Note("b start")))
          .OnComplete(Note("done"))
          .OnKill(Note("kill"));
  // One step that reaches 0.5 s into the second child. The kill at 1 s has to cut the rest of this
  // same step short, so b neither starts nor moves.
  Step(1.5f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(log, (Log{"kill"}));
  EXPECT_FALSE(s.IsActive());
}

// A tween may complete or restart itself from its own callback. The request takes effect once the
// running step is over, so the callback never has the tween changed beneath it.
TEST_F(TweensTest, ControlCallsFromATweensOwnCallbacksRunAfterItsStep) {
  Tween t = Float(a, 1, 1).SetAutoKill(false);
  t.OnUpdate([this, t]() mutable {
    if (++count == 1) t.Kill(true);
  });
  t.OnComplete(Note("done")).OnKill(Note("kill"));
  Step(0.25f);
  // Kill(true) was asked for at 0.25, yet the tween ends on its full value and logs its end before
  // its kill.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (Log{"done", "kill"}));

  Tween again = Float(b, 1, 1).SetAutoKill(false);
  again.OnComplete([this, again]() mutable {
    // The count is still 1 from the first half, so the three completions make it 2, 3 and 4. The
    // first two are below 4 and restart the tween.
    if (++count < 4) again.Restart();
  });
  Step(1, 3);
  EXPECT_EQ(count, 4);  // finished three times, restarted after the first two
  EXPECT_TRUE(again.IsComplete());
}

TEST_F(TweensTest, ThrowingSetterIsLoggedAndKilledWhileOthersGoOn) {
  testing_support::LogCapture capture;
  Tween bad = Tweens::To([] { return 0.0f; },
                         [](float v) {
                           // The first step writes 0.25 and passes; the second writes 0.5 and
                           // throws.
                           if (v > 0.3f) throw std::runtime_error("target destroyed");
                         },
                         1.0f, 1)
                  .SetEase(engine::Ease::Linear)
                  .OnKill(Note("bad killed"));
  Tween good = Float(a, 1, 1);
  // Calling an empty std::function throws, so this tween fails at its first write, one step before
  // bad does.
  Tween noSetter = Tweens::To([] { return 0.0f; }, std::function<void(float)>(), 1.0f, 1);
  Step(0.25f);
  EXPECT_TRUE(bad.IsActive());
  EXPECT_EQ(capture.Errors(), 1);  // the empty setter
  Step(0.25f);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_FALSE(noSetter.IsActive());
  EXPECT_EQ(log, (Log{"bad killed"}));
  EXPECT_EQ(capture.Count("target destroyed"), 1);
  // One message for each failing tween: a failed tween is gone and does not log again on later
  // frames.
  EXPECT_EQ(capture.Count("[Tweens]"), 2);
  Step(0.5f);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(good.IsActive());
}

// The callback sits at time 0, ahead of the tween. Its exception ends the whole sequence and not
// just that one entry, so a is never written.
TEST_F(TweensTest, ThrowingCallbackKillsItsWholeSequence) {
  testing_support::LogCapture capture;
  Sequence s =
      Tweens::Sequence().AppendCallback([] { throw std::logic_error("boom"); }).Append(Float(a, 1, 1));
  Step(0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(capture.Has("boom"));
}

TEST_F(TweensTest, UpdateFromInsideACallbackIsRefused) {
  testing_support::LogCapture capture;
  // If the nested call ran, its full second would finish the tween. The value 0.25 shows that only
  // the outer step counted.
  Float(a, 1, 1).OnUpdate([] { Tweens::Update(1, 1); });
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_TRUE(capture.Has("[Tweens] Update called from inside"));
}

TEST_F(TweensTest, KillAllRunsEveryOnKillAndEmptiesTheEngine) {
  Float(a, 1, 1).OnKill(Note("a"));
  Tweens::Sequence().Append(Float(b, 1, 1).OnKill(Note("child"))).OnKill(Note("seq"));
  // Counts the stand-alone tween and the sequence, but not the child, although the child's OnKill
  // runs too, before that of its sequence.
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_EQ(log, (Log{"a", "child", "seq"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, HandleThatCapturesItselfIsFreedOnceKilled) {
  // A tween whose callback holds its own handle forms a cycle; the engine breaks it on kill.
  std::weak_ptr<engine::detail::TweenCore> watch;
  {
    Tween t = Float(a, 1, 1);
    t.OnComplete([t] { (void)t; });
    // A weak pointer watches the tween without keeping it alive. The inner scope drops the local
    // handle, so only the engine and the callback's own copy are left.
    watch = t.Core();
  }
  // Reaching the end kills the tween. The check waits for one more update, of zero length, so the
  // release may come as late as that.
  Step(1);
  Step(0);
  EXPECT_TRUE(watch.expired());
}

}  // namespace

namespace {

TEST(TweensInstall, RunsOnTheFrameLoopOnScaledAndUnscaledTime) {
  testing_support::HeadlessApp app;
  engine::Tweens::Install();
  engine::Tweens::Install();  // once is enough; a second call adds nothing
  float scaled = 0, unscaled = 0;
  engine::Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
      .SetEase(engine::Ease::Linear);
  engine::Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true);
  engine::Time::SetTimeScale(0.5f);
  // The 30 frames make about 0.5 s of real time, which is 0.25 s at half speed. Had the second
  // Install added another update per frame, both values would be twice as large.
  app.Step(30);
  EXPECT_NEAR(scaled, 0.25f, 0.01f);
  EXPECT_NEAR(unscaled, 0.5f, 0.01f);
}

}  // namespace
