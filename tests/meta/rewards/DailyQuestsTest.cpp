/*
 * Exercises the daily quests controller, whose Data holds three slots, from drawing a set through
 * counting, claiming and skipping to the wait for a new quest. A claim is written to the file at
 * once, whereas progress and skips stay in memory until a pause, a resume, a quit or an explicit
 * save. Init loads the file, replaces quests whose wait has ended, limits waits that are too long
 * and draws a new set if the file is unusable. Tests compare the shared Data with a fresh read of
 * the file to tell these cases apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "RewardsFixture.h"
#include "core/ApplicationObserver.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "core/RecordFile.h"
#include "core/records/StreamBytes.h"

namespace rewards_test {
namespace {

// Written with a 64-bit operand so the tick count does not overflow an int.
constexpr int64_t kHour = int64_t{3600} * kTicksPerSecond;

// The lowest and highest target allowed for each kind, both included.
std::map<QuestType, std::pair<int, int>> Ranges() {
  return {{QuestType::DailyCoinsCount, {100, 500}}, {QuestType::DailyStarsCount, {5, 13}},
          {QuestType::DailyJumps, {10, 49}},        {QuestType::DailyLevelsComplete, {2, 4}},
          {QuestType::DailyJetPackFly, {2, 8}},     {QuestType::DailyGravityReverse, {5, 14}},
          {QuestType::DailyLongJumps, {10, 49}}};
}

// Duplicates collapse in a set, so a size of 3 means the three slots hold different kinds. Data
// must already be filled, as it is dereferenced here.
std::set<QuestType> Kinds() {
  std::set<QuestType> kinds;
  for (const QuestData& q : DailyQuestsController::Data->Quests) kinds.insert(q.Type);
  return kinds;
}

// Decodes the file on every call; the result is empty when there is no record to load.
std::optional<DailyQuestsData> OnDisk() {
  return Tarnwick::RecordFile::LoadOrThrow<DailyQuestsData>(DailyQuestsController::Path());
}

// Three quests of known kinds, none waiting.
void Known(int jumpsReceived = 0) {
  DailyQuestsData data;
  // The minimum date as ChangeTime marks a slot that is not waiting. The jump quest needs 10, so
  // passing 9 leaves it one step short and passing 10 makes it ready to claim.
  data.Quests.Add({DateTime::MinValue(), QuestType::DailyJumps, 10, jumpsReceived, 350});
  data.Quests.Add({DateTime::MinValue(), QuestType::DailyStarsCount, 5, 0, 350});
  data.Quests.Add({DateTime::MinValue(), QuestType::DailyLongJumps, 20, 0, 350});
  // Assigned directly, without Init, so no file is read or written. A test that later looks at the
  // file sees only what its own calls wrote.
  DailyQuestsController::Data = data;
}

using DailyQuests = RewardsTest;

TEST_F(DailyQuests, NewSetsHoldThreeDifferentKindsNeverCoinsWithTargetsInRange) {
  const auto ranges = Ranges();
  std::set<int> coinTargets;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    // A fixed seed makes each draw repeatable, and the messages below name the seed that failed.
    DailyQuestsController::Random().seed(seed);
    DailyQuestsController::CreateData();
    ASSERT_EQ(DailyQuestsController::Data->Quests.Count(), 3u);
    EXPECT_EQ(Kinds().size(), 3u) << "seed " << seed;
    // Coins are left out of a fresh set and can only come in through a replacement, which is why
    // their targets are collected in the inner loop.
    EXPECT_FALSE(Kinds().count(QuestType::DailyCoinsCount)) << "seed " << seed;
    for (const QuestData& q : DailyQuestsController::Data->Quests) {
      auto [lo, hi] = ranges.at(q.Type);
      EXPECT_GE(q.Required, lo);
      EXPECT_LE(q.Required, hi);
      EXPECT_EQ(q.Reward, 350);
      EXPECT_EQ(q.Received, 0);
      EXPECT_EQ(q.ChangeTime, DateTime::MinValue());
    }
    // Every replacement draws a kind none of the three holds, the replaced one included.
    for (int i = 0; i < 6; ++i) {
      // Six rounds visit the slots as 0, 1, 2, 0, 1, 2, so each is replaced twice.
      const int slot = i % 3;
      // Taken before the replacement, so it still includes the kind about to leave. Drawing that
      // same kind again would fail the check.
      const std::set<QuestType> before = Kinds();
      DailyQuestsController::RandomDailyQuest(slot);
      const QuestType now = DailyQuestsController::Data->Quests[slot].Type;
      EXPECT_FALSE(before.count(now)) << "seed " << seed;
      EXPECT_EQ(Kinds().size(), 3u);
      if (now == QuestType::DailyCoinsCount)
        coinTargets.insert(DailyQuestsController::Data->Quests[slot].Required);
    }
  }
  // Coin targets come in whole hundreds. The 50 seeds make 300 replacements, enough for all five
  // values to turn up.
  EXPECT_EQ(coinTargets, (std::set<int>{100, 200, 300, 400, 500}));
  // What is in memory is what the file holds.
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->Quests, DailyQuestsController::Data->Quests);
}

TEST_F(DailyQuests, CountersCountOnlyAQuestInProgressAndShowTheBadgeOnce) {
  // Data holds no quests yet, so both the counter and the completion query have to cope with that.
  DailyQuestsController::IncreaseValue(QuestType::DailyJumps, 1);  // before Init: nothing
  EXPECT_FALSE(DailyQuestsController::IsAnyQuestCompleted());
  Known(9);
  // Looks the slot up again on each call and returns a copy, so every check sees the current
  // value.
  auto q = [](int slot) { return DailyQuestsController::Data->Quests[slot]; };
  DailyQuestsController::IncreaseValue(QuestType::DailyJumps, 1);
  EXPECT_EQ(q(0).Received, 10);
  // Going from 9 to 10 reaches the target and shows the badge. The further jump below adds neither
  // progress nor a second badge.
  EXPECT_EQ(shown, (std::vector<std::string>{"DailyQuests"}));
  EXPECT_TRUE(DailyQuestsController::IsAnyQuestCompleted());
  DailyQuestsController::IncreaseValue(QuestType::DailyJumps, 1);
  EXPECT_EQ(q(0).Received, 10) << "counting stops at the target";
  EXPECT_EQ(shown.size(), 1u);
  // The first step gives 3 of 5, so the quest is still open and the second step counts in full: 6,
  // not cut back to 5.
  DailyQuestsController::IncreaseValue(QuestType::DailyStarsCount, 3);
  DailyQuestsController::IncreaseValue(QuestType::DailyStarsCount, 3);
  EXPECT_EQ(q(1).Received, 6) << "a step past the target stays";
  DailyQuestsController::IncreaseValue(QuestType::DailyCoinsCount, 1);  // no slot holds it
  // A waiting slot counts nothing.
  ASSERT_TRUE(DailyQuestsController::ChangeQuest(2));
  // The quest in slot 2 was skipped just above. Its kind still matches, but a waiting slot must
  // not collect progress for a quest the player gave up.
  DailyQuestsController::IncreaseValue(QuestType::DailyLongJumps, 1);
  EXPECT_EQ(q(2).Received, 0);
  // Counting writes nothing.
  EXPECT_FALSE(std::filesystem::exists(DailyQuestsController::Path()));
}

TEST_F(DailyQuests, AClaimPaysOnceAndTheSlotWaitsTwoHoursWhichASpeedupShortens) {
  Known(10);
  // Both handlers write to one list, which shows that the completion event comes before the one
  // that starts the countdown.
  std::vector<std::string> order;
  [[maybe_unused]] auto a =
      DailyQuestsController::QuestCompleted.Add([&](QuestData) { order.push_back("completed"); });
  [[maybe_unused]] auto b =
      DailyQuestsController::StartTimer.Add([&](QuestData) { order.push_back("timer"); });
  const DateTime claimed = Now();
  ASSERT_TRUE(DailyQuestsController::QuestComplete(0));
  EXPECT_EQ(order, (std::vector<std::string>{"completed", "timer"}));
  // A copy of the slot after the claim. Comparing against it later shows that refused claims did
  // not restart the wait.
  const QuestData waiting = DailyQuestsController::Data->Quests[0];
  EXPECT_EQ(waiting.ChangeTime.Ticks, claimed.Ticks + 2 * kHour);
  EXPECT_TRUE(waiting.IsRefresh());
  EXPECT_EQ(waiting.RefreshDuration(), 7200);
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->Quests[0], waiting) << "a claim is written at once";
  // A second tap, and a claim of a quest not done, pay nothing and change nothing.
  EXPECT_FALSE(DailyQuestsController::QuestComplete(0));
  EXPECT_FALSE(DailyQuestsController::QuestComplete(1));
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(DailyQuestsController::Data->Quests[0], waiting);

  DailyQuestsController::SpeedupRefresh(0);
  // One speed-up takes half an hour off the two hours. The end is now 3 / 2 hours, or 5400
  // seconds, after the claim.
  EXPECT_EQ(DailyQuestsController::Data->Quests[0].ChangeTime.Ticks, claimed.Ticks + 3 * kHour / 2);
  // This is 5399 seconds, one short of the end. The two more below pass it.
  Tick(3600 + 1799);
  EXPECT_TRUE(DailyQuestsController::Data->Quests[0].IsRefresh());
  Tick(2);
  EXPECT_FALSE(DailyQuestsController::Data->Quests[0].IsRefresh());
  const QuestData ended = DailyQuestsController::Data->Quests[0];
  DailyQuestsController::SpeedupRefresh(0);
  EXPECT_EQ(DailyQuestsController::Data->Quests[0], ended) << "a speed-up after the wait does nothing";
}

TEST_F(DailyQuests, ASkipWaitsWithoutRewardAndIsWrittenOnTheNextPause) {
  DailyQuestsController::Init();
  // Init drew this set at random, so the quest is copied and not assumed. The copy also stands for
  // what the file should still hold after the skip.
  const QuestData before = DailyQuestsController::Data->Quests[1];
  int completed = 0;
  [[maybe_unused]] auto s = DailyQuestsController::QuestCompleted.Add([&](QuestData) { ++completed; });
  ASSERT_TRUE(DailyQuestsController::ChangeQuest(1));
  EXPECT_FALSE(DailyQuestsController::ChangeQuest(1)) << "a waiting slot cannot be skipped again";
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(DailyQuestsController::Data->Quests[1].ChangeTime.Ticks, Now().Ticks + 2 * kHour);
  EXPECT_EQ(OnDisk()->Quests[1], before) << "not written by the skip itself";
  Tarnwick::ApplicationObserver::Instance()->Paused(true);
  EXPECT_EQ(OnDisk()->Quests[1], DailyQuestsController::Data->Quests[1]);
  // Changes memory once more after the pause, so the write on resume has something new to store.
  DailyQuestsController::SpeedupRefresh(1);
  Tarnwick::ApplicationObserver::Instance()->Paused(false);
  EXPECT_EQ(OnDisk()->Quests[1], DailyQuestsController::Data->Quests[1]) << "a resume writes too";
  // The kind is read from slot 0 because it was drawn at random. A single step is then in memory
  // only until the quit saves it.
  DailyQuestsController::IncreaseValue(DailyQuestsController::Data->Quests[0].Type, 1);
  Tarnwick::ApplicationObserver::Quit();
  EXPECT_EQ(OnDisk()->Quests[0].Received, 1) << "quitting writes the progress";
}

TEST_F(DailyQuests, ANextStartReplacesAnEndedWaitAndKeepsARunningOne) {
  Known(10);
  ASSERT_TRUE(DailyQuestsController::QuestComplete(0));
  // Both slots now wait two hours, slot 0 after a claim and slot 1 after a skip. Three speed-ups
  // of 30 minutes bring slot 1 down to 120 - 90 = 30 minutes.
  ASSERT_TRUE(DailyQuestsController::ChangeQuest(1));
  DailyQuestsController::SpeedupRefresh(1);
  DailyQuestsController::SpeedupRefresh(1);
  DailyQuestsController::SpeedupRefresh(1);  // this one ends in 30 minutes
  // Skips do not write the file themselves, so without this save the restart would not find the
  // shortened wait.
  DailyQuestsController::SaveData();
  Restart();
  // One hour on, slot 0 has an hour left and slot 1 ended half an hour ago, so the two take
  // different paths in Init.
  SetNow(Plus(Now(), 3600));
  std::vector<QuestData> timers;
  // Added before Init, which raises the event for a wait that is still running so its countdown
  // can go on.
  [[maybe_unused]] auto s = DailyQuestsController::StartTimer.Add([&](QuestData q) { timers.push_back(q); });
  DailyQuestsController::Init();
  const auto& quests = DailyQuestsController::Data->Quests;
  EXPECT_EQ(quests[0].Type, QuestType::DailyJumps) << "an hour left: still waiting";
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].Type, QuestType::DailyJumps);
  EXPECT_NE(quests[1].Type, QuestType::DailyStarsCount) << "its wait ended while closed: a new quest";
  EXPECT_EQ(quests[1].ChangeTime, DateTime::MinValue());
  EXPECT_EQ(Kinds().size(), 3u);
  EXPECT_EQ(quests[2].Type, QuestType::DailyLongJumps);
}

TEST_F(DailyQuests, AClockSetBackCannotStretchAWaitPastTwoHours) {
  Known(10);
  ASSERT_TRUE(DailyQuestsController::QuestComplete(0));
  Restart();
  // The saved end now lies 30 days and two hours ahead. Init has to cut it to two hours from the
  // new present, or the slot would be blocked for a month.
  SetNow(Plus(Now(), -30 * 86400.0));  // the device clock went a month back
  testing_support::LogCapture log;
  DailyQuestsController::Init();
  EXPECT_EQ(DailyQuestsController::Data->Quests[0].ChangeTime.Ticks, Now().Ticks + 2 * kHour);
  EXPECT_EQ(DailyQuestsController::Data->Quests[0].Type, QuestType::DailyJumps);
  EXPECT_TRUE(log.Has("shortened"));
  // Shortening the wait must leave the slot waiting. If it became an open quest, its full progress
  // could be claimed a second time.
  EXPECT_FALSE(DailyQuestsController::QuestComplete(0)) << "still claimed: no second payment";
}

TEST_F(DailyQuests, ADamagedFileIsLoggedAndGivesANewSet) {
  auto encode = [](const DailyQuestsData& d) {
    return Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(d));
  };
  DailyQuestsData two, twins, foreign;
  // Progress of 3 is stored here on purpose. The check below that every quest has Received 0 then
  // shows that nothing was carried over from a rejected file.
  two.Quests.Add({DateTime::MinValue(), QuestType::DailyJumps, 10, 3, 350});
  two.Quests.Add({DateTime::MinValue(), QuestType::DailyStarsCount, 5, 0, 350});
  twins = two;
  twins.Quests.Add({DateTime::MinValue(), QuestType::DailyJumps, 12, 0, 350});
  foreign = two;
  foreign.Quests.Add({DateTime::MinValue(), QuestType(9), 12, 0, 350});
  const std::string full = encode(twins);
  // The first two texts fail while being decoded. The other three are complete streams whose
  // content breaks a rule: three quests, no kind twice, known kinds only.
  const std::pair<const char*, std::string> cases[] = {
      {"not Base64", "@@@@"},
      {"cut short", full.substr(0, full.size() / 2)},
      {"two quests", encode(two)},
      {"a kind twice", encode(twins)},
      {"an unknown kind", encode(foreign)},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    Restart();
    // The temporary stream closes with this statement, so Init finds the whole text.
    std::ofstream(DailyQuestsController::Path(), std::ios::trunc) << text;
    testing_support::LogCapture log;
    ASSERT_NO_THROW(DailyQuestsController::Init());
    EXPECT_FALSE(log.entries().empty()) << "logged";
    ASSERT_EQ(DailyQuestsController::Data->Quests.Count(), 3u);
    EXPECT_EQ(Kinds().size(), 3u);
    for (const QuestData& q : DailyQuestsController::Data->Quests) EXPECT_EQ(q.Received, 0);
    // The new set is written straight away and replaces the damaged file, so the next start loads
    // it normally.
    ASSERT_TRUE(OnDisk());
    EXPECT_EQ(OnDisk()->Quests, DailyQuestsController::Data->Quests);
  }
}

TEST_F(DailyQuests, TheFileIsTheRecordStreamByteForByte) {
  using records_test::Bytes;
  DailyQuestsData data;
  // One waiting quest with a local date and one with the minimum date, so both forms of ChangeTime
  // appear in the stream.
  data.Quests.Add({DateTime{0x08DAB1F0C4A3B000, DateTimeKind::Local}, QuestType::DailyJumps, 20, 5, 350});
  data.Quests.Add({DateTime::MinValue(), QuestType::DailyLongJumps, 3, 0, 350});
  DailyQuestsController::Data = data;
  DailyQuestsController::SaveData();

  const std::string lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string listName = "System.Collections.Generic.List`1[[QuestData, " + lib + "]]";
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(lib);
  b.U8(5).I32(1).Str("DailyQuestsData").I32(1).Str("Quests").U8(3).Str(listName).I32(2);
  b.U8(9).I32(3);
  b.U8(4).I32(3).Str(listName).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(4).U8(0).U8(0).Str("QuestData[]").I32(2).U8(8).U8(8);
  // Size and version are both 2 after two additions, although the array behind the list has room
  // for four.
  b.U8(9).I32(4).I32(2).I32(2);
  b.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("QuestData").I32(2);
  b.U8(9).I32(5).U8(9).I32(6).U8(13).U8(2);
  b.U8(5).I32(5).Str("QuestData").I32(5);
  b.Str("ChangeTime").Str("Type").Str("Required").Str("Received").Str("Reward");
  b.U8(0).U8(4).U8(0).U8(0).U8(0);
  b.U8(13).Str("QuestType").I32(2).U8(8).U8(8).U8(8);
  b.I32(2);
  // The local mark goes into the top two bits above the ticks. The minimum date of the second
  // quest has no mark and is written as plain zero.
  b.U64(0x08DAB1F0C4A3B000 | (uint64_t{2} << 62));
  // The kind is saved as its number, here 2 for DailyJumps and below 6 for DailyLongJumps.
  // Renumbering the enum would therefore change the meaning of files already saved.
  b.U8(5).I32(-7).Str("QuestType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
  b.I32(20).I32(5).I32(350);
  // Object 6 reuses the class described with object 5, so only its values follow. In the same way
  // the second kind, -8, refers back to -7.
  b.U8(1).I32(6).I32(5);
  b.U64(0);
  b.U8(1).I32(-8).I32(-7).I32(6);
  b.I32(3).I32(0).I32(350);
  b.End();

  // The path is spelled out instead of taken from Path(), so the file name is fixed by this test
  // as well.
  std::ifstream in(app.dataDir() + "/DailyQuestsData.bin");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, Tarnwick::Base64::Encode(b.bytes()));
}

}  // namespace
}  // namespace rewards_test
