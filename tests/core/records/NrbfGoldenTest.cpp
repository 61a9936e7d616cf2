// The writer's exact bytes, against streams spelled out by hand from the format's rules.
#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "TestRecords.h"
#include "core/Base64.h"
#include "core/Nrbf/NrbfSerializer.h"

namespace records_test {
namespace {

using Tarnwick::Base64;
using Tarnwick::Nrbf::Deserialize;
using Tarnwick::Nrbf::Serialize;

constexpr const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Header, then a boxed platform value: SystemClassWithMembersAndTypes, id 1, one member.
Bytes BoxedRoot(const char* className, int primitiveType) {
  Bytes b;
  b.Header().U8(4).I32(1).Str(className).I32(1).Str("m_value").U8(0).U8(primitiveType);
  return b;
}

TEST(NrbfGolden, Int32RootIsTheWellKnownText) {
  // The text the platform's own serializer gives for the boxed integer 1500.
  EXPECT_EQ(Base64::Encode(Serialize<int32_t>(1500)),
            "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACNwFAAAL");
}

TEST(NrbfGolden, PrimitiveRoots) {
  EXPECT_EQ(Serialize(true), BoxedRoot("System.Boolean", 1).U8(1).End().bytes());
  EXPECT_EQ(Serialize(false), BoxedRoot("System.Boolean", 1).U8(0).End().bytes());
  EXPECT_EQ(Serialize<int32_t>(-2), BoxedRoot("System.Int32", 8).Hex("FEFFFFFF").End().bytes());
  EXPECT_EQ(Serialize<int64_t>(5000000000),
            BoxedRoot("System.Int64", 9).Hex("00F2052A01000000").End().bytes());
  EXPECT_EQ(Serialize(1.5), BoxedRoot("System.Double", 6).Hex("000000000000F83F").End().bytes());
  EXPECT_EQ(Serialize(1.5f), BoxedRoot("System.Single", 11).Hex("0000C03F").End().bytes());
}

TEST(NrbfGolden, StringRootIsABareStringRecord) {
  // A string root is no class: one BinaryObjectString record with the root id.
  Bytes expected;
  expected.Header().U8(6).I32(1).Str("Привет").End();
  EXPECT_EQ(Serialize(std::string("Привет")), expected.bytes());
  EXPECT_EQ(Deserialize<std::string>(expected.bytes()), "Привет");
  EXPECT_FLOAT_EQ(Deserialize<float>(Serialize(0.25f)), 0.25f);
}

TEST(NrbfGolden, DateTimeRootCarriesTicksAndKind) {
  const int64_t ticks = 0x08DAB1F0C4A3B000;  // an autumn day of 2022
  struct Case {
    DateTimeKind kind;
    uint64_t topBits;
  } cases[] = {{DateTimeKind::Utc, 1}, {DateTimeKind::Local, 2}, {DateTimeKind::Unspecified, 0}};
  for (const auto& c : cases) {
    Bytes expected;
    expected.Header()
        .U8(4)
        .I32(1)
        .Str("System.DateTime")
        .I32(2)
        .Str("ticks")
        .Str("dateData")
        .U8(0)
        .U8(0)
        .U8(9)   // Int64
        .U8(16)  // UInt64
        .I64(ticks)
        .U64(static_cast<uint64_t>(ticks) | (c.topBits << 62))
        .End();
    DateTime value{ticks, c.kind};
    EXPECT_EQ(Serialize(value), expected.bytes()) << static_cast<int>(c.kind);
    DateTime back = Deserialize<DateTime>(expected.bytes());
    EXPECT_EQ(back, value);
  }
}

TEST(NrbfGolden, EnumRootIsAGameClassWithValueMember) {
  Bytes expected;
  expected.Header()
      .U8(12)
      .I32(2)
      .Str(kLib)  // BinaryLibrary 2
      .U8(5)
      .I32(1)
      .Str("Pack")
      .I32(1)
      .Str("value__")
      .U8(0)
      .U8(8)   // ClassWithMembersAndTypes 1
      .I32(2)  // its library
      .I32(524288)
      .End();
  EXPECT_EQ(Serialize(Pack::UnlockAllLevels), expected.bytes());
  EXPECT_EQ(Deserialize<Pack>(expected.bytes()), Pack::UnlockAllLevels);
}

// Two quests added to a new list: capacity 4, two empty places, version 2.
DailyQuestsData TwoQuests() {
  DailyQuestsData data;
  data.Quests.Add({DateTime{0x08DAB1F0C4A3B000, DateTimeKind::Local}, QuestType::DailyJumps, 20, 5, 350});
  data.Quests.Add({DateTime::MinValue(), QuestType::DailyLongJumps, 3, 0, 350});
  return data;
}

// How the list's backing array is laid out: as the platform's writer does it (the member
// declared as the class "QuestData[]", a BinaryArray naming the element class), or the
// object array that earlier versions of the game wrote.
enum class ArrayForm { Platform, EarlierObjectArray };

Bytes TwoQuestsStream(ArrayForm form = ArrayForm::Platform) {
  const std::string listName =
      "System.Collections.Generic.List`1[[QuestData, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
      "PublicKeyToken=null]]";
  const bool platform = form == ArrayForm::Platform;
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  // Root DailyQuestsData (1): one member, the list, by reference.
  b.U8(5).I32(1).Str("DailyQuestsData").I32(1).Str("Quests").U8(3).Str(listName).I32(2);
  b.U8(9).I32(3);
  // The list (3): _items by reference, _size 2, _version 2.
  b.U8(4).I32(3).Str(listName).I32(3).Str("_items").Str("_size").Str("_version");
  if (platform) {
    b.U8(4).U8(0).U8(0).Str("QuestData[]").I32(2).U8(8).U8(8);  // Class, in library 2
  } else {
    b.U8(5).U8(0).U8(0).U8(8).U8(8);  // ObjectArray
  }
  b.U8(9).I32(4).I32(2).I32(2);
  // Its backing array (4): two references and a run of two nulls.
  if (platform) {
    // BinaryArray: single, rank 1, length 4, elements of class QuestData in library 2.
    b.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("QuestData").I32(2);
  } else {
    b.U8(16).I32(4).I32(4);
  }
  b.U8(9).I32(5).U8(9).I32(6).U8(13).U8(2);
  // First quest (5), with the class description; its enum member inline as -7.
  b.U8(5).I32(5).Str("QuestData").I32(5);
  b.Str("ChangeTime").Str("Type").Str("Required").Str("Received").Str("Reward");
  b.U8(0).U8(4).U8(0).U8(0).U8(0);
  b.U8(13).Str("QuestType").I32(2).U8(8).U8(8).U8(8);
  b.I32(2);
  b.U64(0x08DAB1F0C4A3B000 | (uint64_t{2} << 62));
  b.U8(5).I32(-7).Str("QuestType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
  b.I32(20).I32(5).I32(350);
  // Second quest (6) reuses both descriptions.
  b.U8(1).I32(6).I32(5);
  b.U64(0);
  b.U8(1).I32(-8).I32(-7).I32(6);
  b.I32(3).I32(0).I32(350);
  b.End();
  return b;
}

TEST(NrbfGolden, RecordWithListOfNestedClasses) {
  EXPECT_EQ(Serialize(TwoQuests()), TwoQuestsStream().bytes());
}

TEST(NrbfGolden, RecordWithListReadsBackInEitherArrayForm) {
  for (ArrayForm form : {ArrayForm::Platform, ArrayForm::EarlierObjectArray}) {
    SCOPED_TRACE(form == ArrayForm::Platform ? "platform form" : "earlier object array");
    DailyQuestsData back = Deserialize<DailyQuestsData>(TwoQuestsStream(form).bytes());
    ASSERT_EQ(back.Quests.Count(), 2u);
    EXPECT_EQ(back.Quests[0], TwoQuests().Quests[0]);
    EXPECT_EQ(back.Quests[1], TwoQuests().Quests[1]);
    EXPECT_EQ(back.Quests.Capacity(), 4);
    EXPECT_EQ(back.Quests.Version(), 2);
    // Written again, it takes the platform's form.
    EXPECT_EQ(Serialize(back), TwoQuestsStream().bytes());
  }
}

TEST(NrbfGolden, ListOfRecordClassesAtTheRootNamesTheElementClass) {
  // The booster file: the list is the root, so the library comes before the list's
  // record, whose "_items" member and BinaryArray both refer to it.
  const int64_t start = 0x08DAB1F0C4A3B000;
  List<BoosterData> boosters;
  boosters.Add({BoosterType::CoinsX2, DateTime{start, DateTimeKind::Local},
                DateTime{start + 600'000'000, DateTimeKind::Local}, false});
  boosters.Add({BoosterType::Vip, DateTime{start, DateTimeKind::Local}, DateTime::MaxValue(), true});

  const std::string listName =
      "System.Collections.Generic.List`1[[BoosterData, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
      "PublicKeyToken=null]]";
  const uint64_t local = uint64_t{2} << 62;
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  b.U8(4).I32(1).Str(listName).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(4).U8(0).U8(0).Str("BoosterData[]").I32(2).U8(8).U8(8);
  b.U8(9).I32(3).I32(2).I32(2);
  b.U8(7).I32(3).U8(0).I32(1).I32(4).U8(4).Str("BoosterData").I32(2);
  b.U8(9).I32(4).U8(9).I32(5).U8(13).U8(2);
  b.U8(5).I32(4).Str("BoosterData").I32(4).Str("Type").Str("StartTime").Str("EndTime").Str("UnlimitedBonus");
  b.U8(4).U8(0).U8(0).U8(0).Str("BoosterType").I32(2).U8(13).U8(13).U8(1).I32(2);
  b.U8(5).I32(-6).Str("BoosterType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(0);
  b.U64(start | local).U64((start + 600'000'000) | local).U8(0);
  b.U8(1).I32(5).I32(4);
  b.U8(1).I32(-7).I32(-6).I32(2);
  b.U64(start | local).U64(DateTime::kMaxTicks).U8(1);
  b.End();

  EXPECT_EQ(Serialize(boosters), b.bytes());
  List<BoosterData> back = Deserialize<List<BoosterData>>(b.bytes());
  EXPECT_EQ(back.Items(), boosters.Items());
}

TEST(NrbfGolden, StringsArraysAndNestedRecord) {
  Profile p;
  p.Name = "Runner";
  p.Nick = "Runner";  // the same text: written once, then referred to
  p.Best.Type = CharacterType::Cyborg;
  p.Best.Level = 3;
  p.Stars.Add(true);
  p.Stars.Add(false);
  p.Tags = {"a", "Runner"};
  p.Progress = 0.5;

  const std::string boolList =
      "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  b.U8(5).I32(1).Str("Profile").I32(6);
  b.Str("Name").Str("Nick").Str("Best").Str("Stars").Str("Tags").Str("Progress");
  b.U8(1).U8(1).U8(4).U8(3).U8(6).U8(0);
  b.Str("CharacterData").I32(2).Str(boolList).U8(6);
  b.I32(2);
  b.U8(6).I32(3).Str("Runner");  // Name: the string inline
  b.U8(9).I32(3);                // Nick: the same string
  b.U8(9).I32(4);                // Best, Stars, Tags: later
  b.U8(9).I32(5);
  b.U8(9).I32(6);
  b.Hex("000000000000E03F");  // Progress 0.5
  // Best (4)
  b.U8(5).I32(4).Str("CharacterData").I32(7);
  b.Str("Type")
      .Str("IsAvailable")
      .Str("IsUsed")
      .Str("RouletteEndTime")
      .Str("Level")
      .Str("LivesRestoreEndTime")
      .Str("AdsWatched");
  b.U8(4).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
  b.Str("CharacterType").I32(2).U8(1).U8(1).U8(13).U8(8).U8(13).U8(8);
  b.I32(2);
  b.U8(5).I32(-7).Str("CharacterType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(5);
  b.U8(0).U8(0).U64(0).I32(3).U64(0).I32(0);
  // Stars (5): a platform list whose array holds primitives.
  b.U8(4).I32(5).Str(boolList).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(7).U8(0).U8(0).U8(1).U8(8).U8(8);
  b.U8(9).I32(8).I32(2).I32(2);
  // Tags (6): an array of strings, the repeated one by reference.
  b.U8(17).I32(6).I32(2);
  b.U8(6).I32(9).Str("a");
  b.U8(9).I32(3);
  // Stars' array (8): capacity 4.
  b.U8(15).I32(8).I32(4).U8(1).U8(1).U8(0).U8(0).U8(0);
  b.End();

  EXPECT_EQ(Serialize(p), b.bytes());
  Profile back = Deserialize<Profile>(b.bytes());
  EXPECT_EQ(back.Name, "Runner");
  EXPECT_EQ(back.Nick, "Runner");
  EXPECT_EQ(back.Best, p.Best);
  EXPECT_EQ(back.Stars.Items(), (std::vector<bool>{true, false}));
  EXPECT_EQ(back.Tags, p.Tags);
  EXPECT_EQ(back.Progress, 0.5);
}

}  // namespace
}  // namespace records_test
