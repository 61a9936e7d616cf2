// The level run: event order, restarts from the start and from a checkpoint, skulls,
// attempts, pause rules, the finish and replay.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RunFixture.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/objects/Finish.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/StarOrder.h"
#include "platform/social/ScreenshotManager.h"

namespace run_test {
namespace {

using Strings = std::vector<std::string>;

// The recorder is made before the load so that it hears "loaded". Two StartGame calls still leave
// Starts at 1, while the restart between them takes Attempts from 1 to 2.
TEST_F(RunTest, OneRunRaisesTheSevenEventsInOrder) {
  RunRecorder rec;
  Load();
  LevelManager::StartGame();
  LevelManager::SetPause(true);
  LevelManager::SetPause(false);
  Die(30);
  LevelManager::RestartLevel(false);
  LevelManager::StartGame();
  MoveRunnerTo(100);
  LevelManager::OnGameFinished();
  LevelManager::CloseGame();
  EXPECT_EQ(rec.log, (Strings{"loaded", "started", "paused:1", "paused:0", "death", "restart:0", "started",
                              "finished", "close"}));
  EXPECT_EQ(LevelManager::CurrentSessionData[1].Starts, 1);
  EXPECT_EQ(LevelManager::CurrentSessionData[1].Attempts, 2);
  EXPECT_TRUE(LevelManager::CurrentSessionData[1].IsCompleted);
  EXPECT_FALSE(LevelManager::IsInitialized);
}

// The runner is moved to 55 first, so a position of 0 afterwards can only come from the load.
TEST_F(RunTest, InitPlacesTheRunnerAtTheStartAndReportsTheLoad) {
  MoveRunnerTo(55);
  Load(3);
  EXPECT_FLOAT_EQ(runner->transform()->position().x, 0);
  EXPECT_FLOAT_EQ(LevelManager::Progress(), 0);
  EXPECT_EQ(::TemporarySaver::Instance().LevelIndex, 3);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was sent.
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back(), "level_loaded");
  // The tutorial is over in this fixture: no step 2.
  EXPECT_TRUE(analytics->steps.empty());
}

// The text keeps one decimal: 25.25 is exact in binary, so it is a tie that goes to the even 25.2,
// and 3.04 becomes 3.0. The percent is sent unrounded, and equals x because the level is 100 long.
TEST_F(RunTest, DeathSendsPositionWithAPointAsDecimalMark) {
  Load();
  LevelManager::StartGame();
  runner->transform()->SetPosition({25.25f, 3.04f, 0});
  player->Death();
  ASSERT_EQ(analytics->events.back(), "player_death");
  const AnalyticsParams& p = analytics->params.back();
  ASSERT_NE(p.Find("position"), nullptr);
  EXPECT_EQ(std::get<std::string>(*p.Find("position")), "(25.2, 3.0, 0.0)");
  EXPECT_DOUBLE_EQ(std::get<double>(*p.Find("percent")), 25.25);
  EXPECT_FALSE(LevelManager::IsGameStarted());
}

// The fixture builds the level but does not load it, so these four calls all come before Init and
// must return without raising an event.
TEST_F(RunTest, NothingRunsBeforeALevelIsInitialised) {
  RunRecorder rec;
  LevelManager::StartGame();
  LevelManager::SetPause(true);
  LevelManager::OnGameFinished();
  LevelManager::CloseGame();
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(RunTest, PauseBeforeStartDoesNothing) {
  Load();
  RunRecorder rec;
  LevelManager::SetPause(true);
  EXPECT_TRUE(rec.log.empty());
  EXPECT_FALSE(PlayerController::IsGame);
}

// The restart drops the started state. Until the next StartGame a pause raises nothing, and an
// unpause must not set the runner going.
TEST_F(RunTest, PauseAfterAReplayFromThePauseMenuWaitsForTheNextStart) {
  Load();
  LevelManager::StartGame();
  LevelManager::SetPause(true);
  LevelManager::RestartLevel(false);  // what a replay does behind its transition
  RunRecorder rec;
  LevelManager::SetPause(true);
  LevelManager::SetPause(false);
  EXPECT_TRUE(rec.log.empty());
  EXPECT_FALSE(PlayerController::IsGame);
  LevelManager::StartGame();
  LevelManager::SetPause(true);
  EXPECT_EQ(rec.log, (Strings{"started", "paused:1"}));
}

// With no checkpoint stored, the request for a checkpoint restart is turned into a full one before
// listeners hear of it. They get "restart:0", the 7 coins are cleared and the runner goes back to
// x 0.
TEST_F(RunTest, CheckpointRestartWithoutACheckpointIsAFullRestart) {
  Load();
  RunRecorder rec;
  LevelManager::StartGame();
  ::TemporarySaver::Instance().SetCoins(7);
  Die(30);
  LevelManager::RestartLevel(true);
  EXPECT_EQ(rec.log.back(), "restart:0");
  EXPECT_FLOAT_EQ(runner->transform()->position().x, 0);
  EXPECT_EQ(::TemporarySaver::Instance().Coins(), 0);
  EXPECT_TRUE(runnerChild->activeSelf());
  EXPECT_FALSE(deathFx->activeSelf());
}

// The skull count runs 1 after the death at 30, still 1 after the checkpoint restart, 2 after the
// death at 40, and 0 after the full restart, which also drops the checkpoint.
TEST_F(RunTest, CheckpointRestartKeepsSkullsAndAFullRestartClearsThem) {
  testing_support::LogCapture logs;
  Load();
  LevelManager::StartGame();
  StoreCheckpointAt(20);
  Die(30);
  // This must stop the test on failure, because the next line reads the first skull.
  ASSERT_EQ(LiveSkulls(), 1);
  EXPECT_FLOAT_EQ(LevelManager::Skulls[0]->transform()->position().x, 30);

  RunRecorder rec;
  LevelManager::RestartLevel(true);
  EXPECT_EQ(rec.log.back(), "restart:1");
  EXPECT_FLOAT_EQ(runner->transform()->position().x, 20);
  EXPECT_EQ(LiveSkulls(), 1);

  LevelManager::StartGame();
  Die(40);
  EXPECT_EQ(LiveSkulls(), 2);
  LevelManager::RestartLevel(false);
  EXPECT_EQ(rec.log.back(), "restart:0");
  EXPECT_TRUE(LevelManager::Skulls.empty());
  EXPECT_FALSE(::TemporarySaver::Instance().HasCheckpoint());

  // Closing afterwards must not hand the parked skulls back a second time.
  LevelManager::StartGame();
  Die(10);
  LevelManager::CloseGame();
  // The full restart parked two skulls, the death at 10 took one of them out again, and closing
  // hands it back. That makes 2, where a second release of the old ones would also log a
  // complaint.
  EXPECT_EQ(Tarnwick::UI::Recycler::Instance().ParkedCount(typeid(Skull)), 2u);
  EXPECT_EQ(logs.Count("already released"), 0);
}

// The limit is tested against the rounded percentage that the HUD shows, not the raw progress. So
// 98.5 still adds an attempt and 99.5 does not.
TEST_F(RunTest, RestartCountsAnAttemptOnlyAfterTheTutorialAndBelowAHundred) {
  struct Case {
    bool tutorialOver;
    float hudProgress;
    int added;
  };
  const Case cases[] = {
      {true, 50, 1},    {true, 98.5f, 1},  // 98.5 shows as 98
      {true, 99.5f, 0},                    // 99.5 shows as 100
      {true, 100, 0},   {false, 50, 0},
  };
  Load();
  for (const Case& c : cases) {
    Tutorial::SetIsOver(c.tutorialOver);
    // This fixture has no progress bar, so the published value can be set by hand and stays until
    // the restart reads it.
    ProgressBar::Progress = c.hudProgress;
    // Attempts pile up from case to case, so each case compares the difference.
    const int before = LevelManager::Attempts();
    LevelManager::RestartLevel(false);
    EXPECT_EQ(LevelManager::Attempts() - before, c.added)
        << "tutorial over " << c.tutorialOver << ", progress " << c.hudProgress;
  }
}

// The trigger can report the same finish more than once, and only the first report may end the
// run. No bar exists here to follow the runner, so the progress of 100 has to come from the finish
// itself.
TEST_F(RunTest, FinishEndsTheRunOnceWhateverTheTriggerReports) {
  Load();
  RunRecorder rec;
  // The screenshot count is a running total, so it is compared with its value before the run.
  const int shotsBefore = ScreenshotManager::MadeCount();
  LevelManager::StartGame();
  MoveRunnerTo(100);
  Finish::Appear.Raise();  // enter
  Finish::Appear.Raise();  // stay, before the body is static
  EXPECT_EQ(rec.Count("finished"), 1);
  EXPECT_FLOAT_EQ(ProgressBar::Progress, 100);
  // The finish makes its own screenshot, with no death before it.
  EXPECT_EQ(ScreenshotManager::MadeCount(), shotsBefore + 1);
  EXPECT_NE(::TemporarySaver::Instance().Screenshot, nullptr);
  // A restart from the finish (replay) counts no attempt: the HUD shows 100.
  const int attempts = LevelManager::Attempts();
  LevelManager::RestartLevel(false);
  EXPECT_EQ(LevelManager::Attempts(), attempts);
  // The next run may finish again.
  LevelManager::StartGame();
  Finish::Appear.Raise();
  EXPECT_EQ(rec.Count("finished"), 2);
}

// The tutorial is switched back on before the load because the load itself reports step 2. The
// finish then adds step 8.
TEST_F(RunTest, FinishDuringTheTutorialReportsStepEight) {
  Tutorial::SetIsOver(false);
  Load();
  LevelManager::StartGame();
  LevelManager::OnGameFinished();
  EXPECT_EQ(analytics->steps, (std::vector<int>{2, 8}));
}

// The slide takes about 60 frames and covers the screen half way. After 40 frames the restart has
// happened but the popup has not, and after 80 the slide is over and the popup has been asked for
// once.
TEST_F(RunTest, ReplayRestartsBehindTheTransitionThenOffersTheCharacters) {
  int popups = 0;
  // The hook holds a reference to a local variable, so it has to be cleared before the test
  // returns.
  GameplayHooks::Get().ShowChangeCharactersPopup = [&] { ++popups; };
  Load();
  LevelManager::StartGame();
  ::TemporarySaver::Instance().SetCoins(12);
  MoveRunnerTo(60);
  RunRecorder rec;
  LevelManager::Replay();
  EXPECT_TRUE(rec.log.empty());  // nothing changes before the screen is covered
  app.Step(40);
  EXPECT_EQ(rec.log, (Strings{"restart:0"}));
  EXPECT_EQ(::TemporarySaver::Instance().Coins(), 0);
  EXPECT_EQ(popups, 0);
  app.Step(40);
  EXPECT_EQ(popups, 1);
  GameplayHooks::Get().ShowChangeCharactersPopup = nullptr;
}

TEST_F(RunTest, ReplayDuringTheTutorialOpensNoPopup) {
  int popups = 0;
  GameplayHooks::Get().ShowChangeCharactersPopup = [&] { ++popups; };
  Tutorial::SetIsOver(false);
  Load();
  RunRecorder rec;
  LevelManager::Replay();
  // 80 frames outlast the whole slide, so a count of 0 means that the popup was withheld and not
  // merely late.
  app.Step(80);
  EXPECT_EQ(rec.log, (Strings{"restart:0"}));
  EXPECT_EQ(popups, 0);
  GameplayHooks::Get().ShowChangeCharactersPopup = nullptr;
}

// The second number of each pair is its registration order. The stars at x 10 come out as 1 then
// 3, the one at 20 as 4, and those at 30 as 0 then 2. An unstable sort could swap the equal ones.
TEST(StarOrder, EqualXKeepsRegistrationOrder) {
  std::vector<std::pair<float, int>> stars{{30, 0}, {10, 1}, {30, 2}, {10, 3}, {20, 4}};
  StableOrderByX(stars, [](const auto& s) { return s.first; });
  std::vector<int> order;
  for (auto& s : stars) order.push_back(s.second);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 0, 2}));
}

}  // namespace
}  // namespace run_test
