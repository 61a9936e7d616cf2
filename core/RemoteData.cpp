/*
 * Keeps a table of integer settings that begins as the built-in defaults and is overlaid with
 * whatever the service holds. Initialize overlays once, subscribes to the service's notice and
 * asks for a fetch; each notice repeats the overlay and then raises Update. The getters search the
 * table on every call, so a caller sees new values at its next read.
 */
#include "core/RemoteData.h"

#include <map>

#include "core/FileRemoteSettings.h"
#include "core/PrefsSerializer.h"
#include "engine/Log.h"

namespace {
// UploadData asks the service only for the keys listed here, so a new setting needs an entry as
// well as a getter. The getter's string must match letter for letter, as with the capital US in
// AttemptsBeforeShowRateUS.
std::vector<std::pair<std::string, int32_t>> Defaults() {
  return {
      {"LimitAdsAfterFinish", 3},
      {"LimitAdsAfterFinishLevel", 3},
      {"LimitCheckpointVideoReward", 25},
      {"LimitSplashVideoReward", 25},
      {"LimitDailyBonusVideoReward", 10},
      {"LimitShopVideoReward", 3},
      {"LimitDoubleCoins", 25},
      {"DelayRewardVideoMenuSec", 300},
      {"ShareReward", 200},
      {"MaxNumberRevivals", 5},
      {"AttemptsBeforeShowRateUS", 3},
      {"DeathsToBanner", 3},
      {"PageChangesBetweenInterstitial", 5},
      {"LimitTimeFreeChestRewardMin", 5},
      {"StartRebirthCost", 300},
      {"RebirthCostIncreaseFactor", 100},
      {"RestoreLiveTimeMin", 5},
      {"UnlockLevelsForAdvertising", 1},
      {"HardModeRestartCount", 0},
      {"FreeChestDelayStepSeconds", 90},
      {"SuggestRestoreLivesOnRestart", 0},
  };
}

std::shared_ptr<RemoteSettingsService>& ServiceSlot() {
  static std::shared_ptr<RemoteSettingsService> service;
  return service;
}

// Empty until Initialize subscribes, so it also tells whether a subscription exists.
engine::Subscription gUpdateSubscription;
}  // namespace

engine::Event<> RemoteData::Update{"RemoteData.Update"};
std::vector<std::pair<std::string, int32_t>> RemoteData::_data = Defaults();

RemoteSettingsService& RemoteData::Service() {
  auto& slot = ServiceSlot();
  if (!slot) slot = std::make_shared<FileRemoteSettings>();
  return *slot;
}

// The subscription belongs to the old service's event, so it is removed there before the swap.
// Clearing it lets the next Initialize subscribe to the new service. After a null argument, the
// next Service call creates the file service again.
void RemoteData::SetService(std::shared_ptr<RemoteSettingsService> service) {
  auto& slot = ServiceSlot();
  if (slot && gUpdateSubscription) slot->Updated.Remove(gUpdateSubscription);
  gUpdateSubscription = {};
  slot = std::move(service);
}

void RemoteData::Initialize() {
  UploadData(false);
  RemoteSettingsService& service = Service();
  // Once only, so a second call cannot raise Update twice per notice.
  if (!gUpdateSubscription) gUpdateSubscription = service.Updated.Add([] { UploadData(true); });
  // Comes after the subscription, so a service that raises Updated within this call is still
  // heard.
  service.FetchNow();
}

void RemoteData::UploadData(bool raiseUpdate) {
  RemoteSettingsService& service = Service();
  std::vector<std::pair<std::string, int32_t>> next;
  next.reserve(_data.size());
  // A key the service lacks keeps its current value, not its default: if one refresh turned 25
  // into 40, a later one without that key leaves 40.
  for (const auto& [key, current] : _data) next.emplace_back(key, service.GetInt(key).value_or(current));
  _data = std::move(next);
  // Kept for diagnostics only; nothing reads it back.
  PrefsSerializer::Save("RemoteData", std::map<std::string, int32_t>(_data.begin(), _data.end()));
  // Raised after the table is replaced, so handlers that call the getters read the new values.
  if (raiseUpdate) Update();
}

int32_t RemoteData::Get(const char* key) {
  // k is a std::string, so the comparison is by text and not by pointer.
  for (const auto& [k, v] : _data)
    if (k == key) return v;
  // The table never loses a key; reaching here is a typo in a getter.
  engine::Log::Error(engine::Str("[RemoteData] Unknown key ", key));
  return 0;
}

int RemoteData::GetLimitAdsAfterFinish() {
  return Get("LimitAdsAfterFinish");
}
int RemoteData::GetLimitAdsAfterFinishLevel() {
  return Get("LimitAdsAfterFinishLevel");
}
int RemoteData::GetLimitCheckpointVideoReward() {
  return Get("LimitCheckpointVideoReward");
}
int RemoteData::GetLimitSplashVideoReward() {
  return Get("LimitSplashVideoReward");
}
int RemoteData::GetLimitDailyBonusVideoReward() {
  return Get("LimitDailyBonusVideoReward");
}
int RemoteData::GetLimitShopVideoReward() {
  return Get("LimitShopVideoReward");
}
int RemoteData::GetLimitDoubleCoins() {
  return Get("LimitDoubleCoins");
}
int RemoteData::GetDelayRewardVideoMenuSec() {
  return Get("DelayRewardVideoMenuSec");
}
int RemoteData::GetShareReward() {
  return Get("ShareReward");
}
int RemoteData::GetMaxNumberRevivals() {
  return Get("MaxNumberRevivals");
}
int RemoteData::GetAttemptsBeforeShowRateUs() {
  return Get("AttemptsBeforeShowRateUS");
}
int RemoteData::GetDeathsToBanner() {
  return Get("DeathsToBanner");
}
int RemoteData::GetPageChangesBetweenInterstitial() {
  return Get("PageChangesBetweenInterstitial");
}
int RemoteData::GetLimitTimeFreeChestRewardMin() {
  return Get("LimitTimeFreeChestRewardMin");
}
// With the defaults 300 and 100, attempt 0 costs 300 and attempt 2 costs 500.
int RemoteData::GetCostOfRebirth(int attempt) {
  // Wide arithmetic: server values are not checked, and a wrapped price would be negative.
  int64_t cost = int64_t{Get("StartRebirthCost")} + int64_t{attempt} * Get("RebirthCostIncreaseFactor");
  // At attempt 30,000,000 the defaults give 3,000,000,300, which is above INT32_MAX, so the result
  // stops at 2,147,483,647.
  if (cost > INT32_MAX) return INT32_MAX;
  if (cost < INT32_MIN) return INT32_MIN;
  return static_cast<int>(cost);
}
int RemoteData::GetRestoreLiveTimeMin() {
  return Get("RestoreLiveTimeMin");
}
// Exactly 1 means on; any other value, such as 2 or -1, reads as off.
bool RemoteData::GetUnlockLevelsForAdvertising() {
  return Get("UnlockLevelsForAdvertising") == 1;
}
int RemoteData::GetHardModeRestartCount() {
  return Get("HardModeRestartCount");
}
int RemoteData::GetFreeChestDelayStepSeconds() {
  return Get("FreeChestDelayStepSeconds");
}
bool RemoteData::GetSuggestRestoreLivesOnRestart() {
  return Get("SuggestRestoreLivesOnRestart") == 1;
}
