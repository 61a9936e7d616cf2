#include <gtest/gtest.h>

#include <filesystem>

#include "TestRecords.h"
#include "core/Base64.h"
#include "core/RecordFile.h"
#include "engine/File.h"
#include "support/TestSupport.h"

namespace records_test {
namespace {

using Tarnwick::RecordFile;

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
    std::string path = dir / "Cyborg.bin";
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, text));
    testing_support::LogCapture log;
    EXPECT_FALSE(RecordFile::Load<CharacterData>(path).has_value()) << name;
    EXPECT_FALSE(engine::File::Exists(path)) << name;
    EXPECT_EQ(engine::File::ReadAllText(path + ".corrupt"), text) << name;
    EXPECT_EQ(log.Count("[RecordFile]", static_cast<int>(engine::LogType::Error)), 1) << name;
  }
}

TEST(RecordFile, LoadOrThrowReportsTheErrorAndTouchesNothing) {
  testing_support::TempDir dir;
  std::string path = dir / "Common.bin";
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, "AAEAAAD/////AQAAAAAAAAAL"));
  EXPECT_THROW(RecordFile::LoadOrThrow<CharacterData>(path), Tarnwick::Nrbf::DecodeError);
  EXPECT_TRUE(engine::File::Exists(path));
  EXPECT_FALSE(engine::File::Exists(path + ".corrupt"));
}

}  // namespace
}  // namespace records_test
