/*
 * Saves values under string keys in PlayerPrefs, loads them back, and checks the stored text as
 * well as the result. A save turns the value into a record stream and keeps it as Base64 text; a
 * load reverses that and falls back to the caller's default when the key is absent or the text
 * cannot be read as the requested type. The fixture points PlayerPrefs at a new temporary file
 * before each test, so keys do not carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestRecords.h"
#include "core/PrefsSerializer.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"

namespace records_test {
namespace {

using engine::PlayerPrefs;

class PrefsSerializerTest : public testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::SetFilePath(dir_ / "prefs.json"); }
  // A member, so the directory exists before SetUp uses it and lasts until the test is over.
  testing_support::TempDir dir_;
};

TEST_F(PrefsSerializerTest, MissingKeyGivesTheDefaultAndWritesNothing) {
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Coins", 1500), 1500);
  EXPECT_FALSE(PrefsSerializer::Load<bool>("Tutorial", false));
  EXPECT_TRUE(PrefsSerializer::Load<bool>("Tutorial", true));
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(PrefsSerializerTest, SavedValuesReadBackWhateverTheDefault) {
  PrefsSerializer::Save<int32_t>("Coins", 1500);
  // Pins the exact text, since a round trip alone would still pass if writer and reader changed
  // together.
  EXPECT_EQ(PlayerPrefs::GetString("Coins"),
            "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACNwFAAAL");
  // The default of 7 differs from the saved 1500, so a load that fell back would show.
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Coins", 7), 1500);

  PrefsSerializer::Save("Tutorial", true);
  PrefsSerializer::Save<int64_t>("Score", 9000000000);
  PrefsSerializer::Save("Ratio", 0.25);
  PrefsSerializer::Save("Offer", Pack::UnlockAllLevels);
  const DateTime local{637000000000000000, DateTimeKind::Local};
  PrefsSerializer::Save("CinemaEndTime", local);
  EXPECT_TRUE(PrefsSerializer::Load("Tutorial", false));
  EXPECT_EQ(PrefsSerializer::Load<int64_t>("Score", 0), 9000000000);
  EXPECT_EQ(PrefsSerializer::Load("Ratio", 0.0), 0.25);
  EXPECT_EQ(PrefsSerializer::Load("Offer", Pack::Undefined), Pack::UnlockAllLevels);
  DateTime back = PrefsSerializer::Load("CinemaEndTime", DateTime{});
  EXPECT_EQ(back.Ticks, local.Ticks);
  EXPECT_EQ(back.Kind, DateTimeKind::Local);

  // Saving again replaces the value.
  PrefsSerializer::Save<int32_t>("Coins", 20);
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Coins", 0), 20);
}

TEST_F(PrefsSerializerTest, UnreadableOrOtherTypedValueGivesTheDefaultAndIsLogged) {
  testing_support::LogCapture log;
  PrefsSerializer::Save<int64_t>("Score", 5);
  PlayerPrefs::SetString("Coins", "not base64!");
  // Proper Base64, but its 12 characters give 9 bytes, less than a stream header, so this fails in
  // the reader rather than in the text decoding.
  PlayerPrefs::SetString("Broken", "AAEAAAD/////");
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Score", 3), 3);  // never converted
  EXPECT_EQ(PrefsSerializer::Load<int32_t>("Coins", 1500), 1500);
  EXPECT_FALSE(PrefsSerializer::Load("Broken", false));
  // One error for each of the three failed loads above. The count comes before the last load,
  // which succeeds.
  EXPECT_EQ(log.Count("[PrefsSerializer]", static_cast<int>(engine::LogType::Error)), 3);
  EXPECT_TRUE(log.Has("\"Score\""));
  // The stored text is left as it was.
  EXPECT_EQ(PrefsSerializer::Load<int64_t>("Score", 0), 5);
}

TEST_F(PrefsSerializerTest, DictionaryIsStoredAsOneStream) {
  const std::map<std::string, int32_t> settings{{"MaxNumberRevivals", 5}, {"ShareReward", 200}};
  PrefsSerializer::Save("RemoteData", settings);
  EXPECT_EQ(PrefsSerializer::Load("RemoteData", std::map<std::string, int32_t>{}), settings);
}

TEST_F(PrefsSerializerTest, EncodeAndDecodeSkipTheStore) {
  std::string text = PrefsSerializer::Encode(QuestType::DailyLongJumps);
  EXPECT_EQ(PrefsSerializer::Decode<QuestType>(text), QuestType::DailyLongJumps);
  EXPECT_THROW(PrefsSerializer::Decode<int32_t>(text), Tarnwick::Nrbf::DecodeError);
  // Text that is not Base64 raises the same exception type as a bad stream, so callers need one
  // handler.
  EXPECT_THROW(PrefsSerializer::Decode<int32_t>("%%%%"), Tarnwick::Nrbf::DecodeError);
  EXPECT_FALSE(PlayerPrefs::HasKey("QuestType"));
}

}  // namespace
}  // namespace records_test
