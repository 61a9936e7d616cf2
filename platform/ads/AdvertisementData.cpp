/*
 * Decides by counting whether a placement's request may show an ad, and by elapsed time whether
 * the reward menu may appear. Init loads the stored values, then takes limits from RemoteData and
 * again on each of its updates. The counters live in memory only, while the time of the last
 * splash video is stored.
 */
#include "platform/ads/AdvertisementData.h"

#include "core/Clock.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

int32_t AdvertisementData::TimeDelayRewardMenu = 0;
bool AdvertisementData::DebugLog = false;

const char* AdsTagName(AdsTag tag) {
  static const char* const kNames[kAdsTagCount] = {
      "after_gameover", "after_finish_level", "checkpoint",     "splash", "dailyBonus", "shop",
      "doubleCoins",    "unlockLevel",        "pageTransition", "chest",  "cinema",
  };
  int i = static_cast<int>(tag);
  return i >= 0 && i < kAdsTagCount ? kNames[i] : "";
}

AdvertisementData::AdvertisementData() = default;

AdvertisementData::~AdvertisementData() {
  // The subscribed lambda holds this, so it must not outlive the object.
  if (_remoteUpdate) RemoteData::Update.Remove(_remoteUpdate);
}

void AdvertisementData::Init() {
  if (engine::PlayerPrefs::HasKey(SplashRewardKey))
    LastAdsView = PrefsSerializer::Load<Tarnwick::DateTime>(SplashRewardKey, Tarnwick::DateTime::MinValue());
  else
    PrefsSerializer::Save(SplashRewardKey, LastAdsView);
  if (engine::PlayerPrefs::HasKey(DisableAdsKey))
    IsDisabled = PrefsSerializer::Load<bool>(DisableAdsKey, false);
  else
    PrefsSerializer::Save(DisableAdsKey, false);
  // The kept handle stops a second Init from subscribing twice.
  if (!_remoteUpdate) _remoteUpdate = RemoteData::Update.Add([this] { GetParamsFromRemote(); });
  GetParamsFromRemote();
}

void AdvertisementData::GetParamsFromRemote() {
  // unlockLevel, chest and cinema are not set here and keep their initial limits of 99, 10 and 99.
  auto set = [this](AdsTag tag, int32_t value) { _limits[static_cast<int>(tag)] = value; };
  set(AdsTag::after_gameover, RemoteData::GetLimitAdsAfterFinish());
  set(AdsTag::after_finish_level, RemoteData::GetLimitAdsAfterFinishLevel());
  set(AdsTag::checkpoint, RemoteData::GetLimitCheckpointVideoReward());
  set(AdsTag::splash, RemoteData::GetLimitSplashVideoReward());
  set(AdsTag::dailyBonus, RemoteData::GetLimitDailyBonusVideoReward());
  set(AdsTag::shop, RemoteData::GetLimitShopVideoReward());
  set(AdsTag::doubleCoins, RemoteData::GetLimitDoubleCoins());
  set(AdsTag::pageTransition, RemoteData::GetPageChangesBetweenInterstitial());
  TimeDelayRewardMenu = RemoteData::GetDelayRewardVideoMenuSec();
  PrintAdsParams("GetParamsFromServer");
}

bool AdvertisementData::CanAdsShow(AdsTag tag) {
  if (IsDisabled) return false;
  int i = static_cast<int>(tag);
  if (i < 0 || i >= kAdsTagCount) return false;
  // Requests refused by the two checks above are not counted.
  ++_counters[i];
  // With a limit of 3, the first two requests give false; the third reaches 3, resets the counter
  // and gives true. A limit of 0 means no ad, and 1 allows every request.
  if (_limits[i] != 0 && _counters[i] >= _limits[i]) {
    _counters[i] = 0;
    PrintAdsParams("ShowAds");
    return true;
  }
  PrintAdsParams("ShowAds");
  return false;
}

bool AdvertisementData::CanShowRewardMenu() const {
  double elapsed = static_cast<double>(Tarnwick::Clock::LocalNow().Ticks - LastAdsView.Ticks) /
                   static_cast<double>(Tarnwick::Clock::kTicksPerSecond);
  // The comparison is strict: with a delay of 60, exactly 60 seconds still gives false.
  return elapsed > TimeDelayRewardMenu;
}

void AdvertisementData::SaveLastShowRewardVideoSplash() {
  LastAdsView = Tarnwick::Clock::LocalNow();
  PrefsSerializer::Save(SplashRewardKey, LastAdsView);
}

std::string AdvertisementData::PrintAdsParams(const std::string& tag) const {
  if (!DebugLog) return "";
  std::string line = "AdsManager [" + tag + "] CurrentAdsParams:";
  for (int32_t c : _counters) line += " " + std::to_string(c);
  line += "\tAdsParams:";
  for (int32_t l : _limits) line += " " + std::to_string(l);
  engine::Log::Info(line);
  return line;
}
