/*
 * Plays StandInVideo through its endings with hand-fed time and checks the states it reports.
 * Begin comes first, Tick moves the countdown, and Skip or Interrupt can end it early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/StandInAdSdk.h"

namespace {

using Strings = std::vector<std::string>;

struct Played {
  Strings states;
  StandInVideo video;
  // The callback captures this, so a Played must not be copied or moved.
  Played(StandInVideoOutcome outcome, float seconds)
      : video([this](const std::string& s, const std::string&) { states.push_back(s); }, outcome, seconds) {}
};

TEST(StandInVideo, TheCountdownEndsWatchedAndEveryEndingReportsOnce) {
  Played p(StandInVideoOutcome::Watched, 3);
  p.video.Begin();
  EXPECT_EQ(p.video.SecondsLeft(), 3);
  p.video.Tick(1.5f);
  // 1.5 seconds are left and are shown rounded up.
  EXPECT_EQ(p.video.SecondsLeft(), 2);
  EXPECT_FALSE(p.video.Finished());
  p.video.Tick(1.5f);
  EXPECT_EQ(p.states, (Strings{"show", "incentivized_result_complete", "hide"}));
  // The video has ended, so none of these three calls may report again.
  p.video.Skip();
  p.video.Interrupt();
  p.video.Tick(5);
  EXPECT_EQ(p.states.size(), 3u);
}

TEST(StandInVideo, SkippingOrInterruptingEndsNotWatched) {
  for (int how = 0; how < 3; ++how) {
    Played p(how == 2 ? StandInVideoOutcome::Skipped : StandInVideoOutcome::Watched, 5);
    p.video.Begin();
    p.video.Tick(0.5f);
    if (how == 0) p.video.Skip();
    if (how == 1) p.video.Interrupt();
    if (how == 2) p.video.Tick(0.6f);  // the skipped setting skips after its first second
    EXPECT_EQ(p.states, (Strings{"show", "incentivized_result_incomplete", "hide"})) << how;
  }
}

TEST(StandInVideo, AVideoThatCannotPlayReportsOnlyItsFailure) {
  Played p(StandInVideoOutcome::Failed, 5);
  p.video.Begin();
  // A failed video has already ended, so interrupting it adds no result or hide.
  p.video.Interrupt();
  EXPECT_EQ(p.states, Strings{"failed"});
}

TEST(StandInVideo, OutcomeNames) {
  StandInVideoOutcome o = StandInVideoOutcome::Watched;
  EXPECT_TRUE(ParseStandInVideoOutcome("unavailable", o));
  EXPECT_EQ(o, StandInVideoOutcome::Unavailable);
  EXPECT_TRUE(ParseStandInVideoOutcome("skipped", o));
  EXPECT_EQ(o, StandInVideoOutcome::Skipped);
  // Names are matched exactly and in lower case; one capital letter is enough for a refusal.
  EXPECT_FALSE(ParseStandInVideoOutcome("Watched", o));
  EXPECT_FALSE(ParseStandInVideoOutcome("", o));
}

}  // namespace
