// A level played through the headless harness counts into the daily quests and is paid
// by the coin boosters held, both read from the data folder as a start reads them.
#include <gtest/gtest.h>

#include "core/ApplicationObserver.h"
#include "core/RecordFile.h"
#include "core/TimeManager.h"
#include "harness/LevelHarness.h"
#include "meta/rewards/BoostersManager.h"
#include "meta/rewards/DailyQuestsController.h"
#include "support/TestSupport.h"

namespace {

TEST(RewardsRun, Level1CountsItsCoinsAndJumpsIntoTheQuestsAndABoosterDoublesTheCoins) {
  testing_support::HeadlessApp app("");
  DailyQuestsData quests;
  quests.Quests.Add({Tarnwick::DateTime::MinValue(), QuestType::DailyCoinsCount, 500, 0, 350});
  quests.Quests.Add({Tarnwick::DateTime::MinValue(), QuestType::DailyJumps, 1000, 0, 350});
  quests.Quests.Add({Tarnwick::DateTime::MinValue(), QuestType::DailyStarsCount, 5, 0, 350});
  ASSERT_TRUE(Tarnwick::RecordFile::Save(DailyQuestsController::Path(), quests));
  Tarnwick::List<BoosterData> boosters;
  boosters.Add(BoosterData(BoosterType::CoinsX2, TimeManager::CurrentTime(), 60, false));
  ASSERT_TRUE(Tarnwick::RecordFile::Save(BoostersManager::Path(), boosters));

  LevelHarness::Options options;
  std::string error;
  ASSERT_TRUE(options.input.LoadFile(std::string(RR_ASSETS_DIR) + "/Levels/Hell/1.input", error)) << error;
  RunOutcome out = LevelHarness::Play(options);
  ASSERT_EQ(out.end, RunOutcome::End::Finished) << out.Summary();
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  Tarnwick::ApplicationObserver::Quit();  // the game saves the quests when it ends

  auto saved = Tarnwick::RecordFile::LoadOrThrow<DailyQuestsData>(DailyQuestsController::Path());
  ASSERT_TRUE(saved);
  const int picked = saved->Quests[0].Received;
  EXPECT_GT(picked, 0);
  EXPECT_EQ(out.coins, 2 * picked) << "one booster: every coin picked up counts twice";
  EXPECT_GT(saved->Quests[1].Received, 0) << "jumps";
  EXPECT_EQ(saved->Quests[2].Received, 0) << "stars are counted by the end-of-level popup";
}

}  // namespace
