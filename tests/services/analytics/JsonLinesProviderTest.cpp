/*
 * Sends events through the JSON lines provider, then reads its file back as parsed records to
 * check what each call left there. Some tests hold a provider directly, others go through the
 * static Analytics front as game code does. Each test works in its own temporary folder, so line
 * counts start from nothing. Records come back in the order of the calls, which is why the checks
 * can go by index.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/File.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/JsonLinesAnalyticsProvider.h"
#include "support/TestSupport.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

// A line that is not complete JSON makes parse throw and so fails the test; a missing file simply
// gives an empty list. The ordered type keeps keys as written, where plain nlohmann::json would
// sort them.
std::vector<OrderedJson> ReadLines(const std::string& path) {
  std::vector<OrderedJson> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(OrderedJson::parse(line));
  return lines;
}

TEST(JsonLinesProvider, EachEventIsOneLineWithItsParametersInOrderAndKind) {
  testing_support::TempDir dir;
  std::string path = dir / "analytics.jsonl";
  Analytics::RegisterPrimaryProvider(std::make_shared<JsonLinesAnalyticsProvider>(path));

  AnalyticsEvents::PlayerDeath(3, 2.0, "(1.0, -2.5, 0.0)");
  AnalyticsEvents::InterstitialShown();
  AnalyticsEvents::MusicChanged(false);
  Analytics::SetTutorialStep(2);

  std::vector<OrderedJson> lines = ReadLines(path);
  // Asserted rather than expected, because the checks below index up to lines[3].
  ASSERT_EQ(lines.size(), 4u);
  const OrderedJson& death = lines[0];
  EXPECT_EQ(death["event"], "player_death");
  EXPECT_TRUE(death["time"].is_string());
  const OrderedJson& p = death["params"];
  ASSERT_EQ(p.size(), 3u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : p.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"levelindex", "percent", "position"}));
  EXPECT_TRUE(p["levelindex"].is_number_integer());
  EXPECT_TRUE(p["percent"].is_number_float()) << "a whole percent stays a double";
  EXPECT_EQ(p["position"], "(1.0, -2.5, 0.0)");

  EXPECT_EQ(lines[1]["event"], "interstitial_shown");
  EXPECT_FALSE(lines[1].contains("params")) << "no parameters is not an empty set";
  EXPECT_TRUE(lines[2]["params"]["ison"].is_boolean());
  EXPECT_EQ(lines[3]["tutorial_step"], 2);
  EXPECT_FALSE(lines[3].contains("event"));
}

TEST(JsonLinesProvider, AppendsAcrossRunsAndSurvivesBadText) {
  testing_support::TempDir dir;
  std::string path = dir / "logs/analytics.jsonl";  // the folder is made when missing
  {
    // The inner scope destroys the first provider before the second opens the same path, standing
    // in for two runs of the game. Two lines at the end prove that the second kept the first one's
    // record.
    JsonLinesAnalyticsProvider first(path);
    AnalyticsParams p;
    // The bytes ff and fe never occur in valid UTF-8, and nlohmann's dump throws on them by
    // default. The newline and quotes must be escaped, or one record would break across two lines.
    p.Add("window", std::string("Pause\xff\xfePopup\n\"quoted\""));
    first.SendCustomEvent("back_pressed", &p);
  }
  JsonLinesAnalyticsProvider second(path);
  second.SendCustomEvent("leaderboard_opened", nullptr);
  std::vector<OrderedJson> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  std::string window = lines[0]["params"]["window"];
  EXPECT_NE(window.find("Pause"), std::string::npos);
  EXPECT_NE(window.find("\"quoted\""), std::string::npos);
  EXPECT_EQ(lines[1]["event"], "leaderboard_opened");
}

TEST(JsonLinesProvider, UnwritableFileWarnsOnceAndNeverThrows) {
  testing_support::TempDir dir;
  std::string blocker = dir / "file";
  // A regular file as the parent makes the path impossible whatever the user's permissions.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(blocker, "x"));
  JsonLinesAnalyticsProvider provider(blocker + "/analytics.jsonl");  // a file where a folder should be
  testing_support::LogCapture log;
  EXPECT_NO_THROW(provider.SendCustomEvent("loading_started", nullptr));
  EXPECT_NO_THROW(provider.ReportTutorialStep(1));
  EXPECT_EQ(log.Count("[Analytics] Could not append", static_cast<int>(engine::LogType::Warning)), 1);
}

TEST(JsonLinesProvider, FirstTutorialStepOnTheDesktopLogsToTheDataFolder) {
  testing_support::HeadlessApp app;
  // No provider is registered here: the tutorial step comes first, and the event after it must
  // land in the same file. Step 0 counts as a real step and gets its own line.
  Analytics::SetTutorialStep(0);
  AnalyticsEvents::LoadingStarted();
  std::vector<OrderedJson> lines = ReadLines(app.dataDir() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["tutorial_step"], 0);
  EXPECT_EQ(lines[1]["event"], "loading_started");
}

}  // namespace
