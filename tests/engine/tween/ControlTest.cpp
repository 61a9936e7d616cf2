// Loops and the control calls of one tween: kill, complete, pause, restart, goto.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using Log = std::vector<std::string>;

using TweenControl = TweenTest;

TEST_F(TweenControl, FiniteLoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    // Expected value of a after 1.25 s and after 2.25 s. Passes last 1 s, so at 1.25 s the second
    // pass is a quarter through: Restart gives 0.25, while Yoyo runs it backwards and gives 1 -
    // 0.25 = 0.75. At 2.25 s both are a quarter into a forward third pass.
    float at1_25, at2_25;
  };
  for (Case k : {Case{LoopType::Restart, 0.25f, 0.25f}, Case{LoopType::Yoyo, 0.75f, 0.25f}}) {
    SCOPED_TRACE(k.type == LoopType::Yoyo ? "yoyo" : "restart");
    a = 0;
    log.clear();
    Tween t = Float(a, 1, 1).SetLoops(3, k.type).OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(t.Duration(), 3);
    Step(1.25f);
    EXPECT_FLOAT_EQ(a, k.at1_25);
    EXPECT_EQ(t.CompletedLoops(), 1);
    // With false, Elapsed counts inside the current pass only: 1.25 s less one finished pass of 1
    // s.
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    Step(1);
    EXPECT_FLOAT_EQ(a, k.at2_25);
    EXPECT_TRUE(log.empty());
    Step(1);  // the third loop runs forwards either way
    EXPECT_EQ(a, 1);
    EXPECT_EQ(log, (Log{"done"}));
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenControl, EndlessLoopsNeverComplete) {
  Tween t = Float(a, 1, 1).SetLoops(-1).OnComplete(Note("done"));
  // Ten whole passes drop out of 10.25 s and leave 0.25. The 1000 s that follow are whole passes
  // again, so the value must not drift.
  Step(10.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  Step(1000);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(log.empty());

  Tween yoyo = Float(b, 1, 1).SetLoops(-1, LoopType::Yoyo);
  // Three passes are over, so the fourth runs backwards: 1 - 0.25 = 0.75.
  Step(3.25f);
  EXPECT_FLOAT_EQ(b, 0.75f);
  EXPECT_TRUE(yoyo.IsActive());
}

TEST_F(TweenControl, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
  Tween t = Float(a, 1, 1).OnComplete(Note("done")).OnKill(Note("kill"));
  Step(0.5f);
  t.Kill();
  Step(1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(log, (Log{"kill"}));
  EXPECT_FALSE(t.IsActive());
  t.Kill();  // again: nothing
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenControl, KillCompletingJumpsToTheEndFirst) {
  Tween t = Float(a, 1, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
  t.Kill(true);  // even before its first update and inside its delay
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (Log{"start", "done", "kill"}));
}

TEST_F(TweenControl, KillCompletingASequenceFinishesEveryChildInOrder) {
  Sequence s = Tweens::Sequence()
                   .Append(Float(a, 1, 1).OnComplete(Note("a")))
                   .AppendCallback(Note("cb"))
                   .Append(Float(b, 1, 1).OnComplete(Note("b")))
                   .OnComplete(Note("done"))
                   .OnKill(Note("kill"));
  Step(0.5f);
  // Only half of the first child has played here. The kill has to run the rest of the time line in
  // order, the callback between the children included, before the sequence reports its own end.
  s.Kill(true);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(log, (Log{"a", "cb", "b", "done", "kill"}));
}

TEST_F(TweenControl, CompletingAnEndlessBounceEndsOnItsEndValues) {
  a = 1;
  Sequence s = Tweens::Sequence()
                   .Append(Float(a, 1.1f, 0.2f))
                   .Append(Float(a, 1, 0.2f))
                   .SetLoops(-1)
                   .OnComplete(Note("done"));
  Step(0.1f);
  // An endless sequence has no last pass, so completing it finishes a single pass and reports the
  // end once.
  s.Kill(true);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (Log{"done"}));

  b = 0;
  Tween yoyo = Float(b, 1, 1).SetLoops(-1, LoopType::Yoyo);
  Step(1.5f);  // on a backward pass
  // At 1.5 s the value is on its way down to 0. Completing still lands on the tween's end value 1,
  // not on the start value that this pass was heading for.
  yoyo.Complete();
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenControl, PauseStopsTimeAndPlayResumes) {
  Tween t = Float(a, 1, 1);
  Step(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(1);
  EXPECT_FLOAT_EQ(a, 0.25f);
  t.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);

  Tween paused = Float(b, 1, 1).Pause();  // paused from the start: does not even start
  Step(1);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(paused.IsActive());
}

TEST_F(TweenControl, WithoutAutoKillAFinishedTweenCanBeRestartedOrSought) {
  Tween t = Float(a, 1, 1).SetAutoKill(false).SetDelay(0.5f).OnComplete(Note("done"));
  // The delay and the duration add up to 1.5 s, so 2 s is past the end. Without auto kill the
  // handle stays active and only stops playing.
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());

  t.Restart();  // back to the start value, and the delay plays again
  EXPECT_EQ(a, 0);
  // 0.5 s of this goes to the replayed delay, which leaves 0.25 s of movement.
  Step(0.75f);
  EXPECT_FLOAT_EQ(a, 0.25f);

  // Positions given to Goto leave out the delay: 0.5 is half way through the movement, not the end
  // of the wait. Without the second argument the tween stays paused there.
  t.Goto(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FALSE(t.IsPlaying());
  Step(1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  // With true it plays on from the new position, so 0.25 s more reaches the end and logs the
  // second "done".
  t.Goto(0.75f, true);
  Step(0.25f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(log, (Log{"done", "done"}));
}

TEST_F(TweenControl, GotoBackwardsInASequenceReplaysItsChildren) {
  a = 5;
  Sequence s = Tweens::Sequence().Append(Float(a, 0, 1)).Append(Float(a, 10, 1)).SetAutoKill(false);
  Step(1.5f);
  EXPECT_FLOAT_EQ(a, 5);  // second child: from 0 to 10, half way
  s.Goto(0.5f);
  // The first child keeps the start value 5 it read when it first ran, so half way to 0 is 2.5.
  // Reading its start again now would give another result.
  EXPECT_FLOAT_EQ(a, 2.5f);
  s.Goto(2);
  EXPECT_EQ(a, 10);
  EXPECT_TRUE(s.IsComplete());
}

TEST_F(TweenControl, CallsOnAnEmptyHandleDoNothing) {
  Tween none;
  EXPECT_FALSE(none);
  none.SetEase(engine::Ease::InBack).SetLoops(3).OnComplete(Note("x")).Kill(true);
  none.Complete();
  none.Restart();
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Duration(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenControl, GotoFarIntoAnEndlessSequenceReturns) {
  Sequence s = Tweens::Sequence().Append(Float(a, 1, 0.1f)).SetLoops(-1);
  // At 0.1 s a pass this is some 1e31 passes, so the position can't be found by walking through
  // them one at a time.
  s.Goto(1e30f);
  // Floats near 1e7 are a whole second apart, so the 0.05 is lost and the place within the pass
  // means little. That is why only the range of the value is checked below.
  s.Goto(1e7f + 0.05f);
  EXPECT_TRUE(s.IsActive());
  EXPECT_GE(a, 0);
  EXPECT_LE(a, 1);
}

}  // namespace
