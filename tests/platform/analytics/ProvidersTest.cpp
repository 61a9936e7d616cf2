/*
 * Sends events through the static analytics calls and reads back the JSON lines they leave in
 * analytics.jsonl in the app's data folder. The fixture fills in the build settings and then
 * starts both providers, so a test's own events follow two session-start lines. Tests pick lines
 * by position, which makes the order in which the two services write part of what is checked. The
 * last three tests do without the fixture: one calls the rounding function alone, one lets a
 * tutorial step start the primary, and one puts the attribution provider over a recording SDK.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ApplicationObserver.h"
#include "engine/File.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformHooks.h"
#include "platform/analytics/AnalyticsProviders.h"
#include "platform/analytics/AttributionAnalyticsProvider.h"
#include "platform/analytics/PrimaryAnalyticsProvider.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "support/TestSupport.h"

namespace {

using Json = nlohmann::ordered_json;
using testing_support::HeadlessApp;

// A missing file gives an empty list, which the size assertions then catch. A line that is not
// valid JSON makes parse throw, and the test fails.
std::vector<Json> ReadLines(const std::string& path) {
  std::vector<Json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(Json::parse(line));
  return lines;
}

// ordered_json keeps members in the order they were written, so comparing this list checks the
// order as well as the names. The default json type would sort them by key.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : object.items()) keys.push_back(k);
  return keys;
}

// The game's two providers over their desktop services, writing to a fresh data folder.
class ProvidersTest : public ::testing::Test {
 protected:
  // The settings come before the providers start. The channel is expected back in the secondary's
  // start line, while the purchase test searches the written file for the three keys.
  void SetUp() override {
    BuildSettings& s = BuildSettings::Get();
    s.PrimaryAnalyticsAppKey = "11111111-2222-3333-4444-555555555555";
    s.PrimaryAnalyticsSecretKey = "SecretKeyValue0123456789abcdefgh";
    s.SecondaryAnalyticsAppKey = "ABCDEF0123456789ABCDEF0123456789";
    s.SecondaryAnalyticsChannel = "store.example";
    Tarnwick::InitAnalyticsProviders();
  }
  std::vector<Json> Lines() const { return ReadLines(app.dataDir() + "/analytics.jsonl"); }

  HeadlessApp app;
};

TEST_F(ProvidersTest, EachServiceWritesItsOwnLineInItsOwnConversion) {
  AnalyticsEvents::PlayerDeath(3, 0.125, "(1.0, -2.5, 0.0)");
  AnalyticsEvents::MusicChanged(true);
  AnalyticsEvents::InterstitialShown();
  Analytics::SetTutorialStep(2);

  std::vector<Json> lines = Lines();
  // Two session starts, then two lines for each of the three events, then one tutorial step from
  // the primary alone: 2 + 6 + 1 = 9.
  ASSERT_EQ(lines.size(), 9u);
  for (const Json& line : lines) {
    // Stops the test before the two index reads below could run past a short key list.
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(Keys(line)[0], "time");
    EXPECT_EQ(Keys(line)[1], "sdk");
  }
  // The primary starts first, in registration order.
  EXPECT_EQ(lines[0]["sdk"], "primary");
  EXPECT_EQ(lines[0]["session"], "start");
  EXPECT_EQ(lines[1]["sdk"], "secondary");
  EXPECT_EQ(lines[1]["session"], "start");
  EXPECT_EQ(lines[1]["channel"], "store.example");

  const Json& primaryDeath = lines[2];
  EXPECT_EQ(primaryDeath["sdk"], "primary");
  EXPECT_EQ(primaryDeath["event"], "player_death");
  EXPECT_EQ(Keys(primaryDeath["params"]), (std::vector<std::string>{"levelindex", "percent", "position"}));
  EXPECT_TRUE(primaryDeath["params"]["levelindex"].is_number_integer());
  // 0.125 * 100 is 12.5, a tie that goes to the even 12. Rounding halves up would give 0.13.
  EXPECT_DOUBLE_EQ(primaryDeath["params"]["percent"].get<double>(), 0.12) << "two places, half to even";
  EXPECT_EQ(primaryDeath["params"]["position"], "(1.0, -2.5, 0.0)");

  const Json& secondaryDeath = lines[3];
  EXPECT_EQ(secondaryDeath["sdk"], "secondary");
  EXPECT_EQ(secondaryDeath["event"], "player_death");
  EXPECT_EQ(secondaryDeath["label"], "player_death");
  EXPECT_DOUBLE_EQ(secondaryDeath["params"]["percent"].get<double>(), 0.125) << "unchanged";

  // A boolean has no kind in the primary service: an empty set, not the name alone.
  EXPECT_EQ(lines[4]["event"], "music_changed");
  // The lines are not const, so operator[] on a missing key would insert a null, and a null counts
  // as empty. Without this assertion the next check would pass for a line with no params at all.
  ASSERT_TRUE(lines[4].contains("params"));
  EXPECT_TRUE(lines[4]["params"].empty());
  EXPECT_EQ(lines[5]["params"]["ison"], true);
  EXPECT_TRUE(lines[5]["params"]["ison"].is_boolean());

  // An event without parameters goes by its name alone to both.
  EXPECT_EQ(lines[6]["event"], "interstitial_shown");
  EXPECT_FALSE(lines[6].contains("params"));
  EXPECT_EQ(lines[7]["sdk"], "secondary");
  EXPECT_FALSE(lines[7].contains("params"));
  EXPECT_FALSE(lines[7].contains("label"));

  EXPECT_EQ(lines[8]["sdk"], "primary");
  EXPECT_EQ(lines[8]["tutorial_step"], 2) << "the secondary never gets tutorial steps";
}

TEST_F(ProvidersTest, QuitReportsThisProcessesLevelsOnceThenEndsBothSessions) {
  // Level 3 comes before level 1 here, so a report that sorted its levels by number or by text
  // would fail the key order check below.
  PlatformHooks::Get().LevelSessionReport = [] {
    return std::vector<std::pair<int, std::string>>{{3, "Starts: 2, attempts 5, complete True"},
                                                    {1, "Starts: 1, attempts 1, complete False"}};
  };
  Tarnwick::ApplicationObserver::Quit.Raise();
  Tarnwick::ApplicationObserver::Quit.Raise();  // a second raise must not report again

  std::vector<Json> lines = Lines();
  // Two starts, one quit and two ends. A second raise that repeated the quit or an end would push
  // the count past five.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2]["sdk"], "primary");
  EXPECT_EQ(lines[2]["event"], "quit");
  EXPECT_EQ(Keys(lines[2]["params"]), (std::vector<std::string>{"3", "1"})) << "in first-loaded order";
  EXPECT_EQ(lines[2]["params"]["3"], "Starts: 2, attempts 5, complete True");
  EXPECT_EQ(lines[3]["sdk"], "primary");
  EXPECT_EQ(lines[3]["session"], "end");
  EXPECT_EQ(lines[4]["sdk"], "secondary");
  EXPECT_EQ(lines[4]["session"], "end");
  for (const Json& line : lines) {
    if (line["sdk"] == "secondary") {
      EXPECT_FALSE(line.contains("event")) << "only the primary reports quit";
    }
  }
}

// No LevelSessionReport is installed by this test, and the quit line must still carry a params
// object, only with nothing in it.
TEST_F(ProvidersTest, QuitBeforeAnyLevelStillReportsWithAnEmptySet) {
  Tarnwick::ApplicationObserver::Quit.Raise();
  std::vector<Json> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2]["event"], "quit");
  ASSERT_TRUE(lines[2].contains("params"));
  EXPECT_TRUE(lines[2]["params"].empty());
}

TEST_F(ProvidersTest, PurchaseReportIsItsOwnLineAndNoKeyIsEverWritten) {
  PrimaryAnalyticsProvider::ReportPurchase("revival", "coins", 1, 300.0, "coins");
  std::vector<Json> lines = Lines();
  // Two starts and one purchase line: the report goes to the primary directly, and the secondary
  // writes nothing for it.
  ASSERT_EQ(lines.size(), 3u);
  const Json& purchase = lines[2]["purchase"];
  EXPECT_EQ(Keys(purchase), (std::vector<std::string>{"id", "type", "amount", "price", "currency"}));
  EXPECT_EQ(purchase["id"], "revival");
  EXPECT_EQ(purchase["amount"], 1);
  // A whole price must stay a float in the file. 300.0 is written with its decimal part and parses
  // as a float, while an integer 300 would fail here.
  EXPECT_TRUE(purchase["price"].is_number_float());

  // Searches the raw text, not the parsed fields, so a key would be found wherever it stood,
  // inside a longer value or a member name too.
  const std::string file = *engine::File::ReadAllText(app.dataDir() + "/analytics.jsonl");
  const BuildSettings& s = BuildSettings::Get();
  for (const std::string& key :
       {s.PrimaryAnalyticsAppKey, s.PrimaryAnalyticsSecretKey, s.SecondaryAnalyticsAppKey})
    EXPECT_EQ(file.find(key), std::string::npos) << key;
}

TEST(PrimaryRounding, TwoPlacesWithHalvesToEven) {
  // 0.125 gives 12.5 and goes down to 12, while 0.375 gives 37.5 and goes up to 38. Together they
  // rule out both always-up and always-down halves. -0.125 gives -12.5 and goes to -12, which
  // rules out rounding halves away from zero.
  struct Case {
    double in, out;
  };
  // 2.675 * 100 is exactly 267.5 in binary; 1.005 * 100 falls just below 100.5; a float
  // percent widened to double sits below its decimal half.
  for (Case c : {Case{0.125, 0.12},
                 {0.375, 0.38},
                 {2.675, 2.68},
                 {1.005, 1.0},
                 {-0.125, -0.12},
                 {static_cast<double>(33.335f), 33.33},
                 {50.0, 50.0}})
    EXPECT_DOUBLE_EQ(PrimaryAnalyticsProvider::RoundToCents(c.in), c.out) << c.in;
}

TEST(PrimaryFactory, ATutorialStepBeforeTheSplashMakesThePrimaryProvider) {
  HeadlessApp app;
  // InitAnalyticsProviders is not called here, so the step itself has to bring the primary up. Two
  // lines leave no room for a secondary start, and step 0 must be written like any other step.
  Analytics::SetTutorialStep(0);
  std::vector<Json> lines = ReadLines(app.dataDir() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["session"], "start");
  EXPECT_EQ(lines[1]["sdk"], "primary");
  EXPECT_EQ(lines[1]["tutorial_step"], 0);
}

// Puts set-up calls and events into one list, so a single comparison checks their order against
// each other. The arguments of the set-up calls are dropped.
class RecordingAttribution : public IAttributionSdk {
 public:
  void SetDevKey(const std::string&) override { calls.push_back("dev"); }
  void SetAppId(const std::string&) override { calls.push_back("app"); }
  void Initialize(const std::string&) override { calls.push_back("init"); }
  void TrackRichEvent(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& v) override {
    // The text is joined just as it arrives, so the capital in "ison=True" is the provider's own
    // conversion of the boolean.
    std::string call = name;
    for (const auto& [k, t] : v) call += " " + k + "=" + t;
    calls.push_back(call);
  }
  std::vector<std::string> calls;
};

TEST(AttributionProvider, SendsEveryValueAsTextAndAnEmptySetForNoParameters) {
  // The test keeps its own shared pointer so that it can read the calls after handing the SDK to
  // the provider.
  auto sdk = std::make_shared<RecordingAttribution>();
  AttributionAnalyticsProvider provider(sdk);
  AnalyticsParams params;
  params.Add("ison", true);
  params.Add("level", int32_t{4});
  provider.SendCustomEvent("music_changed", &params);
  // Null parameters must still lead to a call. It arrives with an empty list, so the record is the
  // bare name.
  provider.SendCustomEvent("interstitial_shown", nullptr);
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"dev", "app", "init", "music_changed ison=True level=4",
                                                  "interstitial_shown"}));
}

}  // namespace
