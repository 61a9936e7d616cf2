/*
 * Checks the table of remotely tunable numbers: its defaults, its refresh from a service and its
 * handling of bad input. Initialize reads what the service already holds, and each later Updated
 * call makes RemoteData read it again and raise Update. FakeService gives a test control over both
 * steps, while FileRemoteSettings brings in real files. The table of settings below ties each key
 * to its default and getter, so the tests can loop over it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/FileRemoteSettings.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"

namespace {

// A service the test fills and notifies by hand, as a server fetch would.
class FakeService : public RemoteSettingsService {
 public:
  // A missing key gives nullopt and not 0, since 0 is a valid setting and a missing key must leave
  // the current value alone.
  std::optional<int32_t> GetInt(const std::string& key) const override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  // Only counts the request. New values reach RemoteData when the test calls Updated, so nothing
  // happens behind its back.
  void FetchNow() override { ++fetches; }
  std::map<std::string, int32_t> values;
  int fetches = 0;
};

// Every key with its getter, in table order, and its default.
struct Setting {
  const char* key;
  int fallback;
  // A std::function, so that plain getters and the lambdas that adapt a switch or a cost to an int
  // fit the same column.
  std::function<int()> get;
};
// The order must match RemoteData::Data(), which is compared by index. The increase factor is read
// through the costs: with the defaults, 400 for the first step minus 300 for the start gives 100.
const Setting kSettings[] = {
    {"LimitAdsAfterFinish", 3, RemoteData::GetLimitAdsAfterFinish},
    {"LimitAdsAfterFinishLevel", 3, RemoteData::GetLimitAdsAfterFinishLevel},
    {"LimitCheckpointVideoReward", 25, RemoteData::GetLimitCheckpointVideoReward},
    {"LimitSplashVideoReward", 25, RemoteData::GetLimitSplashVideoReward},
    {"LimitDailyBonusVideoReward", 10, RemoteData::GetLimitDailyBonusVideoReward},
    {"LimitShopVideoReward", 3, RemoteData::GetLimitShopVideoReward},
    {"LimitDoubleCoins", 25, RemoteData::GetLimitDoubleCoins},
    {"DelayRewardVideoMenuSec", 300, RemoteData::GetDelayRewardVideoMenuSec},
    {"ShareReward", 200, RemoteData::GetShareReward},
    {"MaxNumberRevivals", 5, RemoteData::GetMaxNumberRevivals},
    {"AttemptsBeforeShowRateUS", 3, RemoteData::GetAttemptsBeforeShowRateUs},
    {"DeathsToBanner", 3, RemoteData::GetDeathsToBanner},
    {"PageChangesBetweenInterstitial", 5, RemoteData::GetPageChangesBetweenInterstitial},
    {"LimitTimeFreeChestRewardMin", 5, RemoteData::GetLimitTimeFreeChestRewardMin},
    {"StartRebirthCost", 300, [] { return RemoteData::GetCostOfRebirth(0); }},
    {"RebirthCostIncreaseFactor", 100,
     [] { return RemoteData::GetCostOfRebirth(1) - RemoteData::GetCostOfRebirth(0); }},
    {"RestoreLiveTimeMin", 5, RemoteData::GetRestoreLiveTimeMin},
    {"UnlockLevelsForAdvertising", 1, [] { return RemoteData::GetUnlockLevelsForAdvertising() ? 1 : 0; }},
    {"HardModeRestartCount", 0, RemoteData::GetHardModeRestartCount},
    {"FreeChestDelayStepSeconds", 90, RemoteData::GetFreeChestDelayStepSeconds},
    {"SuggestRestoreLivesOnRestart", 0, [] { return RemoteData::GetSuggestRestoreLivesOnRestart() ? 1 : 0; }},
};

TEST(RemoteData, DefaultsBeforeAnyFetch) {
  // Fatal on a mismatch, because the loop below indexes Data() by the length of this table.
  ASSERT_EQ(RemoteData::Data().size(), std::size(kSettings));
  for (size_t i = 0; i < std::size(kSettings); ++i) {
    EXPECT_EQ(RemoteData::Data()[i].first, kSettings[i].key) << "table order";
    EXPECT_EQ(kSettings[i].get(), kSettings[i].fallback) << kSettings[i].key;
  }
  // 300 to start with plus two increases of 100.
  EXPECT_EQ(RemoteData::GetCostOfRebirth(2), 500);
  EXPECT_TRUE(RemoteData::GetUnlockLevelsForAdvertising());
}

TEST(RemoteData, EachGetterReadsItsOwnKeyFromTheFile) {
  testing_support::HeadlessApp app;
  // Distinct values, so a getter reading the wrong key (or a key spelt differently) shows.
  nlohmann::json file = nlohmann::json::object();
  // Keys get 1000 plus their index, for example 1014 for "StartRebirthCost" and 1015 for the
  // factor. The costs are then 1014 and 2029, whose difference gives back 1015.
  for (size_t i = 0; i < std::size(kSettings); ++i) file[kSettings[i].key] = 1000 + static_cast<int>(i);
  // The two switches read true only for exactly 1.
  file["UnlockLevelsForAdvertising"] = 1;
  // With their numbers from the loop, both switches would read false and their getters return 0,
  // which would not match the file.
  file["SuggestRestoreLivesOnRestart"] = 1;
  // The file has to be in place before Initialize, which loads it during the call.
  ASSERT_TRUE(engine::File::WriteAllTextAtomic(app.dataDir() + "/remote_settings.json", file.dump()));

  int updates = 0;
  RemoteData::Update.Add([&] { ++updates; });
  RemoteData::Initialize();
  for (const Setting& s : kSettings) {
    EXPECT_EQ(s.get(), file[s.key].get<int>()) << s.key;
  }
  EXPECT_EQ(updates, 1) << "the file's values arrive as an update";
  // The refreshed table is kept as a typed preference.
  auto saved = PrefsSerializer::Load<std::map<std::string, int32_t>>("RemoteData", {});
  // "ShareReward" stands at index 8, hence 1008.
  EXPECT_EQ(saved.at("ShareReward"), 1008);
  EXPECT_EQ(saved.size(), std::size(kSettings));
}

TEST(RemoteData, SwitchesAreTrueOnlyForOne) {
  auto service = std::make_shared<FakeService>();
  RemoteData::SetService(service);
  RemoteData::Initialize();
  // The 1 comes last, so the switches must also turn back on after values that read as off.
  for (int value : {0, 2, -1, 1}) {
    service->values["UnlockLevelsForAdvertising"] = value;
    service->values["SuggestRestoreLivesOnRestart"] = value;
    service->Updated();
    EXPECT_EQ(RemoteData::GetUnlockLevelsForAdvertising(), value == 1) << value;
    EXPECT_EQ(RemoteData::GetSuggestRestoreLivesOnRestart(), value == 1) << value;
  }
}

TEST(RemoteData, UpdateWithOneKeyKeepsTheOthersAndRaisesOnce) {
  auto service = std::make_shared<FakeService>();
  service->values["MaxNumberRevivals"] = 7;  // kept from an earlier run
  RemoteData::SetService(service);
  int updates = 0;
  RemoteData::Update.Add([&] { ++updates; });
  RemoteData::Initialize();
  EXPECT_EQ(updates, 0) << "the first refresh raises nothing";
  EXPECT_EQ(service->fetches, 1);
  // Comes from the value the service already held, as FetchNow delivers nothing here.
  EXPECT_EQ(RemoteData::GetMaxNumberRevivals(), 7);

  // Replaces the whole map, so "MaxNumberRevivals" is now missing from the service and its 7 can
  // only be the value RemoteData kept.
  service->values = {{"ShareReward", 500}};
  service->Updated();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(RemoteData::GetShareReward(), 500);
  EXPECT_EQ(RemoteData::GetMaxNumberRevivals(), 7) << "a key missing on the server keeps its value";
  EXPECT_EQ(RemoteData::GetLimitDoubleCoins(), 25);

  RemoteData::Initialize();  // a second call must not double the updates
  service->Updated();
  // One more than before; a doubled subscription would have made it three.
  EXPECT_EQ(updates, 2);
}

TEST(RemoteData, BadFileIsLoggedAndDefaultsStay) {
  struct Case {
    const char* what;
    const char* text;
    int shareReward;
    int maxRevivals;
    bool error;
    int warnings;
  };
  // Text that is no JSON object is turned down whole, with one error and no warnings. In the last
  // case each value is judged by itself: a string, a fraction and a number beyond 32 bits give one
  // warning each and leave their defaults, while the 9 is taken. That case stands last, so its
  // stored 9 cannot reach another round.
  const Case cases[] = {
      {"not JSON", "ShareReward=500", 200, 5, true, 0},
      {"not an object", "[1, 2, 3]", 200, 5, true, 0},
      {"truncated", "{\"ShareReward\": 5", 200, 5, true, 0},
      {"bad values beside a good one",
       "{\"ShareReward\": \"lots\", \"MaxNumberRevivals\": 9, \"LimitDoubleCoins\": 2.5, \"DeathsToBanner\": "
       "99999999999}",
       200, 9, false, 3},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    std::string path = dir / "remote_settings.json";
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, c.text));
    RemoteData::SetService(std::make_shared<FileRemoteSettings>(path));
    testing_support::LogCapture log;
    RemoteData::Initialize();
    EXPECT_EQ(RemoteData::GetShareReward(), c.shareReward) << c.what;
    EXPECT_EQ(RemoteData::GetMaxNumberRevivals(), c.maxRevivals) << c.what;
    EXPECT_EQ(RemoteData::GetLimitDoubleCoins(), 25) << c.what;
    EXPECT_EQ(RemoteData::GetDeathsToBanner(), 3) << c.what;
    EXPECT_EQ(log.Count("[RemoteData]", static_cast<int>(engine::LogType::Error)), c.error ? 1 : 0) << c.what;
    EXPECT_EQ(log.Count("[RemoteData]", static_cast<int>(engine::LogType::Warning)), c.warnings) << c.what;
  }
}

TEST(RemoteData, MissingFileIsQuietDefaults) {
  testing_support::TempDir dir;
  RemoteData::SetService(std::make_shared<FileRemoteSettings>(dir / "remote_settings.json"));
  testing_support::LogCapture log;
  RemoteData::Initialize();
  EXPECT_EQ(RemoteData::GetShareReward(), 200);
  // Counts without a log type, so neither an error nor a warning may appear: having no file is a
  // normal state.
  EXPECT_EQ(log.Count("[RemoteData]"), 0);
}

TEST(RemoteData, RebirthCostDoesNotWrapOnHugeServerValues) {
  auto service = std::make_shared<FakeService>();
  service->values = {{"StartRebirthCost", 2000000000}, {"RebirthCostIncreaseFactor", 2000000000}};
  RemoteData::SetService(service);
  RemoteData::Initialize();
  // 2000000000 plus three times 2000000000 is 8000000000, far above the 32-bit limit of
  // 2147483647, so the cost must stop at that limit instead of wrapping to a wrong or negative
  // price.
  EXPECT_EQ(RemoteData::GetCostOfRebirth(3), INT32_MAX);
}

}  // namespace
