// The reader: any arrangement the format allows reads back the same; anything damaged,
// foreign or hostile is refused with a clear error and no crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "TestRecords.h"
#include "core/Nrbf/NrbfSerializer.h"

namespace records_test {
namespace {

using Tarnwick::Nrbf::DecodeError;
using Tarnwick::Nrbf::Deserialize;
using Tarnwick::Nrbf::Serialize;

// The library name that QuestData, QuestType and CharacterData must be stored under. The reader
// compares it along with the class name, so the same class name under another library is refused.
constexpr const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The element class is spelled with its own library inside the double brackets, because the list
// itself belongs to the platform and its record carries no library id.
const std::string kQuestList =
    "System.Collections.Generic.List`1[[QuestData, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// Appends the class part of a QuestData record: the name, five member names, a type byte for each,
// the extra type details, and last the class's library id. A 0 is a primitive, detailed by one
// code (13 for the date, 8 for the three ints); the 4 is a class, detailed by its name and library
// id. The caller writes the record kind and object id before this, and the five values in member
// order after it.
Bytes& QuestDataInfo(Bytes& b, int32_t lib) {
  b.Str("QuestData").I32(5).Str("ChangeTime").Str("Type").Str("Required").Str("Received").Str("Reward");
  return b.U8(0).U8(4).U8(0).U8(0).U8(0).U8(13).Str("QuestType").I32(lib).U8(8).U8(8).U8(8).I32(lib);
}

// The daily-quest set of the golden test, laid out the other way round: objects before
// the records that refer to them, ids out of order, the platform writer's BinaryArray
// of class "QuestData[]", a forward reference and a run of nulls as ObjectNullMultiple.
Bytes ReorderedQuests() {
  Bytes b;
  // The root is object 10, although object 12 is written first, so a reader that took the first
  // object as the result would fail here.
  b.Header(10);
  b.U8(12).I32(7).Str(kLib);
  // Object 12 stands on its own before anything refers to it. Its class description is also the
  // one that object 13 borrows further down.
  b.U8(5).I32(12);
  QuestDataInfo(b, 7);
  // The top two bits of a stored date hold its kind and the rest its ticks. A 2 there reads back
  // as DateTimeKind::Local.
  b.U64(0x08DAB1F0C4A3B000 | (uint64_t{2} << 62));
  // The enum is a class, so its value is a nested record with an id of its own, here -40, and one
  // int member. The stored 2 reads back as QuestType::DailyJumps.
  b.U8(5).I32(-40).Str("QuestType").I32(1).Str("value__").U8(0).U8(8).I32(7).I32(2);
  b.I32(20).I32(5).I32(350);
  // BinaryArray 11: single, rank 1, length 4, class QuestData.
  b.U8(7).I32(11).U8(0).I32(1).I32(4).U8(4).Str("QuestData").I32(7);
  // A reference to an object already read, one to an object still to come, and a run of two nulls:
  // 1 + 1 + 2 fills the declared length of 4.
  b.U8(9).I32(12).U8(9).I32(13).U8(14).I32(2);
  b.U8(5).I32(10).Str("DailyQuestsData").I32(1).Str("Quests").U8(3).Str(kQuestList).I32(7);
  b.U8(9).I32(20);
  // The root's member only referred to object 20; the list record follows here as a top-level
  // object.
  b.U8(4).I32(20).Str(kQuestList).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(4).U8(0).U8(0).Str("QuestData[]").I32(7).U8(8).U8(8);
  // The list's own members: its items are array 11, two places are in use, and the version is 9.
  // The array's length of 4 becomes the capacity.
  b.U8(9).I32(11).I32(2).I32(9);
  // Quest 13 after everything else; its enum as a full class record with another id.
  b.U8(1).I32(13).I32(12);
  // Object 13 names no members or types, so its values must follow the order of object 12's
  // description. A date of zero reads back as DateTime::MinValue().
  b.U64(0);
  b.U8(5).I32(-41).Str("QuestType").I32(1).Str("value__").U8(0).U8(8).I32(7).I32(6);
  b.I32(3).I32(0).I32(350);
  b.End();
  return b;
}

// Turns a refusal into its message so that a test can match part of it. The text "accepted" stands
// for no refusal and makes such a match fail with a readable result. Exceptions of other types
// pass through and fail the test.
template <typename T>
std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  try {
    Deserialize<T>(bytes);
  } catch (const DecodeError& e) {
    return e.what();
  }
  return "accepted";
}

// Reads the shuffled stream and checks that ids and record order leave no trace in the result,
// while the list's count, capacity and version come from the stream.
TEST(NrbfReader, AnyArrangementReadsBackTheSame) {
  DailyQuestsData data = Deserialize<DailyQuestsData>(ReorderedQuests().bytes());
  ASSERT_EQ(data.Quests.Count(), 2u);
  EXPECT_EQ(data.Quests[0], (QuestData{DateTime{0x08DAB1F0C4A3B000, DateTimeKind::Local},
                                       QuestType::DailyJumps, 20, 5, 350}));
  EXPECT_EQ(data.Quests[1], (QuestData{DateTime::MinValue(), QuestType::DailyLongJumps, 3, 0, 350}));
  EXPECT_EQ(data.Quests.Capacity(), 4);
  EXPECT_EQ(data.Quests.Version(), 9);
}

TEST(NrbfReader, SharedStringAndForwardReferences) {
  // Name and Nick both refer to one string record that comes after the root.
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  b.U8(5).I32(1).Str("Profile").I32(6).Str("Name").Str("Nick").Str("Best").Str("Stars").Str("Tags").Str(
      "Progress");
  // One type byte for each of the six members in order: two strings, a class, a platform class, a
  // string array and a primitive. The class name and library that follow belong to Best.
  b.U8(1).U8(1).U8(4).U8(3).U8(6).U8(0).Str("CharacterData").I32(2);
  b.Str(
      "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]");
  // Still part of the class description: 6 is the primitive code of Progress, which takes eight
  // bytes below, and 2 is the library id of Profile. It is not a string record, though that kind
  // is also 6.
  b.U8(6).I32(2);
  // The member values in order: Name and Nick point to object 5, Best and Stars are null, Tags
  // points to array 6, and Progress is eight zero bytes.
  b.U8(9).I32(5).U8(9).I32(5).U8(10).U8(10).U8(9).I32(6).Hex("0000000000000000");
  b.U8(6).I32(5).Str("Läufer");
  // The three tags are a reference to the shared string, a null and a new string. A null string
  // reads as an empty one, which is why the middle tag is expected to be "".
  b.U8(17).I32(6).I32(3).U8(9).I32(5).U8(10).U8(6).I32(7).Str("x");
  b.End();
  Profile p = Deserialize<Profile>(b.bytes());
  EXPECT_EQ(p.Name, "Läufer");
  EXPECT_EQ(p.Nick, "Läufer");
  EXPECT_EQ(p.Tags, (std::vector<std::string>{"Läufer", "", "x"}));
  // Null members read as their defaults.
  EXPECT_EQ(p.Best, CharacterData{});
  EXPECT_EQ(p.Stars.Count(), 0u);
}

// A limit on stream length alone would let this through, so the reader must also count what each
// use of a shared string adds to the result.
TEST(NrbfReader, RepeatedReferencesCannotMultiplyTheInput) {
  // 20000 references to one 2000-byte string: 100 KB of stream naming 40 MB of text.
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  b.U8(5).I32(1).Str("Profile").I32(6).Str("Name").Str("Nick").Str("Best").Str("Stars").Str("Tags").Str(
      "Progress");
  b.U8(1).U8(1).U8(4).U8(3).U8(6).U8(0).Str("CharacterData").I32(2);
  b.Str(
      "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]");
  b.U8(6).I32(2);
  // The long string is written in place as the value of Name and keeps id 5, which the array below
  // then refers to.
  b.U8(6).I32(5).Str(std::string(2000, 'x')).U8(10).U8(10).U8(10).U8(9).I32(6).Hex("0000000000000000");
  b.U8(17).I32(6).I32(20000);
  // Each reference takes five bytes, one for the kind and four for the id, but would yield a
  // string of 2000.
  for (int i = 0; i < 20000; ++i) b.U8(9).I32(5);
  b.End();
  EXPECT_THAT(ErrorOf<Profile>(b.bytes()), testing::HasSubstr("expands to too much data"));
}

// Checks writer and reader against each other where the form of the stream changes. Seven bits of
// length fit in one prefix byte, so 127 needs one byte and 128 two; 16383 needs two and 16384
// three.
TEST(NrbfReader, SizesAtEncodingBoundariesRoundTrip) {
  // String lengths where the length prefix gains a byte.
  for (size_t n : {0, 127, 128, 16383, 16384}) {
    Profile p;
    p.Name = std::string(n, 'n');
    p.Tags = {std::string(n, 't'), ""};
    Profile back = Deserialize<Profile>(Serialize(p));
    EXPECT_EQ(back.Name, p.Name) << n;
    EXPECT_EQ(back.Tags, p.Tags) << n;
  }
  // Lists whose unused places are written as null runs of every form.
  for (int count : {1, 3, 5, 513}) {
    // A run of nulls has a one-byte count in record kind 13 and a four-byte count in kind 14, so
    // different numbers of free places call for different records. The capacity has to survive as
    // well as the items.
    DailyQuestsData data;
    for (int i = 0; i < count; ++i)
      data.Quests.Add({DateTime{i, DateTimeKind::Utc}, QuestType::DailyJumps, i, 0, 350});
    DailyQuestsData back = Deserialize<DailyQuestsData>(Serialize(data));
    EXPECT_EQ(back.Quests.Items(), data.Quests.Items()) << count;
    EXPECT_EQ(back.Quests.Capacity(), data.Quests.Capacity()) << count;
  }
}

// Cuts the stream at each length from zero up to one byte short. The last cut loses just the end
// record, so a complete set of objects without that record must be refused too.
TEST(NrbfReader, EveryTruncationIsRefused) {
  const std::vector<uint8_t> whole = ReorderedQuests().bytes();
  for (size_t n = 0; n < whole.size(); ++n) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Deserialize<DailyQuestsData>(cut), DecodeError) << "length " << n;
  }
}

// One refused stream: a label for failure output, the bytes, and a part of the error text that
// shows it was refused for the intended reason.
struct BadStream {
  const char* name;
  Bytes bytes;
  const char* message;
};

// Stops after the class description, so the caller supplies the value and the end record. That
// lets a case change the type code and write a value of matching width, such as 9 with I64.
Bytes BoxedInt(const char* className = "System.Int32", const char* member = "m_value", int type = 8) {
  Bytes b;
  b.Header().U8(4).I32(1).Str(className).I32(1).Str(member).U8(0).U8(type);
  return b;
}

// A list of booleans whose array always holds one element, while the stored size is up to the
// caller. Size 1 is consistent; 3 or -1 contradicts the array.
Bytes BoolList(int32_t size) {
  Bytes b;
  b.Header()
      .U8(4)
      .I32(1)
      .Str(
          "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
          "PublicKeyToken=b77a5c561934e089]]")
      .I32(3)
      .Str("_items")
      .Str("_size")
      .Str("_version")
      .U8(7)
      .U8(0)
      .U8(0)
      .U8(1)
      .U8(8)
      .U8(8)
      .U8(9)
      .I32(2)
      .I32(size)
      .I32(0)
      .U8(15)
      .I32(2)
      .I32(1)
      .U8(1)
      .U8(1)
      .End();
  return b;
}

// A one-element BinaryArray (holding null) of a class in the given library.
Bytes ArrayOfClass(const char* library, const char* className) {
  // The single element is null, so no object of the class appears and the refusal has to come from
  // the array's own element class.
  Bytes b;
  b.Header().U8(12).I32(2).Str(library);
  b.U8(7).I32(1).U8(0).I32(1).I32(1).U8(4).Str(className).I32(2);
  return b.U8(10).End();
}

// Each array has one element, which is the next array, and the innermost holds a null. The ids run
// from 1 to depth, so the nesting is the one thing out of order.
Bytes NestedArrays(int depth) {
  Bytes b;
  b.Header();
  for (int i = 0; i < depth; ++i) b.U8(16).I32(i + 1).I32(1);
  b.U8(10);
  return b.End();
}

TEST(NrbfReader, DamagedOrForeignStreamsAreRefused) {
  Tarnwick::Nrbf::Register<DailyQuestsData>();  // so "QuestType" is known in the game's library
  std::vector<BadStream> cases;
  cases.push_back({"empty", Bytes{}, "truncated"});
  cases.push_back({"no header", Bytes{}.Hex("0B"), "no stream header"});
  // The header is spelled out because Header() writes version 1.0; here the major number is 2.
  cases.push_back(
      {"other version", Bytes{}.U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "unsupported version 2.0"});
  cases.push_back({"unknown record kind", Bytes{}.Header().U8(0x63).End(), "unknown record kind 99"});
  cases.push_back({"method call record", Bytes{}.Header().U8(21).End(), "unknown record kind 21"});
  cases.push_back({"class without types", Bytes{}.Header().U8(3).I32(1).Str("Pack").End(),
                   "record ClassWithMembers is not allowed"});
  cases.push_back({"unknown class", BoxedInt("Evil.Payload").I32(1).End(), "unknown class \"Evil.Payload\""});
  cases.push_back({"known name, other library",
                   Bytes{}
                       .Header()
                       .U8(12)
                       .I32(2)
                       .Str("Evil, Version=1")
                       .U8(5)
                       .I32(1)
                       .Str("QuestType")
                       .I32(1)
                       .Str("value__")
                       .U8(0)
                       .U8(8)
                       .I32(2)
                       .I32(0)
                       .End(),
                   "unknown class \"QuestType\" in library \"Evil, Version=1\""});
  // The element class of a BinaryArray is checked against the same closed table.
  cases.push_back(
      {"array of an unknown class", ArrayOfClass(kLib, "Evil.Payload"), "unknown class \"Evil.Payload\""});
  cases.push_back({"array of a known class from another library",
                   ArrayOfClass("Evil, Version=1", "QuestData"),
                   "unknown class \"QuestData\" in library \"Evil, Version=1\""});
  cases.push_back({"array of an unknown platform class",
                   Bytes{}.Header().U8(7).I32(1).U8(0).I32(1).I32(1).U8(3).Str("System.Evil").U8(10).End(),
                   "unknown class \"System.Evil\""});
  cases.push_back({"member renamed", BoxedInt("System.Int32", "m_valu").I32(1).End(), "does not match"});
  cases.push_back({"member retyped", BoxedInt("System.Int32", "m_value", 9).I64(1).End(), "does not match"});
  // No value follows the type code, so the refusal must come while the member types are read.
  cases.push_back(
      {"unsupported primitive", BoxedInt("System.Int32", "m_value", 18).End(), "unsupported primitive"});
  // These five bytes decode, seven bits at a time, to a length of 2147483647: a valid prefix, but
  // far more than the stream holds.
  cases.push_back({"string longer than the stream", Bytes{}.Header().U8(6).I32(1).Hex("FFFFFFFF07").End(),
                   "exceeds the bytes left"});
  // The fifth group adds its seven bits from bit 28 up, which goes beyond a 32-bit length, so the
  // prefix itself is wrong.
  cases.push_back(
      {"bad length prefix", Bytes{}.Header().U8(6).I32(1).Hex("FFFFFFFF7F").End(), "bad string length"});
  // C3 opens a two-byte sequence, but 28 is not a continuation byte.
  cases.push_back(
      {"invalid UTF-8", Bytes{}.Header().U8(6).I32(1).U8(2).Hex("C328").End(), "not valid UTF-8"});
  cases.push_back({"array longer than the stream", Bytes{}.Header().U8(15).I32(1).I32(1000000000).U8(8).End(),
                   "exceeds the bytes left"});
  cases.push_back({"member count larger than the stream",
                   Bytes{}.Header().U8(4).I32(1).Str("X").I32(0x7FFFFFFF).End(),
                   "member count 2147483647 exceeds"});
  // A null run covers any length in five bytes, so comparing the array length with the bytes left
  // cannot catch this. The reader needs a limit on the number of values as well.
  cases.push_back({"huge run of nulls",
                   Bytes{}.Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End(),
                   "too many values"});
  // The array has two places and the run claims three.
  cases.push_back({"null run past the end", Bytes{}.Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(),
                   "past the array's end"});
  cases.push_back({"duplicate id", Bytes{}.Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End(),
                   "duplicate object id 1"});
  cases.push_back({"duplicate library", Bytes{}.Header().U8(12).I32(2).Str("a").U8(12).I32(2).Str("b").End(),
                   "duplicate library id 2"});
  cases.push_back({"unknown library",
                   Bytes{}.Header().U8(5).I32(1).Str("Pack").I32(1).Str("value__").U8(0).U8(8).I32(9).End(),
                   "unknown library id 9"});
  cases.push_back({"dangling reference", Bytes{}.Header().U8(16).I32(1).I32(1).U8(9).I32(77).End(),
                   "reference to object 77"});
  // The header asks for object 5, but the stream is otherwise complete and holds object 1.
  cases.push_back(
      {"missing root", Bytes{}.Header(5).U8(6).I32(1).Str("a").End(), "root object 5 is missing"});
  cases.push_back(
      {"class id without metadata", Bytes{}.Header().U8(1).I32(1).I32(3).End(), "unknown class metadata"});
  cases.push_back({"data after the end", BoxedInt().I32(1).End().U8(0), "data after the message end"});
  cases.push_back({"nested too deeply", NestedArrays(40), "nested too deeply"});
  // All cases are read as int32_t, even those that hold arrays or strings, so each expected text
  // must be raised before the result's type is compared. An exception other than DecodeError ends
  // the test as a failure.
  for (auto& c : cases) {
    try {
      Deserialize<int32_t>(c.bytes.bytes());
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DecodeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(NrbfReader, WellFormedStreamsOfTheWrongShapeAreRefused) {
  // A value stored as one type is never converted to another.
  EXPECT_THAT(ErrorOf<int32_t>(Serialize<int64_t>(7)),
              testing::HasSubstr("Expected class \"System.Int32\", found class \"System.Int64\""));
  EXPECT_THAT(ErrorOf<int32_t>(Serialize(Pack::Coins1)), testing::HasSubstr("found class \"Pack\""));
  EXPECT_THAT(ErrorOf<Pack>(Serialize(QuestType::DailyJumps)),
              testing::HasSubstr("found class \"QuestType\""));
  EXPECT_THAT(ErrorOf<List<bool>>(BoolList(3).bytes()), testing::HasSubstr("List size 3 does not fit"));
  EXPECT_THAT(ErrorOf<List<bool>>(BoolList(-1).bytes()), testing::HasSubstr("List size -1"));
  // A date beyond the last representable day.
  Bytes late;
  late.Header()
      .U8(4)
      .I32(1)
      .Str("System.DateTime")
      .I32(2)
      .Str("ticks")
      .Str("dateData")
      .U8(0)
      .U8(0)
      .U8(9)
      .U8(16);
  // The ticks member is 0 and the second member lies one tick past the maximum, so a reader that
  // looked at the first alone would accept it.
  late.I64(0).U64(DateTime::kMaxTicks + 1).End();
  EXPECT_THROW(Deserialize<DateTime>(late.bytes()), DecodeError);
  // The list itself still reads when its size fits.
  EXPECT_EQ(Deserialize<List<bool>>(BoolList(1).bytes()).Items(), std::vector<bool>{true});
}

// A list of quests at the root, as the platform writes it: its second element is null.
Bytes QuestListWithANull() {
  // The last test below compares this stream byte for byte with what Serialize writes, so the ids,
  // the record order and the enum's id of -5 all matter here, unlike in ReorderedQuests.
  Bytes b;
  b.Header();
  b.U8(12).I32(2).Str(kLib);
  b.U8(4).I32(1).Str(kQuestList).I32(3).Str("_items").Str("_size").Str("_version");
  b.U8(4).U8(0).U8(0).Str("QuestData[]").I32(2).U8(8).U8(8);
  b.U8(9).I32(3).I32(2).I32(5);
  b.U8(7).I32(3).U8(0).I32(1).I32(2).U8(4).Str("QuestData").I32(2);
  b.U8(9).I32(4).U8(10);
  b.U8(5).I32(4);
  QuestDataInfo(b, 2);
  b.U64(0).U8(5).I32(-5).Str("QuestType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(2);
  b.I32(10).I32(0).I32(350);
  return b.End();
}

TEST(NrbfReader, NullElementOfARecordListStaysNull) {
  const QuestData first{DateTime::MinValue(), QuestType::DailyJumps, 10, 0, 350};
  // The optional element type is what lets the caller receive a null place as nullopt.
  List<std::optional<QuestData>> slots =
      Deserialize<List<std::optional<QuestData>>>(QuestListWithANull().bytes());
  ASSERT_EQ(slots.Count(), 2u);
  EXPECT_EQ(slots[0], first);
  EXPECT_EQ(slots[1], std::nullopt);
  // Written again, the null is still a null, and the stream is the platform's own.
  List<std::optional<QuestData>> again = Deserialize<List<std::optional<QuestData>>>(Serialize(slots));
  EXPECT_EQ(again.Items(), slots.Items());
  EXPECT_EQ(Serialize(slots), QuestListWithANull().bytes());
  // A list whose elements cannot be null refuses it rather than make up a record.
  EXPECT_THAT(ErrorOf<List<QuestData>>(QuestListWithANull().bytes()),
              testing::HasSubstr("null element in an array of class \"QuestData\""));
}

}  // namespace
}  // namespace records_test

namespace other {
// A second type claiming a registered stored name with other members.
struct QuestData {
  // Shares its stored name with records_test::QuestData but has one member instead of five.
  int32_t Required = 0;
};
}  // namespace other

// A specialization must be declared in a namespace that encloses the template, which is why
// records_test is closed above and reopened below.
template <>
struct Tarnwick::Nrbf::ClassTraits<other::QuestData> {
  static constexpr const char* Name = "QuestData";
  static constexpr auto Fields = std::make_tuple(Field("Required", &other::QuestData::Required));
};

namespace records_test {
namespace {

// Registering the same layout twice is harmless, but a different layout under a taken name throws
// std::logic_error, and the failed attempt must leave the first layout in force.
TEST(ClassRegistry, OneStoredNameHasOneLayout) {
  Tarnwick::Nrbf::Register<DailyQuestsData>();
  Tarnwick::Nrbf::Register<DailyQuestsData>();  // again: no change
  EXPECT_THROW(Tarnwick::Nrbf::Register<other::QuestData>(), std::logic_error);
  // The first layout still decides what reads.
  EXPECT_EQ(Deserialize<DailyQuestsData>(Serialize(DailyQuestsData{})).Quests.Count(), 0u);
}

}  // namespace
}  // namespace records_test
