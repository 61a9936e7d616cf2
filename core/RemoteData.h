#pragma once
// Integer settings the operators change without a release (ad limits, rewards, prices,
// timer lengths, two switches). Each has a built-in default; the remote-settings
// service's values replace them at start and on every update, after which Update is
// raised so readers read again.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/RemoteSettingsService.h"
#include "engine/Event.h"

class RemoteData {
 public:
  // Raised after a refresh the service's update notice caused (not after the first one).
  static engine::Event<> Update;

  // Refreshes from the service's kept values, follows its update notice and asks it to
  // fetch. The loading page calls it once.
  static void Initialize();

  // The service in use; the desktop file service unless one was set. Set it before
  // Initialize (other platforms, tests).
  static RemoteSettingsService& Service();
  static void SetService(std::shared_ptr<RemoteSettingsService> service);

  static int GetLimitAdsAfterFinish();
  static int GetLimitAdsAfterFinishLevel();
  static int GetLimitCheckpointVideoReward();
  static int GetLimitSplashVideoReward();
  static int GetLimitDailyBonusVideoReward();
  static int GetLimitShopVideoReward();
  static int GetLimitDoubleCoins();
  static int GetDelayRewardVideoMenuSec();
  static int GetShareReward();
  static int GetMaxNumberRevivals();
  static int GetAttemptsBeforeShowRateUs();
  static int GetDeathsToBanner();
  static int GetPageChangesBetweenInterstitial();
  static int GetLimitTimeFreeChestRewardMin();
  // "StartRebirthCost" + attempt × "RebirthCostIncreaseFactor".
  static int GetCostOfRebirth(int attempt);
  static int GetRestoreLiveTimeMin();
  static bool GetUnlockLevelsForAdvertising();
  static int GetHardModeRestartCount();
  static int GetFreeChestDelayStepSeconds();
  static bool GetSuggestRestoreLivesOnRestart();

  // The current table, in its fixed key order.
  static const std::vector<std::pair<std::string, int32_t>>& Data() { return _data; }

 private:
  static void UploadData(bool raiseUpdate);
  static int32_t Get(const char* key);

  static std::vector<std::pair<std::string, int32_t>> _data;
};
