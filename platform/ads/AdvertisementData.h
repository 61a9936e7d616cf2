#pragma once
// A pacing table for ads by placement: counts the requests of each placement and allows
// an ad on every n-th one, n from the remote settings; also keeps when the last rewarded
// splash video was shown, and a stored switch of its own. Nothing in the game makes one
// yet; the play button only names a placement.
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "engine/Event.h"

enum class AdsTag : int32_t {
  after_gameover = 0,
  after_finish_level = 1,
  checkpoint = 2,
  splash = 3,
  dailyBonus = 4,
  shop = 5,
  doubleCoins = 6,
  unlockLevel = 7,
  pageTransition = 8,
  chest = 9,
  cinema = 10,
};
constexpr int kAdsTagCount = 11;
const char* AdsTagName(AdsTag tag);

class AdvertisementData {
 public:
  static constexpr const char* SplashRewardKey = "SplashReward";
  static constexpr const char* DisableAdsKey = "DisableAds";

  AdvertisementData();
  ~AdvertisementData();
  AdvertisementData(const AdvertisementData&) = delete;
  AdvertisementData& operator=(const AdvertisementData&) = delete;

  bool IsDisabled = false;
  // The zero date until a splash video is stored.
  Tarnwick::DateTime LastAdsView;
  // The least time between two rewarded splash videos, in seconds.
  static int32_t TimeDelayRewardMenu;
  // Turns on the counters' log line.
  static bool DebugLog;

  // Loads (or seeds) the two preferences and follows the remote settings.
  void Init();
  void GetParamsFromRemote();
  // Counts one request of the placement; true when an ad may be shown for it.
  bool CanAdsShow(AdsTag tag);
  bool CanShowRewardMenu() const;
  void SaveLastShowRewardVideoSplash();
  // The log line of counters and limits, or "" while DebugLog is off.
  std::string PrintAdsParams(const std::string& tag) const;

  int32_t Limit(AdsTag tag) const { return _limits[static_cast<int>(tag)]; }
  int32_t Counter(AdsTag tag) const { return _counters[static_cast<int>(tag)]; }

 private:
  int32_t _limits[kAdsTagCount] = {4, 3, 3, 3, 3, 5, 5, 99, 5, 10, 99};
  int32_t _counters[kAdsTagCount] = {};
  engine::Subscription _remoteUpdate{};
};
