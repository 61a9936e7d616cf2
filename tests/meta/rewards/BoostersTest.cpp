/*
 * Drives the boosters manager through grants, ticks, restarts and clock changes, and compares its
 * list in memory with the file it writes. The manager's state and events are static, so the
 * fixture records event names in order and clears the handlers after each test. A test that looks
 * at loading first prepares the file and the clock and then calls Initialize, which reads both.
 * The last test bypasses grants and fixes the exact saved bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "RewardsFixture.h"
#include "core/ApplicationObserver.h"
#include "core/Base64.h"
#include "core/PrefsSerializer.h"
#include "core/RecordFile.h"
#include "core/records/StreamBytes.h"

namespace rewards_test {
namespace {

// The int64_t operand keeps the product in 64 bits. One minute is 600,000,000 ticks, the same step
// the byte test below adds to its start time.
constexpr int64_t kMinute = int64_t{60} * kTicksPerSecond;

// Reads the file afresh on each call and never looks at the manager's list, so it shows what a new
// start would find. When nothing is loaded it gives an empty vector.
std::vector<BoosterData> OnDisk() {
  auto list = Tarnwick::RecordFile::LoadOrThrow<Tarnwick::List<BoosterData>>(BoostersManager::Path());
  return list ? list->Items() : std::vector<BoosterData>{};
}

// Keeps the names of the three events in one vector, so a test can check which were raised and in
// what order.
class Boosters : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    subs.push_back(BoostersManager::BoosterAdded.Add([this](BoosterData) { events.push_back("added"); }));
    subs.push_back(BoostersManager::Changed.Add([this](BoosterData) { events.push_back("changed"); }));
    subs.push_back(BoostersManager::Removed.Add([this](BoosterData) { events.push_back("removed"); }));
  }
  void TearDown() override {
    // The handlers capture this fixture. They are cleared before it is destroyed, otherwise the
    // static events would go on calling into a dead object.
    BoostersManager::BoosterAdded.Clear();
    BoostersManager::Changed.Clear();
    BoostersManager::Removed.Clear();
    RewardsTest::TearDown();
  }
  std::vector<std::string> events;
  std::vector<engine::Subscription> subs;
};

// Boosters add up and do not multiply. With CoinsX2 and Vip held, 4 coins become 4 + 4 + 4 = 12,
// where doubling twice would give 16. With none held the value comes back unchanged.
TEST_F(Boosters, EachBoosterHeldAddsTheCoinsValueOnce) {
  BoostersManager::Initialize();
  EXPECT_EQ(BoostersManager::CoinsBoost(1), 1);
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);
  EXPECT_EQ(BoostersManager::CoinsBoost(1), 2);
  BoostersManager::Add(BoosterType::Vip, 0, true);
  EXPECT_EQ(BoostersManager::CoinsBoost(1), 3);
  EXPECT_EQ(BoostersManager::CoinsBoost(4), 12);
  EXPECT_TRUE(BoostersManager::IsSpecialOfferActive);
  EXPECT_TRUE(PrefsSerializer::Load<bool>("SpecialOffer", false)) << "any unlimited booster sets it";
  EXPECT_EQ(events, (std::vector<std::string>{"added", "added"}));
}

TEST_F(Boosters, ASecondGrantOfAKindExtendsTheFirstAndIsWrittenAtOnce) {
  BoostersManager::Initialize();
  // Taken before the first grant, so both expected end times can be counted from the same moment.
  const DateTime first = Now();
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);
  Tick(60);
  BoostersManager::Add(BoosterType::CoinsX2, 15, false);
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  // The second grant comes a minute later but adds its 15 minutes to the old end, not to the
  // current time: 15 + 15 = 30 minutes after the first grant. Counting from the second grant would
  // give 16.
  EXPECT_EQ(BoostersManager::Data[0].EndTime.Ticks, first.Ticks + 30 * kMinute);
  EXPECT_EQ(events, (std::vector<std::string>{"added", "changed"}));
  // Killed before any pause: the extension is already on disk.
  ASSERT_EQ(OnDisk().size(), 1u);
  EXPECT_EQ(OnDisk()[0], BoostersManager::Data[0]);
  Restart();
  BoostersManager::Initialize();
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_EQ(BoostersManager::Data[0].EndTime.Ticks, first.Ticks + 30 * kMinute);
}

// The limited grant is turned into an unlimited one in place, so the list still holds one record.
// Its end becomes the largest date, and a later limited grant must not pull that back.
TEST_F(Boosters, AnUnlimitedGrantMakesAHeldLimitedBoosterUnlimited) {
  BoostersManager::Initialize();
  BoostersManager::Add(BoosterType::SpecialOffer, 15, false);
  BoostersManager::Add(BoosterType::SpecialOffer, 0, true);
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_TRUE(BoostersManager::Data[0].UnlimitedBonus);
  EXPECT_EQ(BoostersManager::Data[0].EndTime, DateTime::MaxValue());
  BoostersManager::Add(BoosterType::SpecialOffer, 15, false);
  EXPECT_EQ(BoostersManager::Data[0].EndTime, DateTime::MaxValue()) << "an unlimited one stays as it is";
  Tick(3600);
  EXPECT_EQ(BoostersManager::Data.Count(), 1u) << "never expires";
}

TEST_F(Boosters, ALimitedBoosterExpiresOnTheTickWithNoBadgeAlive) {
  BoostersManager::Initialize();
  BoostersManager::Add(BoosterType::CoinsX2, 2, false);
  BoostersManager::Add(BoosterType::Vip, 0, true);
  // Two minutes are 120 seconds. At 119 the booster still counts; the next second reaches the end
  // exactly and removes it, taking the boost from 3 to 2.
  Tick(119);
  EXPECT_EQ(BoostersManager::CoinsBoost(1), 3);
  Tick(1);
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_EQ(BoostersManager::Data[0].Type, BoosterType::Vip);
  EXPECT_EQ(BoostersManager::CoinsBoost(1), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"added", "added", "removed"}));
  // The removal has reached the file too, so the ended booster cannot come back at the next start.
  EXPECT_EQ(OnDisk().size(), 1u);
  // A badge finishing its own countdown afterwards removes nothing more.
  BoostersManager::Remove(BoosterType::CoinsX2);
  EXPECT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(Boosters, RecordsThatEndedWhileClosedAreDroppedAndAClockSetBackKeepsTheRest) {
  BoostersManager::Initialize();
  BoostersManager::Add(BoosterType::CoinsX2, 10, false);
  BoostersManager::Add(BoosterType::SpecialOffer, 60, false);
  const DateTime granted = Now();
  Restart();
  // Half an hour after the grant the 10-minute booster is over and the 60-minute one is still
  // running.
  SetNow(Plus(granted, 30 * 60));
  BoostersManager::Initialize();
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  EXPECT_EQ(BoostersManager::Data[0].Type, BoosterType::SpecialOffer);

  // The clock goes a day back: the booster was granted "tomorrow". It is kept, with
  // no more time than it had.
  Restart();
  SetNow(Plus(granted, -86400));
  // Capturing starts before Initialize, because the message about the clock is logged during
  // loading.
  testing_support::LogCapture log;
  BoostersManager::Initialize();
  ASSERT_EQ(BoostersManager::Data.Count(), 1u);
  // The start moves to the present and the end follows at the granted length of 60 minutes.
  // Keeping the stored dates would have let the booster run for a day longer.
  EXPECT_EQ(BoostersManager::Data[0].StartTime.Ticks, Now().Ticks);
  EXPECT_EQ(BoostersManager::Data[0].EndTime.Ticks, Now().Ticks + 60 * kMinute);
  EXPECT_TRUE(log.Has("clock went back"));
}

TEST_F(Boosters, ADamagedFileIsLoggedAndGivesNoBoosters) {
  Tarnwick::List<BoosterData> bad;
  // The cast makes a value outside the known kinds. The record still serializes well, so this case
  // gets through decoding and has to be caught by a check of the content.
  bad.Add({BoosterType(7), Now(), 15, false});
  const std::pair<const char*, std::string> cases[] = {
      {"not Base64", "%%%"},
      {"cut short", Tarnwick::Base64::Encode(std::vector<uint8_t>{0, 1, 0, 0, 0, 255})},
      {"an unknown kind", Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(bad))},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    Restart();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Initialize reads it.
    std::ofstream(BoostersManager::Path(), std::ios::trunc) << text;
    testing_support::LogCapture log;
    ASSERT_NO_THROW(BoostersManager::Initialize());
    EXPECT_FALSE(log.entries().empty());
    EXPECT_EQ(BoostersManager::Data.Count(), 0u);
    EXPECT_EQ(BoostersManager::CoinsBoost(1), 1);
  }
}

// Add has already written the file, so it is deleted before the pause and again before the quit.
// Each time the file can only reappear through the trigger being tested.
TEST_F(Boosters, QuitAndPauseWriteTheList) {
  BoostersManager::Initialize();
  BoostersManager::Add(BoosterType::CoinsX2, 5, false);
  std::filesystem::remove(BoostersManager::Path());
  Tarnwick::ApplicationObserver::Instance()->Paused(true);
  EXPECT_EQ(OnDisk().size(), 1u);
  std::filesystem::remove(BoostersManager::Path());
  Tarnwick::ApplicationObserver::Quit();
  EXPECT_EQ(OnDisk().size(), 1u);
}

// The expected stream is put together by hand, so a change in member order, type names, object
// numbers or date encoding breaks this test before it breaks players' saves.
TEST_F(Boosters, TheFileIsTheListStreamByteForByte) {
  using records_test::Bytes;
  const int64_t start = 0x08DAB1F0C4A3B000;
  BoostersManager::Data = {};  // a new list: version 2 after two additions
  BoostersManager::Data.Add(
      BoosterData(BoosterType::CoinsX2, DateTime{start, DateTimeKind::Local}, 1, false));
  BoostersManager::Data.Add(BoosterData(BoosterType::Vip, DateTime{start, DateTimeKind::Local}, 0, true));
  BoostersManager::SaveData();

  const std::string lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const std::string listName = "System.Collections.Generic.List`1[[BoosterData, " + lib + "]]";
  // A date is stored as its ticks with the kind in the top two bits, and 2 there means local time.
  const uint64_t local = uint64_t{2} << 62;
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(lib);
  b.U8(4).I32(1).Str(listName).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(4).U8(0).U8(0).Str("BoosterData[]").I32(2).U8(8).U8(8);
  b.U8(9).I32(3).I32(2).I32(2);
  // The backing array has four places for two items. The two references below are therefore
  // followed by a run of two empty places.
  b.U8(7).I32(3).U8(0).I32(1).I32(4).U8(4).Str("BoosterData").I32(2);
  b.U8(9).I32(4).U8(9).I32(5).U8(13).U8(2);
  b.U8(5).I32(4).Str("BoosterData").I32(4).Str("Type").Str("StartTime").Str("EndTime").Str("UnlimitedBonus");
  b.U8(4).U8(0).U8(0).U8(0).Str("BoosterType").I32(2).U8(13).U8(13).U8(1).I32(2);
  b.U8(5).I32(-6).Str("BoosterType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(0);
  // The one-minute grant ends 600,000,000 ticks after its start, and both dates carry the local
  // mark.
  b.U64(start | local).U64((start + 600'000'000) | local).U8(0);
  // The second booster, object 5, refers back to the class described with object 4, so its member
  // names are not written again.
  b.U8(1).I32(5).I32(4);
  b.U8(1).I32(-7).I32(-6).I32(2);
  // An unlimited booster stores the largest date, which has no local mark, unlike its start.
  b.U64(start | local).U64(DateTime::kMaxTicks).U8(1);
  b.End();

  std::ifstream in(app.dataDir() + "/BoostersData.bin");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, Tarnwick::Base64::Encode(b.bytes()));
}

}  // namespace
}  // namespace rewards_test
