// Sequences: placement of tweens and callbacks on the time line, and loops of the whole.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "support/TestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using Log = std::vector<std::string>;

class SequenceTest : public TweenTest {
 protected:
  // After a 0.5 s delay, on the sequence's own clock:
  //   a: 0 -> 10 over [0, 1], joined by b: 0 -> 4 over [0, 0.5];
  //   "cb" at 1; a: back to 0 over [1, 2]; c: 0 -> 1 inserted over [0.25, 0.75];
  //   "mid" at 0.5; then 0.5 s of nothing. 2.5 s long.
  Sequence Build() {
    return Tweens::Sequence()
        .SetDelay(0.5f)
        .Append(Float(a, 10, 1).OnStart(Note("a1 start")).OnComplete(Note("a1 done")))
        .Join(Float(b, 4, 0.5f).OnStart(Note("b start")).OnComplete(Note("b done")))
        .AppendCallback(Note("cb"))
        .Append(Float(a, 0, 1).OnStart(Note("a2 start")).OnComplete(Note("a2 done")))
        .Insert(0.25f, Float(c, 1, 0.5f).OnStart(Note("c start")).OnComplete(Note("c done")))
        .InsertCallback(0.5f, Note("mid"))
        .AppendInterval(0.5f)
        .OnStart(Note("start"))
        .OnComplete(Note("done"))
        .OnKill(Note("kill"));
  }
};

TEST_F(SequenceTest, ValuesAndCallbacksFallAtTheirTimes) {
  Sequence s = Build();
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  struct Check {
    float a, b, c;
    Log newLog;
  };
  // One row per 0.25 s frame.
  const Check checks[] = {
      {0, 0, 0, {}},                                // 0.25: in the delay
      {0, 0, 0, {"start", "a1 start", "b start"}},  // 0.5: delay over, time 0
      {2.5f, 2, 0, {"c start"}},                    // 0.75
      {5, 4, 0.5f, {"b done", "mid"}},              // 1.0
      {7.5f, 4, 1, {"c done"}},                     // 1.25
      {10, 4, 1, {"a1 done", "cb", "a2 start"}},    // 1.5: a2 starts from a1's end
      {7.5f, 4, 1, {}},                             // 1.75
      {5, 4, 1, {}},                                // 2.0
      {0, 4, 1, {"a2 done"}},                       // 2.5 (two frames)
      {0, 4, 1, {"done", "kill"}},                  // 3.0 (two frames)
  };
  int frame = 0;
  for (const Check& check : checks) {
    SCOPED_TRACE(testing::Message() << "row " << frame);
    log.clear();
    Step(0.25f, frame >= 8 ? 2 : 1);
    EXPECT_FLOAT_EQ(a, check.a);
    EXPECT_FLOAT_EQ(b, check.b);
    EXPECT_FLOAT_EQ(c, check.c);
    EXPECT_EQ(log, check.newLog);
    ++frame;
  }
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameKeepsTheTimeOrder) {
  Build();
  Step(10);
  EXPECT_EQ(log, (Log{"start", "a1 start", "b start", "c start", "b done", "mid", "c done", "a1 done", "cb",
                      "a2 start", "a2 done", "done", "kill"}));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(c, 1);
}

TEST_F(SequenceTest, CallbackBeforeATweenRunsBeforeTheTweenReadsItsStart) {
  a = 1;
  Tweens::Sequence().AppendCallback([this] { a = 0; }).Append(Float(a, 1, 1));
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, ZeroLengthTweensAllLandAtTheFirstUpdate) {
  a = b = c = 1;
  Tweens::Sequence()
      .Append(Float(a, 0.3f, 0))
      .Join(Float(b, 0.3f, 0))
      .Join(Float(c, 0.3f, 0))
      .OnComplete(Note("done"));
  Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(a, 0.3f);
  EXPECT_FLOAT_EQ(b, 0.3f);
  EXPECT_FLOAT_EQ(c, 0.3f);
  EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(SequenceTest, ChildrenStopUpdatingOnTheirOwn) {
  Tween child = Float(a, 1, 1);
  Sequence s = Tweens::Sequence().AppendInterval(1).Append(child);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the sequence alone
  Step(0.5f);
  EXPECT_EQ(a, 0);  // waits for its place in the sequence
  Step(1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_TRUE(child.IsPlaying());
  s.Pause();
  EXPECT_FALSE(child.IsPlaying());
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
  testing_support::LogCapture capture;
  Sequence s = Tweens::Sequence();
  Tween started = Float(b, 1, 1);
  Step(0.1f);
  Tween killed = Float(c, 1, 1);
  killed.Kill();
  s.Append(started).Append(killed).Append(s).Append(Tween());
  Sequence inner = Tweens::Sequence();
  s.Append(inner);
  inner.Append(Float(a, 1, 1));  // inner is already placed: its length is fixed
  EXPECT_EQ(s.Duration(), 0);
  EXPECT_EQ(capture.Count("[Tweens] Can't add"), 5);

  Sequence outer = Tweens::Sequence().Append(Float(a, 1, 1));
  Step(0.1f);
  outer.Append(Float(c, 1, 1));
  EXPECT_EQ(outer.Duration(), 1);
  EXPECT_EQ(capture.Count("it has started"), 1);
}

TEST_F(SequenceTest, EndlessChildPlaysOnce) {
  testing_support::LogCapture capture;
  Sequence s = Tweens::Sequence().Append(Float(a, 1, 1).SetLoops(-1)).Append(Float(b, 1, 1));
  EXPECT_EQ(s.Duration(), 2);
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(capture.Has("endless"));
}

TEST_F(SequenceTest, EndlessRestartLoopRewindsEveryPass) {
  // A bounce: wait, grow to 1.1, shrink back to 1, forever.
  a = 1;
  Sequence s = Tweens::Sequence()
                   .AppendInterval(0.5f)
                   .Append(Float(a, 1.1f, 0.2f))
                   .Append(Float(a, 1, 0.2f))
                   .AppendCallback([this] { ++count; })
                   .SetLoops(-1);
  Step(0.6f);
  EXPECT_NEAR(a, 1.05f, 1e-5f);
  Step(0.1f);
  EXPECT_NEAR(a, 1.1f, 1e-5f);
  Step(0.3f);  // 1.0: the second pass is in its wait
  EXPECT_NEAR(a, 1, 1e-5f);
  EXPECT_EQ(count, 1);
  Step(0.9f * 100);  // a hundred more passes in one step
  EXPECT_NEAR(a, 1, 1e-5f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.Duration(), std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(s.Duration(false), 0.9f);
}

TEST_F(SequenceTest, YoyoLoopPlaysBackwardsThroughCallbacksAndChildren) {
  Tweens::Sequence()
      .Append(Float(a, 10, 1))
      .InsertCallback(0.5f, Note("mid"))
      .Append(Float(b, 4, 1))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("done"));
  Step(1.5f);
  EXPECT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(log, (Log{"mid"}));
  Step(1);  // to the end and back to 1.5
  EXPECT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 2);
  Step(1);  // back to 0.5, through b's start and the callback
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(log, (Log{"mid", "mid"}));
  Step(0.5f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(log, (Log{"mid", "mid", "done"}));
}

TEST_F(SequenceTest, SequenceEaseShapesItsTimeLine) {
  Tweens::Sequence().Append(Float(a, 1, 1)).SetEase(Ease::InQuad);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
}

}  // namespace
