#pragma once
// Sharing the run picture and its reward: the first share of each daily-bonus day gives
// coins. The picture is written as "shared img.png" in the user's cache folder and handed
// to the share sheet; a picture that cannot be written is not shared at all.
#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"
#include "platform/social/ShareSheet.h"

class SocialManager {
 public:
  static constexpr const char* kShareRewardKey = "ShareReward";
  static constexpr const char* kFileName = "shared img.png";
  static constexpr int kDefaultShareReward = 200;

  // The store page link that the share text carries: a setting of the build.
  static std::string StoreURL;

  // What the component's creation does: follow the remote settings and load the day of
  // the last rewarded share (written as -1 on the very first start). Once per process.
  static void Init();
  static int ShareReward() { return _shareReward; }
  static bool CanRewardShare();
  // Writes the picture, shares it and rewards when due; false when the file could not be
  // written (then nothing else happens).
  static bool Sharing(const std::shared_ptr<engine::gfx::Texture>& tex, std::function<void()> onReward);
  static void AddBonus(std::function<void()> onReward);
  static void RemoteInfoUpdate();

  // $XDG_CACHE_HOME (else ~/.cache, else /tmp) and the product's own folder.
  static std::string CacheFolder();
  static std::string SharedFilePath();
  static void SetCacheFolderForTests(std::string folder);
  // The desktop's (or, headless, the logging) sheet until set.
  static void SetShareSheet(std::shared_ptr<IShareSheet> sheet);
  // Forgets the loaded state, so the next Init reads the preferences again.
  static void ResetForTests();
  static int LastShareDay() { return _lastShareDay; }

 private:
  static int _shareReward;
  static int _lastShareDay;
};
