// Music events are checked against the receivers the level's event system answers to
// and the value each one takes, and against the soundtrack's length.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/levelcheck/src/EventsChecker.h"

namespace {

using Json = nlohmann::json;
using levelcheck::EventsChecker;

// At the 44100 samples per second used below, 441000 / 44100 = 10, and the last position inside
// the track is 440999.
constexpr int64_t kLength = 441000;  // ten seconds

// One broken sidecar and the complaint it must cause. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct EventsCase {
  const char* name;
  const char* sidecar;
  const char* message;  // the one problem reported contains this
};

// GoogleTest prints the parameter through this; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const EventsCase& c) {
  return out << c.name;
}

// Each sidecar may break one rule only, since the test demands exactly one problem; a new case
// therefore needs everything else valid, such as a position inside the track. Events and actions
// are counted from 0, so the third event is "music event 2". The end is exclusive: a position
// equal to the length, 441000, is already past it.
const EventsCase kBad[] = {
    {"NotAnObject", R"([])", "the music events need an \"events\" array"},
    {"NoEventsArray", R"({"events": {}})", "the music events need an \"events\" array"},
    {"NegativePosition", R"({"events": [{"position": -1}]})",
     "music event 0: needs a position of 0 or more samples"},
    {"PositionNotANumber", R"({"events": [{"position": "100"}]})", "needs a position of 0 or more samples"},
    {"OutOfOrder", R"({"events": [{"position": 100}, {"position": 300}, {"position": 200}]})",
     "music event 2 (sample 200): out of order, after an event at sample 300"},
    {"AtTheEndOfTheTrack", R"({"events": [{"position": 441000}]})",
     "music event 0 (sample 441000): past the end of the soundtrack (441000 samples)"},
    {"UnknownEventField", R"({"events": [{"position": 0, "when": 3}]})", "unknown field 'when'"},
    {"BadMarkerColor", R"({"events": [{"position": 0, "markerColor": "#zz0000"}]})",
     "markerColor: bad hex digit in colour #zz0000"},
    {"ActionsNotAnArray", R"({"events": [{"position": 0, "actions": {}}]})", "actions must be an array"},
    {"ActionNotAnObject", R"({"events": [{"position": 0, "actions": ["Smoke"]}]})",
     "an action must be an object"},
    {"NoMethodName", R"({"events": [{"position": 0, "actions": [{"valueType": "None"}]}]})",
     "music event 0 (sample 0), action 0: no methodName"},
    {"UnknownReceiver", R"({"events": [{"position": 0, "actions": [{"methodName": "Explode"}]}]})",
     "no receiver answers \"Explode\""},
    {"ValueKindOfAnotherReceiver",
     R"({"events": [{"position": 0, "actions": [
         {"methodName": "WhiteScreen", "valueType": "Color", "colorValue": [1, 1, 1]}]}]})",
     "\"WhiteScreen\" takes Float, but valueType is Color"},
    // Without a valueType the action sends no value at all, and the receiver gets 0.
    {"ValueTypeLeftOut",
     R"({"events": [{"position": 0, "actions": [{"methodName": "WhiteScreen", "floatValue": 0.5}]}]})",
     "\"WhiteScreen\" takes Float, but valueType is None"},
    {"ValueForAReceiverWithout",
     R"({"events": [{"position": 0, "actions": [{"methodName": "Smoke", "valueType": "Float", "floatValue": 1}]}]})",
     "\"Smoke\" takes no value, but valueType is Float"},
    {"UnknownValueType",
     R"({"events": [{"position": 0, "actions": [{"methodName": "PlayShake", "valueType": "Double"}]}]})",
     "unknown valueType \"Double\""},
    {"ValueMissing",
     R"({"events": [{"position": 0, "actions": [{"methodName": "ChangeBackgroundColor", "valueType": "Color"}]}]})",
     "\"ChangeBackgroundColor\" needs its value in colorValue"},
    {"FloatAsText",
     R"({"events": [{"position": 0, "actions": [
         {"methodName": "PlayShake", "valueType": "Float", "floatValue": "0.5"}]}]})",
     "floatValue: expected a number"},
    {"ColorWithTwoParts",
     R"({"events": [{"position": 0, "actions": [
         {"methodName": "LerpBackgroundColor", "valueType": "Color", "colorValue": [1, 0]}]}]})",
     "colorValue: expected [r, g, b] or [r, g, b, a]"},
    {"UnknownActionField",
     R"({"events": [{"position": 0, "actions": [{"methodName": "Smoke", "value": 1}]}]})",
     "unknown field 'value'"},
};

// Adds nothing of its own; TEST_P needs a fixture type that carries the parameter.
class BadEventsTest : public ::testing::TestWithParam<EventsCase> {};

TEST_P(BadEventsTest, ReportsTheProblem) {
  // Json::parse throws on malformed text, so each sidecar has to be valid JSON whose content is
  // wrong.
  std::vector<std::string> problems = EventsChecker::Check(Json::parse(GetParam().sidecar), kLength);
  // Stops the test on a wrong count, because the next line reads problems[0]. The message is built
  // only on failure and covers the empty list itself.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[0]);
  // A substring match lets a case leave out the "music event 0 (sample 0)" prefix when the
  // position is not its point.
  EXPECT_NE(problems[0].find(GetParam().message), std::string::npos) << problems[0];
}

// The generator replaces numeric suffixes with the case name, so a failure reads as
// Sidecars/BadEventsTest.ReportsTheProblem/OutOfOrder.
INSTANTIATE_TEST_SUITE_P(Sidecars, BadEventsTest, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// Also holds the accepted spellings: valueType as a name or a number, and colours as six or eight
// hex digits or as three or four parts. Two events share sample 1000, so equal positions are in
// order, and 440999 is the last sample that fits. An action without a value may say None or leave
// valueType out.
TEST(EventsCheckerTest, AcceptsEveryReceiverWithItsOwnValue) {
  Json sidecar = Json::parse(R"({"sampleRate": 44100, "events": [
    {"position": 0, "markerColor": "#ff4040", "actions": [
      {"methodName": "BeatLinesDownAnimation", "valueType": "Color", "colorValue": "#ffcc00"},
      {"methodName": "BeatLinesUpAnimation", "valueType": "Color", "colorValue": [1, 0.8, 0]},
      {"methodName": "ChangeBackgroundColor", "valueType": "Color", "colorValue": [0.2, 0, 0.1, 1]},
      {"methodName": "LerpBackgroundColor", "valueType": 1, "colorValue": "#20001080"},
      {"methodName": "FullScreenFX_Start", "valueType": "Color", "colorValue": [1, 0.3, 0]}]},
    {"position": 1000, "actions": [
      {"methodName": "WhiteScreen", "valueType": "Float", "floatValue": 0.6},
      {"methodName": "FullScreenFX_SetTime", "valueType": "Float", "floatValue": 2},
      {"methodName": "PlayShake", "valueType": 3, "floatValue": 1},
      {"methodName": "Shake_setLertTime", "valueType": "Float", "floatValue": 0.25}]},
    {"position": 1000, "actions": [
      {"methodName": "ScreenShake"}, {"methodName": "RestoreBackgroundColor", "valueType": "None"},
      {"methodName": "Smoke"}, {"methodName": "StopShake"}]},
    {"position": 440999}]})");
  std::vector<std::string> problems = EventsChecker::Check(sidecar, kLength);
  // front() is safe to call here because the message is evaluated only when the list is not empty.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// A length of 0 switches the end check off: 9000000 lies far beyond the ten-second track used
// elsewhere, yet the single problem is that 10 follows it.
TEST(EventsCheckerTest, WithoutATrackLengthChecksOrderOnly) {
  Json sidecar = Json::parse(R"({"events": [{"position": 9000000}, {"position": 10}]})");
  std::vector<std::string> problems = EventsChecker::Check(sidecar, 0);
  // The exact count is what proves that the first event passed without an end-of-track complaint.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("out of order"), std::string::npos) << problems[0];
}

// One bad action must not end the check of its event. Explode has no receiver, Smoke is fine
// without a value, and WhiteScreen wants a Float but has no valueType.
TEST(EventsCheckerTest, ReportsEveryBadActionOfAnEvent) {
  Json sidecar = Json::parse(R"({"events": [{"position": 5, "actions": [
    {"methodName": "Explode"}, {"methodName": "Smoke"}, {"methodName": "WhiteScreen"}]}]})");
  std::vector<std::string> problems = EventsChecker::Check(sidecar, kLength);
  // Both entries are read below, so a wrong count has to stop the test here.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("action 0:"), std::string::npos) << problems[0];
  // The number is the action's place in the array, not a count of problems: the valid Smoke at 1
  // is passed over, so the second problem names action 2.
  EXPECT_NE(problems[1].find("action 2:"), std::string::npos) << problems[1];
}

}  // namespace
