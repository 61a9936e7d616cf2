// The field readers behind component tables: values of every kind read in full, and
// each wrong value fails with its message at its JSON path.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "JsonFreeComponent.h"
#include "engine/Template.h"
#include "support/TestSupport.h"

namespace {

using engine::FieldCodec;
using engine::FieldContext;
using engine::Json;

// Never registered with EnumRegistry, which is what the "enum without names" case needs.
enum class Unnamed { A, B };

// The app is a member, so it exists before SetUp registers the types. SetUp runs for each test, so
// the same registrations are repeated within one process and the registries have to accept that.
class FieldReadersTest : public ::testing::Test {
 protected:
  void SetUp() override { json_free::RegisterLamp(); }
  testing_support::HeadlessApp app;
};

// The values are picked for what a careless conversion would lose. The serial is 2^64 - 1, which
// neither a signed 64-bit integer nor a double can hold exactly. The target is given as a name and
// has to end up as the child object called Bulb.
TEST_F(FieldReadersTest, ATableDeclaredWithoutTheParserReadsEveryKind) {
  auto prefab = engine::Prefab::FromText(R"({"components": [{"type": "Lamp", "on": true, "power": -7,
      "serial": 18446744073709551615, "phase": 0.1, "title": "hall", "mood": "Wild", "size": {"x": 3, "y": 4},
      "tint": [0, 0.5, 1], "spots": [{"x": 1, "label": "a"}, {"x": 2}], "groups": {"g": [4, 5], "h": []},
      "target": "Bulb"}], "children": [{"name": "Bulb"}]})",
                                         "Lamp.json");
  ASSERT_TRUE(prefab);
  engine::GameObject* g = engine::Instantiate(*prefab);
  ASSERT_TRUE(g);
  auto* lamp = g->GetComponent<json_free::Lamp>();
  ASSERT_TRUE(lamp);
  EXPECT_TRUE(lamp->on);
  EXPECT_EQ(lamp->power, -7);
  EXPECT_EQ(lamp->serial, std::numeric_limits<unsigned long long>::max());
  EXPECT_EQ(lamp->phase, 0.1);  // a double is not narrowed to float on the way
  EXPECT_EQ(lamp->title, "hall");
  EXPECT_EQ(lamp->mood, json_free::Mood::Wild);
  EXPECT_EQ(lamp->size, (engine::Vector2{3, 4}));
  EXPECT_FLOAT_EQ(lamp->tint.g, 0.5f);
  ASSERT_EQ(lamp->spots.size(), 2u);
  EXPECT_EQ(lamp->spots[0].label, "a");
  // The second spot has no label in the JSON, so a record may leave fields out; an unknown field,
  // by contrast, is an error.
  EXPECT_EQ(lamp->spots[1].x, 2);
  EXPECT_EQ(lamp->groups, (std::map<std::string, std::vector<int>>{{"g", {4, 5}}, {"h", {}}}));
  ASSERT_TRUE(lamp->target);
  EXPECT_EQ(lamp->target->name(), "Bulb");
}

// Uses the ends of the ranges: the smallest long long, and 255 as the largest value of a byte. An
// enumeration is accepted by name or by its integer, so 1 reads as Wild.
TEST_F(FieldReadersTest, WholeNumbersKeepTheirFullRangeAndEnumsTakeIntegers) {
  FieldContext c;
  long long smallest = 0;
  EXPECT_TRUE(FieldCodec<long long>::Read(Json(std::numeric_limits<long long>::min()), smallest, c));
  EXPECT_EQ(smallest, std::numeric_limits<long long>::min());
  std::uint8_t byte = 0;
  EXPECT_TRUE(FieldCodec<std::uint8_t>::Read(Json(255), byte, c));
  EXPECT_EQ(byte, 255);
  json_free::Mood mood = json_free::Mood::Calm;
  EXPECT_TRUE(FieldCodec<json_free::Mood>::Read(Json(1), mood, c));
  EXPECT_EQ(mood, json_free::Mood::Wild);
  EXPECT_TRUE(c.error.empty()) << c.error;
}

TEST_F(FieldReadersTest, ContainersReplaceWhatTheyHeldAndRestoreThePath) {
  FieldContext c;
  c.path = "/f";
  // Starts longer than the input, so leftovers or appending would show: the four nines must give
  // way to exactly 1, 2. The map likewise has to lose its "old" key.
  std::vector<int> list{9, 9, 9, 9};
  EXPECT_TRUE(FieldCodec<std::vector<int>>::Read(Json::parse("[1, 2]"), list, c));
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  using Map = std::map<std::string, int>;
  Map map{{"old", 1}};
  EXPECT_TRUE(FieldCodec<Map>::Read(Json::parse(R"({"new": 2})"), map, c));
  EXPECT_EQ(map, (Map{{"new", 2}}));
  // Readers extend the path while they are inside an element and put it back on success. After a
  // failure it stays extended, which is how the error cases below find the place.
  EXPECT_EQ(c.path, "/f");

  // Null clears a reference or a resource.
  auto kept = engine::Prefab::FromText(R"({"name": "Kept"})", "Kept.json");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(FieldCodec<std::shared_ptr<engine::Prefab>>::Read(Json(nullptr), kept, c));
  EXPECT_FALSE(kept);
  EXPECT_TRUE(c.error.empty()) << c.error;
}

// One wrong value and the failure it must produce. The reader is held as a std::function so that
// cases for different field types fit in one table.
struct ReadCase {
  const char* name;
  const char* json;
  std::function<bool(const Json&, FieldContext&)> read;
  const char* path;     // where the context points after the failure
  const char* message;  // the context's error
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case.
void PrintTo(const ReadCase& k, std::ostream* os) {
  *os << k.name << ": " << k.json;
}

// Wraps the codec of T in a common signature. The value it reads into is new on each call and is
// then dropped, since these cases look only at the result, the path and the message.
template <typename T>
std::function<bool(const Json&, FieldContext&)> Reader() {
  return [](const Json& j, FieldContext& c) {
    T value{};
    return FieldCodec<T>::Read(j, value, c);
  };
}

// Inherits the registering SetUp, because the cases for Mood and Spot depend on it. The table
// itself may be built before any registration, as Reader only makes a function and calls no codec.
class FieldReaderErrors : public FieldReadersTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FieldReaderErrors, FailWithTheMessageAtThePath) {
  const ReadCase& k = GetParam();
  FieldContext c;
  c.path = "/f";
  // The case text is parsed as JSON, so a string value carries its own quotes inside the raw
  // literal.
  EXPECT_FALSE(k.read(Json::parse(k.json), c));
  EXPECT_EQ(c.path, k.path);
  EXPECT_EQ(c.error, k.message);
}

// Paths start from the "/f" set in the test and gain one part for each level entered. In [[1], [2,
// "x"]] the bad value is at index 1 of the array at index 1, which gives /f/1/1. A value that is
// itself of the wrong kind leaves the path at /f.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderErrors,
    ::testing::Values(
        ReadCase{"bool", "1", Reader<bool>(), "/f", "expected true or false"},
        ReadCase{"int", "1.5", Reader<int>(), "/f", "expected a whole number"},
        ReadCase{"float", R"("x")", Reader<float>(), "/f", "expected a number"},
        ReadCase{"double", "[]", Reader<double>(), "/f", "expected a number"},
        ReadCase{"string", "3", Reader<std::string>(), "/f", "expected a string"},
        ReadCase{"enum kind", "2.5", Reader<json_free::Mood>(), "/f", "expected an enumeration name"},
        ReadCase{"enum name", R"("Sleepy")", Reader<json_free::Mood>(), "/f",
                 "unknown enumeration value 'Sleepy'"},
        ReadCase{"enum without names", R"("A")", Reader<Unnamed>(), "/f",
                 "enumeration has no registered names"},
        ReadCase{"array", "{}", Reader<std::vector<int>>(), "/f", "expected an array"},
        ReadCase{"nested array", R"([[1], [2, "x"]])", Reader<std::vector<std::vector<int>>>(), "/f/1/1",
                 "expected a whole number"},
        ReadCase{"map", "[]", Reader<std::map<std::string, int>>(), "/f", "expected an object"},
        ReadCase{"map of arrays", R"({"a": [1, "x"]})", Reader<std::map<std::string, std::vector<int>>>(),
                 "/f/a/1", "expected a whole number"},
        ReadCase{"record", "[]", Reader<json_free::Spot>(), "/f", "expected an object for record"},
        ReadCase{"record field", R"({"x": 1, "z": 2})", Reader<json_free::Spot>(), "/f/z",
                 "unknown field 'z' of record"},
        ReadCase{"records in an array", R"([{"x": 1}, {"label": 2}])", Reader<std::vector<json_free::Spot>>(),
                 "/f/1/label", "expected a string"},
        ReadCase{"reference", "5", Reader<engine::Handle<engine::GameObject>>(), "/f",
                 "expected a reference path"},
        ReadCase{"resource", "5", Reader<std::shared_ptr<engine::Prefab>>(), "/f",
                 "expected a resource path"},
        ReadCase{"missing resource", R"("Nope/Missing")", Reader<std::shared_ptr<engine::Prefab>>(), "/f",
                 "bad reference: no resource 'Nope/Missing'"}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a test name, so "enum kind"
      // becomes "enum_kind". Names must still differ after the replacement.
      std::string n = info.param.name;
      // The cast matters because std::isalnum is undefined for negative char values.
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
