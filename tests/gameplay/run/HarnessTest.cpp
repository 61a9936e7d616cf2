// The headless level harness: input tracks, and whole runs of the fixture levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "gameplay/run/RevivalsController.h"
#include "harness/InputTrack.h"
#include "harness/LevelHarness.h"
#include "meta/characters/CharactersManager.h"

namespace run_test {
namespace {

TEST(InputTrackText, ReadsSecondsFramesTapsAndHolds) {
  InputTrack track;
  std::string error;
  ASSERT_TRUE(track.Parse("# a comment\npress 1.5\nrelease 1.75 # trailing\n\ntap 120f\nhold 3 0.5\n", error))
      << error;
  std::vector<std::pair<int64_t, bool>> got;
  for (auto& e : track.events()) got.push_back({e.frame, e.down});
  // Times become frames at 60 per second: 1.5 s is frame 90 and 1.75 s is frame 105. The suffix f
  // gives the frame directly, a tap lasts one frame (120 to 121), and a hold takes a start and a
  // length, so 3 s and 0.5 s give 180 to 210.
  EXPECT_EQ(got, (std::vector<std::pair<int64_t, bool>>{
                     {90, true}, {105, false}, {120, true}, {121, false}, {180, true}, {210, false}}));
}

TEST(InputTrackText, RejectsMalformedLinesNamingThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"press", "line 1"},
      {"press 1\npress 2", "press while pressed"},
      {"release 1", "release while released"},
      {"press 2\nrelease 1", "backwards"},
      {"jump 1", "unknown event 'jump'"},
      {"press -1", "line 1"},
      {"press 1x", "line 1"},
      {"hold 1", "hold TIME LENGTH"},
  };
  for (auto& [text, message] : cases) {
    InputTrack track;
    std::string error;
    EXPECT_FALSE(track.Parse(text, error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    // A failed parse leaves no events behind, even when the first line was valid, as in "press 1"
    // followed by a second press.
    EXPECT_TRUE(track.events().empty());
  }
}

TEST(RunOutcomeText, OneLinePerEnding) {
  RunOutcome o;
  o.level = 1;
  o.end = RunOutcome::End::Finished;
  o.seconds = 71.24;
  o.stars = 3;
  o.coins = 40;
  // Seconds are shown with one decimal, so 71.24 becomes 71.2.
  EXPECT_EQ(o.Summary(), "finished level 1 in 71.2 s, 3 stars, 40 coins");
  o.end = RunOutcome::End::Died;
  o.x = 123.44f;
  o.progress = 15.5f;
  // The same object is reused, so stars and coins are still set; a death shows just the place and
  // the progress, with 15.5 rounded to 16.
  EXPECT_EQ(o.Summary(), "died at x=123.4 (16%)");
  o.end = RunOutcome::End::NotLoaded;
  o.level = 12;
  EXPECT_EQ(o.Summary(), "level 12 could not be loaded");
}

class HarnessTest : public RunTest {
 protected:
  // The base SetUp is not called, so whatever a run needs from it has to be installed here.
  void SetUp() override {
    // The harness opens its own level; no hand-built one here.
    engine::Tweens::Install();
    // The tutorial is off by default; a test that wants its steps turns it on again.
    Tutorial::SetIsOver(true);
  }
  static std::vector<std::string> Names(const RunOutcome& o) {
    std::vector<std::string> names;
    for (auto& e : o.events) names.push_back(e.what);
    return names;
  }
};

TEST_F(HarnessTest, AFlatLevelIsFinishedOnceWithoutInput) {
  LevelHarness::Options options;
  options.level = 1;
  options.timeoutSeconds = 10;
  RunOutcome o = LevelHarness::Play(options);
  ASSERT_EQ(o.end, RunOutcome::End::Finished) << o.Summary();
  // Comparing the whole list also proves that the finish is reported once and that nothing else
  // happened on the way.
  EXPECT_EQ(Names(o), (std::vector<std::string>{"loaded", "started", "finished"}));
  // 36 units at 12 units a second, give or take the trigger's reach.
  EXPECT_NEAR(o.seconds, 3.0, 0.25);
  EXPECT_FLOAT_EQ(o.progress, 100);
  // The time in the text may vary a little, so only the beginning is compared.
  EXPECT_EQ(o.Summary().rfind("finished level 1 in ", 0), 0u) << o.Summary();
}

TEST_F(HarnessTest, AWallKillsTheRunnerAndTheDeathIsReportedWithItsPlace) {
  // Tutorial steps are recorded while the tutorial is running, so it is switched back on before
  // the level loads.
  Tutorial::SetIsOver(false);
  LevelHarness::Options options;
  options.level = 2;
  options.timeoutSeconds = 10;
  std::string error;
  ASSERT_TRUE(options.input.Parse("tap 0.5\n", error)) << error;
  RunOutcome o = LevelHarness::Play(options);
  ASSERT_EQ(o.end, RunOutcome::End::Died) << o.Summary();
  // Stops the test here if no death was recorded, since the next lines read the first entry.
  ASSERT_EQ(o.deaths.size(), 1u);
  // The loader places the level's origin away from the world's; positions are the level's.
  EXPECT_NEAR(o.deaths[0].x - LevelManager::StartPoint().x, 29, 1.0);
  // Dying 29 units into a level of 60 gives about 48.3 percent, with 2 points allowed either way.
  EXPECT_NEAR(o.progress, 100.0 * 29 / 60, 2.0);
  // Loaded (2), then the checkpoint at x 15 (3), both while the tutorial runs.
  EXPECT_EQ(o.tutorialSteps, (std::vector<int>{2, 3}));
  EXPECT_EQ(Names(o).back(), "death");
}

TEST_F(HarnessTest, TheRunCountsWithTheCurrentCharactersLives) {
  auto catalogue = std::make_shared<CharacterStorage>();
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    CharacterConfig c;
    c.Type = static_cast<CharacterType>(i);
    // Elf gets 2 permanent lives and the others 1, so a run that counted with another character
    // would fail the checks below.
    c.CountPermanentLives = i == static_cast<int>(CharacterType::Elf) ? 2 : 1;
    c.CountRestoreLives = 3;
    c.UpgradeData.push_back({});
    catalogue->Storage.push_back(c);
  }
  CharactersManager::ResetForTests();
  // The catalogue is put in place after the reset and before Init, so the manager starts with
  // these characters.
  CharacterStorage::SetInstance(catalogue);
  CharactersManager::Init();
  CharactersManager::SetCurrent(CharacterType::Elf);
  CharacterLives& elf = CharacterLives::Of(CharacterType::Elf);
  // A life is removed before the run, so the 2 consumable lives found at the end show that the run
  // starts from a full count.
  elf.RemoveLive();
  std::vector<CharacterLives*> counted;
  auto sub = RevivalsController::LivesReset.Add([&](CharacterLives* l) { counted.push_back(l); });

  LevelHarness::Options options;
  options.level = 1;
  options.timeoutSeconds = 10;
  RunOutcome o = LevelHarness::Play(options);
  ASSERT_EQ(o.end, RunOutcome::End::Finished) << o.Summary();
  ASSERT_FALSE(counted.empty());
  // Compares addresses: the run has to use the same lives object that the character owns, not a
  // copy with equal numbers.
  EXPECT_EQ(counted.back(), &elf);
  EXPECT_EQ(counted.back()->PermanentLives, 2);
  EXPECT_EQ(counted.back()->CurrentConsumableLives(), 2);
  // The handler refers to a local vector, so it has to be removed before the test returns. The two
  // lines below take the test catalogue away so that it does not reach later tests.
  RevivalsController::LivesReset.Remove(sub);
  CharactersManager::ResetForTests();
  CharacterStorage::SetInstance(nullptr);
}

TEST_F(HarnessTest, AMissingLevelIsReportedNotPlayed) {
  LevelHarness::Options options;
  options.level = 9;
  // Limits the wait for a level that never arrives; the outcome is then a result of its own and
  // not a death or a timeout of the run.
  options.loadTimeoutSeconds = 2;
  RunOutcome o = LevelHarness::Play(options);
  EXPECT_EQ(o.end, RunOutcome::End::NotLoaded);
  EXPECT_EQ(o.Summary(), "level 9 could not be loaded");
}

}  // namespace
}  // namespace run_test
