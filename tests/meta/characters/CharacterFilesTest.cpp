// The characters' save files: their byte layout, the first start, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "CharactersFixture.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"
#include "core/RecordFile.h"
#include "core/records/StreamBytes.h"
#include "engine/File.h"
#include "meta/characters/CharacterDataLoader.h"
#include "meta/characters/CharacterTypeHelper.h"

namespace characters_test {
namespace {

using records_test::Bytes;
using Tarnwick::DateTime;
using Tarnwick::DateTimeKind;
constexpr const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The enumeration member as an inline class of the game's library.
void CharacterTypeValue(Bytes& b, int32_t id, int32_t value) {
  // Follows the NRBF layout: record type 5, object id, class name, one member, then that member's
  // type (0 for a primitive, 8 for Int32), the library id and the value. Id 2 must match the
  // library record each test writes first.
  b.U8(5).I32(id).Str("CharacterType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(value);
}

TEST(CharacterRecords, CharacterDataIsWrittenByteForByte) {
  CharacterData d;
  d.Type = CharacterType::Cyborg;
  d.IsAvailable = true;
  d.IsUsed = false;
  // A Local time, so that the kind bits are not zero and their place in the file is checked too.
  d.RouletteEndTime = {638'000'000'000'000'000, DateTimeKind::Local};
  d.Level = 3;
  d.LivesRestoreEndTime = DateTime::MinValue();
  d.AdsWatched = 2;

  // The expected bytes are put together by hand. A round trip alone would still pass if Serialize
  // and Deserialize shared the same mistake.
  Bytes b;
  b.Header();
  // The library record gets id 2, and the class records below name their library by that id, so it
  // has to come before them.
  b.U8(12).I32(2).Str(kLib);
  // Object 1 is the root class with seven members. The names, the type codes and the values that
  // follow all have to keep this one order.
  b.U8(5).I32(1).Str("CharacterData").I32(7);
  for (const char* m :
       {"Type", "IsAvailable", "IsUsed", "RouletteEndTime", "Level", "LivesRestoreEndTime", "AdsWatched"})
    b.Str(m);
  b.U8(4).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);                          // Class, then six primitives
  // Only members whose type code needs more detail add something here: the class gives its name
  // and library id, each primitive its own code.
  b.Str("CharacterType").I32(2).U8(1).U8(1).U8(13).U8(8).U8(13).U8(8);  // Boolean, Boolean, DateTime, Int32,
                                                                        // ...
  b.I32(2);
  // The enumeration sits inline in the slot of its member under a negative id, and 14 is the value
  // of Cyborg.
  CharacterTypeValue(b, -3, 14);
  b.U8(1).U8(0);
  // Local is kind 2, so 2 << 62 sets the top bit. The ticks stay below 2^62, about 4.6e18, and so
  // do not run into the kind.
  b.U64(638'000'000'000'000'000ull | (2ull << 62));  // the kind in the top two bits
  b.I32(3);
  // MinValue has zero ticks and a kind of zero, so all eight bytes are zero.
  b.U64(0);
  b.I32(2);
  b.End();

  EXPECT_EQ(Tarnwick::Nrbf::Serialize(d), b.bytes());
  EXPECT_EQ(Tarnwick::Nrbf::Deserialize<CharacterData>(b.bytes()), d);
}

TEST(CharacterRecords, CommonDataIsWrittenByteForByte) {
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  // One member of class type: code 4 is followed by the class name with its library id, and the
  // last 2 is the library of CommonCharactersData itself.
  b.U8(5).I32(1).Str("CommonCharactersData").I32(1).Str("Current").U8(4).Str("CharacterType").I32(2).I32(2);
  CharacterTypeValue(b, -3, 25);
  b.End();
  CommonCharactersData c{CharacterType::RedCap};
  EXPECT_EQ(Tarnwick::Nrbf::Serialize(c), b.bytes());
  EXPECT_EQ(Tarnwick::Nrbf::Deserialize<CommonCharactersData>(b.bytes()), c);
}

TEST_F(CharactersTest, AFirstStartWritesTheDefaultFilesOnceAndALaterStartReadsThem) {
  Init();
  for (int i = 0; i < kCharacterTypeCount; ++i) {
    const auto type = static_cast<CharacterType>(i);
    auto saved = Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File(CharacterTypeName(type) + ".bin"));
    ASSERT_TRUE(saved) << CharacterTypeName(type);
    EXPECT_EQ(saved->Type, type);
    // MusicBoy is the one character a new player holds, which is why AvailableCount is 1 further
    // down.
    EXPECT_EQ(saved->IsAvailable, type == CharacterType::MusicBoy) << CharacterTypeName(type);
    EXPECT_EQ(saved->Level, 1);
    EXPECT_EQ(saved->LivesRestoreEndTime, DateTime::MinValue());
    // Exact equality works because the test's clock moves only when the test moves it, and nothing
    // does so during Init.
    EXPECT_EQ(saved->RouletteEndTime, TimeManager::CurrentTime());
  }
  EXPECT_TRUE(engine::File::Exists(File("Cyborg.bin")));  // the value's name, not its drawing's
  // 26 character files plus Common.bin make 27. A leftover temporary file or a .corrupt copy would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.dataDir() + "/Data"), {}), 27);
  EXPECT_EQ(Tarnwick::RecordFile::LoadOrThrow<CommonCharactersData>(File("Common.bin"))->Current,
            CharacterType::MusicBoy);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
  EXPECT_EQ(CharactersManager::AvailableCount(), 1);

  // What the player did survives, and the defaults are not written again.
  const DateTime firstRoulette =
      CharactersManager::GetCharacterData(CharacterType::Ninja).Data().RouletteEndTime;
  CharactersManager::SetCharacterAvailable(CharacterType::Ninja, true);
  CharactersManager::SetCurrent(CharacterType::Ninja);
  // An hour passes before the restart. If Init wrote the defaults again, RouletteEndTime would be
  // the later time and the last comparison would fail.
  Pass(3600);
  Restart();
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Ninja));
  EXPECT_EQ(CharactersManager::Current(), CharacterType::Ninja);
  EXPECT_EQ(CharactersManager::GetCharacterData(CharacterType::Ninja).Data().RouletteEndTime, firstRoulette);
}

TEST_F(CharactersTest, ClearDataStartsTheNextRunAfresh) {
  Init();
  CharactersManager::SetCharacterAvailable(CharacterType::Elf, true);
  CharactersManager::GetCharacterData(CharacterType::Elf).LevelManager().IncreaseLevel();
  CharactersManager::SetCurrent(CharacterType::Elf);
  // This clears the files while the managers are still in memory, so the restart below is needed
  // before the defaults can be seen.
  CharacterDataLoader::ClearData();
  EXPECT_FALSE(engine::File::Exists(app.dataDir() + "/Data"));
  Restart();
  EXPECT_EQ(CharactersManager::AvailableCount(), 1);
  // Elf had been raised from level 1 to 2, so reading 1 shows that the old record is gone.
  EXPECT_EQ(CharactersManager::GetLevel(CharacterType::Elf), 1);
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
}

// One kind of damage. The content comes from a function, so it is built when the test body calls
// it and not when the cases are listed.
struct DamagedFile {
  const char* name;
  std::function<std::string()> text;  // what lies in Cyborg.bin
  const char* reason;                 // a part of the logged message
};
// GoogleTest finds this function through the namespace of DamagedFile, so the two must stay
// together. A failing case is then printed by its name.
void PrintTo(const DamagedFile& c, std::ostream* os) {
  *os << c.name;
}

class DamagedCharacterFile : public CharactersTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedCharacterFile, IsKeptAsideAndTheCharacterStartsFromItsDefaultRecord) {
  // The file has to be in place before Init, which is what reads it.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(File("Cyborg.bin"), GetParam().text()));
  testing_support::LogCapture logs;
  ASSERT_NO_THROW(Init());
  CharacterManager& cyborg = CharactersManager::GetCharacterData(CharacterType::Cyborg);
  // The whole record is compared, times included. This relies on the clock standing still between
  // Init and this call.
  EXPECT_EQ(cyborg.Data(), CharacterDataLoader::DefaultRecord(CharacterType::Cyborg));
  // The damaged content moves to the .corrupt name, and a fresh, readable file takes the old
  // place.
  EXPECT_TRUE(engine::File::Exists(File("Cyborg.bin.corrupt")));
  EXPECT_EQ(Tarnwick::RecordFile::LoadOrThrow<CharacterData>(File("Cyborg.bin"))->Type,
            CharacterType::Cyborg);
  EXPECT_GE(logs.Count("Cyborg.bin", static_cast<int>(engine::LogType::Error)), 1);
  EXPECT_TRUE(logs.Has(GetParam().reason)) << GetParam().name;
  EXPECT_EQ(CharactersManager::CharactersCount(), 26);
  // The others are untouched.
  EXPECT_FALSE(engine::File::Exists(File("Ninja.bin.corrupt")));
}

// Save files hold the serialized bytes as Base64 text. Encoding the bad records properly gets them
// past that layer, so a later check has to reject them.
std::string Encoded(const std::vector<uint8_t>& bytes) {
  return Tarnwick::Base64::Encode(bytes);
}
// The cast has no range check, so a case can ask for a type such as 99. IsAvailable is true to
// differ from Cyborg's default: a wrongly accepted record would show up in the comparison.
CharacterData Record(int32_t type) {
  CharacterData d;
  d.Type = static_cast<CharacterType>(type);
  d.IsAvailable = true;
  return d;
}

// The cases go from the outer layer inwards: text that is not Base64, half a record, a record of
// another class, a valid record of the wrong character, and a type outside 0 to 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCharacterFile,
    ::testing::Values(
        DamagedFile{"NotBase64", [] { return std::string("this is not base64 !!"); }, "Base64"},
        DamagedFile{"Truncated",
                    [] {
                      // Type 14 is Cyborg, the right character for the file, so the missing half
                      // is the one thing wrong with it.
                      auto b = Tarnwick::Nrbf::Serialize(Record(14));
                      b.resize(b.size() / 2);
                      return Encoded(b);
                    },
                    "does not decode"},
        DamagedFile{
            "WrongClass",
            [] { return Encoded(Tarnwick::Nrbf::Serialize(CommonCharactersData{CharacterType::Cyborg})); },
            "CharacterData"},
        DamagedFile{"AnotherCharacter", [] { return Encoded(Tarnwick::Nrbf::Serialize(Record(0))); },
                    "holds the record of MusicBoy"},
        DamagedFile{"NoCharacter", [] { return Encoded(Tarnwick::Nrbf::Serialize(Record(99))); },
                    "holds type 99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharactersTest, ADamagedCommonFileFallsBackToTheDefaultCharacter) {
  // The record decodes well and has the right class. Just its value, 40, lies outside 0 to 25, so
  // the range check has to catch it.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(
      File("Common.bin"),
      Encoded(Tarnwick::Nrbf::Serialize(CommonCharactersData{static_cast<CharacterType>(40)}))));
  testing_support::LogCapture logs;
  Init();
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
  EXPECT_TRUE(engine::File::Exists(File("Common.bin.corrupt")));
  EXPECT_TRUE(logs.Has("holds type 40"));
}

TEST_F(CharactersTest, ALevelTheCatalogueDoesNotHaveIsBroughtIntoRange) {
  CharacterData d = Record(static_cast<int32_t>(CharacterType::Hero));
  d.Level = 9;
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(File("Hero.bin"), Encoded(Tarnwick::Nrbf::Serialize(d))));
  testing_support::LogCapture logs;
  Init();
  // Each character in the test catalogue has five levels, so the stored 9 comes down to 5. The
  // rest of the record is kept, as the availability below shows.
  EXPECT_EQ(CharactersManager::GetLevel(CharacterType::Hero), 5);
  EXPECT_TRUE(CharactersManager::IsCharacterAvailable(CharacterType::Hero));
  EXPECT_TRUE(logs.Has("holds level 9"));
}

TEST_F(CharactersTest, ACatalogueMissingAnEntryIsLoggedAndTheCharacterStillPlays) {
  // Entries behind Toad move down by one place, so from here on a position in Storage no longer
  // equals the type for them.
  catalogue->Storage.erase(catalogue->Storage.begin() + static_cast<int>(CharacterType::Toad));
  catalogue->Storage[0].UpgradeData.clear();
  testing_support::LogCapture logs;
  // Installed directly and not through the fixture's Init, because the messages carry the path
  // given here and are logged during this call.
  CharacterStorage::SetInstance(catalogue, "Character/CharacterStorage.json");
  EXPECT_TRUE(logs.Has("Character/CharacterStorage.json has no entry for Toad"));
  EXPECT_TRUE(logs.Has("MusicBoy has no upgrade levels"));
  ASSERT_NO_THROW(CharactersManager::Init());
  CharacterManager& toad = CharactersManager::GetCharacterData(CharacterType::Toad);
  EXPECT_FALSE(toad.IsAvailable());
  EXPECT_EQ(toad.LivesManager().MaxConsumableLives(), 3);
  // With no upgrade levels listed the maximum is still 1, the level at which a new record starts.
  EXPECT_EQ(CharactersManager::GetCharacterData(CharacterType::MusicBoy).LevelManager().Max(), 1);
}

TEST_F(CharactersTest, ATypeOutsideTheCharactersIsRefused) {
  Init();
  // -1 and 26 lie just outside the valid range 0 to 25, and 1000 lies far outside it.
  for (int bad : {-1, 26, 1000}) {
    const auto type = static_cast<CharacterType>(bad);
    EXPECT_THROW(CharacterDataLoader::LoadCharacterData(type), std::out_of_range) << bad;
    EXPECT_THROW(CharactersManager::GetCharacterData(type), std::out_of_range) << bad;
    EXPECT_THROW(CharactersManager::SetCurrent(type), std::out_of_range) << bad;
    EXPECT_THROW(CharacterTypeHelper::GetCharacter(type), std::out_of_range) << bad;
    EXPECT_THROW(CharacterTypeHelper::ReleaseCharacter(type, nullptr), std::out_of_range) << bad;
  }
  // The loop has already shown that 26 throws, so this block is about the wording, which names the
  // method, the value and the range.
  try {
    CharactersManager::GetCharacterData(static_cast<CharacterType>(26));
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CharactersManager::GetCharacterData: type 26 is not a character (0 to 25)");
  }
  // The refused SetCurrent calls must leave the current character as it was.
  EXPECT_EQ(CharactersManager::Current(), CharacterType::MusicBoy);
}

}  // namespace
}  // namespace characters_test
