// Restorable lives on the one-second tick, across pauses and restarts.
#include <gtest/gtest.h>

#include "CharactersFixture.h"
#include "core/RecordFile.h"
#include "core/TickTimer.h"
#include "meta/characters/CharacterDataLoader.h"

namespace characters_test {
namespace {

// Runs on MusicBoy, who is available from the first start. The subscriptions are made after Init,
// because the lives object has to exist before its events can be used.
class LivesTest : public CharactersTest {
 protected:
  void SetUp() override {
    CharactersTest::SetUp();
    Init();
    subs = {lives().Updated.Add([this] { log.push_back("updated"); }),
            lives().Added.Add([this] { log.push_back("added"); }),
            lives().Removed.Add([this] { log.push_back("removed"); }),
            lives().FullRestored.Add([this] { log.push_back("restored"); })};
  }
  // Looks the object up on each call and keeps no reference, since Restart replaces the managers.
  CharacterLives& lives() { return CharacterLives::Of(CharacterType::MusicBoy); }
  // (missing lives, seconds left) after each of the ticks asked for.
  std::vector<std::string> log;
  std::vector<engine::Subscription> subs;
};

TEST_F(LivesTest, ANewRecordHasEveryLifeAndNoCountdown) {
  EXPECT_EQ(lives().LifeRestoreTime(), 300);
  EXPECT_EQ(lives().PermanentLives, 1);
  EXPECT_EQ(lives().MaxConsumableLives(), 3);
  EXPECT_EQ(lives().CurrentConsumableLives(), 3);
  EXPECT_EQ(lives().FullRestoreSeconds, 0);
  // There is no timer object while no life is missing; the restart tests below rely on this too.
  EXPECT_EQ(lives().Timer(), nullptr);
}

TEST_F(LivesTest, TwoSpentLivesComeBackOneStepApart) {
  lives().RemoveLive();
  lives().RemoveLive();
  EXPECT_EQ(lives().CurrentConsumableLives(), 1);
  // Each spent life adds one step of 300 s to the same wait, so two give 600.
  EXPECT_EQ(lives().FullRestoreSeconds, 600);
  // The moment is saved at once: a restart knows it too.
  EXPECT_EQ(Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File("MusicBoy.bin"))->LivesRestoreEndTime.Ticks,
            TimeManager::CurrentTime().Ticks + 600 * Tarnwick::Clock::kTicksPerSecond);
  // Drops what the two spends logged, so the later comparison covers the ticks alone.
  log.clear();

  struct Step {
    int ticks;  // from the spend
    float secondsLeft;
    int missing;
  };
  // Missing lives are the seconds left divided by 300, rounded up: 301 s still means 2, exactly
  // 300 s means 1, and 0 s means none.
  const Step steps[] = {{1, 599, 2}, {299, 301, 2}, {300, 300, 1}, {599, 1, 1}, {600, 0, 0}};
  int done = 0;
  for (const Step& s : steps) {
    // The table counts from the spend, so just the difference is run: 1 tick, then 298, then 1,
    // and so on.
    Tick(s.ticks - done);
    done = s.ticks;
    EXPECT_EQ(lives().FullRestoreSeconds, s.secondsLeft) << s.ticks;
    EXPECT_EQ(lives().LivesRestoringCount(), s.missing) << s.ticks;
    EXPECT_EQ(lives().CurrentConsumableLives(), 3 - s.missing) << s.ticks;
  }
  // One pair per life that came back, nothing on the other ticks.
  EXPECT_EQ(log, (std::vector<std::string>{"updated", "added", "updated", "added"}));
  Tick(5);
  EXPECT_EQ(log.size(), 4u) << "the countdown ended with the last life";
}

TEST_F(LivesTest, AResumeCatchesUpWithTheTimeSpentPaused) {
  lives().RemoveLive();
  Tick(100);
  EXPECT_EQ(lives().FullRestoreSeconds, 200);
  // 150 s in the background: no ticks, then the resume recomputes from the deadline and
  // ticks once at once.
  uptime += 150;
  // The wall clock counts in microseconds. It moves by the same 150 s as the uptime, but without
  // raising a tick.
  unixMicros += 150'000'000;
  GlobalTimer::SecondsChangeInPause.Raise(static_cast<float>(uptime));
  // 200 s were left; 150 s of pause leave 50, and the one immediate tick makes it 49.
  EXPECT_EQ(lives().FullRestoreSeconds, 49);
  EXPECT_EQ(lives().CurrentConsumableLives(), 2);
  Tick(49);
  EXPECT_EQ(lives().CurrentConsumableLives(), 3);
  EXPECT_EQ(log.back(), "added");
}

TEST_F(LivesTest, ARestartWorksFromTheStoredMoment) {
  lives().RemoveLive();
  lives().RemoveLive();
  Pass(150);
  Restart();
  EXPECT_EQ(lives().CurrentConsumableLives(), 1);
  // Pass raises no ticks, so 600 - 150 = 450 can come only from the saved end time.
  EXPECT_EQ(lives().FullRestoreSeconds, 450);
  ASSERT_NE(lives().Timer(), nullptr);
  // One second more than the 450 left, so the wait has run out before the next start.
  Pass(451);
  Restart();
  EXPECT_EQ(lives().CurrentConsumableLives(), 3);
  EXPECT_EQ(lives().Timer(), nullptr);
}

TEST_F(LivesTest, RestoringAllStopsTheCountdownAndRaisesUpdatedThenFullRestored) {
  lives().RemoveLive();
  log.clear();
  lives().RestoreAllLives();
  // Restoring everything at once raises no "added", unlike lives that come back through the
  // countdown.
  EXPECT_EQ(log, (std::vector<std::string>{"updated", "restored"}));
  EXPECT_EQ(lives().CurrentConsumableLives(), 3);
  EXPECT_EQ(lives().Timer(), nullptr);
}

TEST_F(LivesTest, SpendingWithNoLifeLeftStillPushesTheWait) {
  for (int i = 0; i < 4; ++i) lives().RemoveLive();
  EXPECT_EQ(lives().CurrentConsumableLives(), 0);
  // Four spends of 300 s give 1200, although there were just three lives. The count stops at 0 and
  // does not go negative.
  EXPECT_EQ(lives().FullRestoreSeconds, 1200);
  EXPECT_EQ(log.back(), "removed");
}

TEST_F(LivesTest, ALevelUpDuringAWaitRaisesTheMaximumAndKeepsTheMissingCount) {
  lives().RemoveLive();
  CharactersManager::GetCharacterData(CharacterType::MusicBoy).LevelManager().IncreaseLevel();
  EXPECT_EQ(lives().MaxConsumableLives(), 4);
  // Level 2 brings one extra life: the maximum goes from 3 to 4, one life is still missing, and 3
  // are left.
  EXPECT_EQ(lives().CurrentConsumableLives(), 3);
  EXPECT_EQ(lives().LivesRestoringCount(), 1);
}

TEST_F(CharactersTest, TheMaximumAddsTheExtraLivesOfEveryLevelReached) {
  Entry(CharacterType::Queen).CountRestoreLives = 2;
  Entry(CharacterType::Queen).UpgradeData = {Level(1, 10), Level(2, 0)};
  Init();
  const CharacterConfig& queen = CharacterStorage::Instance().ConfigOf(CharacterType::Queen);
  EXPECT_EQ(queen.GetTotalRestoreLivesAtLevel(0), 2);
  EXPECT_EQ(queen.GetTotalRestoreLivesAtLevel(1), 3);
  // The base of 2 plus the extra lives of both levels, 1 and 2, makes 5.
  EXPECT_EQ(queen.GetTotalRestoreLivesAtLevel(2), 5);
  // Levels count from 1 and the list from 0, so level 1 is the first element and level 3 is past
  // the end of these two.
  EXPECT_EQ(&queen.GetLevelData(1), &queen.UpgradeData[0]);
  EXPECT_THROW(queen.GetLevelData(3), std::out_of_range);
  CharacterLives& lives = CharacterLives::Of(CharacterType::Queen);
  EXPECT_EQ(lives.MaxConsumableLives(), 3);
  CharactersManager::GetCharacterData(CharacterType::Queen).LevelManager().IncreaseLevel();
  // The reference taken before the level-up sees the new maximum without a reload.
  EXPECT_EQ(lives.MaxConsumableLives(), 5);
}

}  // namespace
}  // namespace characters_test
