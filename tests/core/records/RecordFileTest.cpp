/*
 * Saves records to files as Base64 text and loads them back, then checks what happens to the file
 * when that goes wrong. The outcomes differ by cause: a missing file is simply no record, a
 * damaged one is moved aside and logged, and one that cannot be read stays in place and blocks
 * later saves until a load succeeds. LoadOrThrow reports the last two as exceptions and leaves the
 * file alone. Read failures are simulated through a hook in engine::File, which the fixture sets
 * and clears.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "TestRecords.h"
#include "core/Base64.h"
#include "core/RecordFile.h"
#include "engine/File.h"
#include "support/TestSupport.h"

namespace records_test {
namespace {

using Tarnwick::RecordFile;

// The members are given distinct values, with one Local and one Utc date, so a lost or swapped
// member shows up in the comparison.
CharacterData Cyborg() {
  CharacterData c;
  c.Type = CharacterType::Cyborg;
  c.IsAvailable = true;
  c.RouletteEndTime = {638000000000000000, DateTimeKind::Local};
  c.Level = 4;
  c.LivesRestoreEndTime = {638000000100000000, DateTimeKind::Utc};
  c.AdsWatched = 2;
  return c;
}

TEST(RecordFile, SavedRecordReadsBackWithEveryMember) {
  testing_support::TempDir dir;
  std::string path = dir / "Data/Cyborg.bin";
  ASSERT_TRUE(RecordFile::Save(path, Cyborg()));
  EXPECT_EQ(RecordFile::Load<CharacterData>(path), Cyborg());
}

TEST(RecordFile, RewriteLeavesExactlyOneStream) {
  testing_support::TempDir dir;
  std::string path = dir / "Data/Cyborg.bin";
  CharacterData big = Cyborg();
  ASSERT_TRUE(RecordFile::Save(path, big));
  // A default record replaces the fuller one; text left over from the first save would break the
  // exact comparison below.
  CharacterData small;
  ASSERT_TRUE(RecordFile::Save(path, small));
  std::string text = engine::File::ReadAllText(path).value();
  EXPECT_EQ(text, Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(small)));
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(RecordFile::Load<CharacterData>(path), small);
}

TEST(RecordFile, MissingFileIsNoRecordAndNoError) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  EXPECT_FALSE(RecordFile::Load<CharacterData>(dir / "Data/MusicBoy.bin").has_value());
  EXPECT_FALSE(RecordFile::LoadOrThrow<CharacterData>(dir / "Data/MusicBoy.bin").has_value());
  EXPECT_EQ(log.Errors(), 0);
}

TEST(RecordFile, DamagedFileIsKeptAsideAndLogged) {
  testing_support::TempDir dir;
  std::string valid = Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(Cyborg()));
  const std::pair<const char*, std::string> damaged[] = {
      {"not base64", "this is not a save"},
      {"truncated stream", valid.substr(0, valid.size() / 2 / 4 * 4)},
      {"other record class", Tarnwick::Base64::Encode(Tarnwick::Nrbf::Serialize(DailyQuestsData{}))},
      {"empty file", ""},
  };
  for (const auto& [name, text] : damaged) {
    std::string path = dir / (std::string(name) + "/Cyborg.bin");
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, text));
    testing_support::LogCapture log;
    EXPECT_FALSE(RecordFile::Load<CharacterData>(path).has_value()) << name;
    EXPECT_FALSE(engine::File::Exists(path)) << name;
    EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt"), text) << name;
    EXPECT_EQ(log.Count("[RecordFile]", static_cast<int>(engine::LogType::Error)), 1) << name;
  }
}

TEST(RecordFile, EachDamagedFileIsKeptAsideUnderItsOwnName) {
  testing_support::TempDir dir;
  std::string path = dir / "Cyborg.bin";
  testing_support::LogCapture log;
  for (const char* text : {"first damage", "second damage"}) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, text));
    EXPECT_FALSE(RecordFile::Load<CharacterData>(path).has_value());
    // Puts a file back at the path, as the game would after a failed load. The save must succeed,
    // since the damaged file has already been moved away.
    ASSERT_TRUE(RecordFile::Save(path, CharacterData{}));  // the owner's defaults
  }
  EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt"), "first damage");
  EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt.1"), "second damage");
  EXPECT_TRUE(log.Has(path + ".corrupt.1"));
}

// A good save whose reads fail with EIO while `failing` is set.
class UnreadableRecord : public testing::Test {
 protected:
  // The good text is read before the hook is set, because afterwards reads of this path fail while
  // `failing` is true.
  void SetUp() override {
    ASSERT_TRUE(RecordFile::Save(path, Cyborg()));
    saved = engine::File::ReadAllText(path).value();
    engine::File::SetReadFaultForTests(
        [this](const std::string& p) { return failing && p == path ? EIO : 0; });
  }
  // The hook captures this fixture and outlives it unless cleared, so a later test would call into
  // a destroyed object.
  void TearDown() override { engine::File::SetReadFaultForTests(nullptr); }

  testing_support::TempDir dir;
  std::string path = dir / "Data/Cyborg.bin";
  std::string saved;
  bool failing = true;
};

TEST_F(UnreadableRecord, IsLeftInPlaceAndNotSavedOver) {
  testing_support::LogCapture log;
  for (int start = 0; start < 2; ++start) {  // a second such start must not cost more
    EXPECT_FALSE(RecordFile::Load<CharacterData>(path).has_value());
    EXPECT_FALSE(RecordFile::Save(path, CharacterData{}));  // what an owner does with no record
  }
  EXPECT_THROW(RecordFile::LoadOrThrow<CharacterData>(path), RecordFile::ReadError);
  // Needed before the file is read again to compare it with the saved text.
  failing = false;
  EXPECT_EQ(engine::File::ReadAllText(path), saved);
  EXPECT_FALSE(engine::File::Exists(path + ".corrupt"));
  EXPECT_EQ(log.Count(path + " could not be read", static_cast<int>(engine::LogType::Error)), 2);
  // Both saves were refused, but just the first one logs a warning, while each failed load logs
  // its own error.
  EXPECT_EQ(log.Count("Not saving", static_cast<int>(engine::LogType::Warning)), 1);
}

TEST_F(UnreadableRecord, SavesAgainOnceALaterLoadReadsIt) {
  EXPECT_FALSE(RecordFile::Load<CharacterData>(path).has_value());
  // The failed load above blocks saving; the successful one below lifts the block, so the changed
  // record can be written.
  failing = false;
  EXPECT_EQ(RecordFile::Load<CharacterData>(path), Cyborg());
  CharacterData changed = Cyborg();
  changed.Level = 5;
  EXPECT_TRUE(RecordFile::Save(path, changed));
  EXPECT_EQ(RecordFile::Load<CharacterData>(path), changed);
}

TEST_F(UnreadableRecord, ReadIsTriedAgainBeforeGivingUp) {
  int failures = 2;
  // Replaces the fixture's hook, so `failing` no longer counts. The first two reads fail and the
  // third works, which a single Load must get through by itself.
  engine::File::SetReadFaultForTests([&](const std::string&) { return failures-- > 0 ? EIO : 0; });
  EXPECT_EQ(RecordFile::Load<CharacterData>(path), Cyborg());
}

TEST(RecordFile, LoadOrThrowReportsTheErrorAndTouchesNothing) {
  testing_support::TempDir dir;
  std::string path = dir / "Common.bin";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "AAEAAAD/////AQAAAAAAAAAL"));
  // The text is valid Base64, so the error comes from reading the stream. Load would have renamed
  // such a file to ".corrupt".
  EXPECT_THROW(RecordFile::LoadOrThrow<CharacterData>(path), Tarnwick::Nrbf::DecodeError);
  EXPECT_TRUE(engine::File::Exists(path));
  EXPECT_FALSE(engine::File::Exists(path + ".corrupt"));
}

}  // namespace
}  // namespace records_test
