/*
 * Keeps the share reward's amount and last rewarded day as static state, filled by Init, which
 * runs from the scene load hook or from the first call that needs it. Sharing saves the picture,
 * passes it to the sheet, then checks the day and reports to analytics. When a reward is due,
 * AddBonus stores the new day and gives the reward.
 */
#include "platform/social/SocialManager.h"

#include <cstdlib>
#include <utility>

#include "core/PlayerData.h"
#include "core/PrefsSerializer.h"
#include "core/RemoteData.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/PlatformHooks.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/CoinsReceiveReason.h"
#include "text/catalogue/Texts.h"

std::string SocialManager::StoreURL =
    "https://play.google.com/store/apps/details?id=com.tarnwick.rhythmrunner";
int SocialManager::_shareReward = SocialManager::kDefaultShareReward;
// Day numbers start at 0 when no day hook is set, so -1 leaves the first share open for a reward.
int SocialManager::_lastShareDay = -1;

namespace {
bool initialised = false;
engine::Subscription remoteSubscription;
std::string cacheFolderOverride;
std::shared_ptr<IShareSheet> shareSheet;

// Without the hook the day stays 0, so after one reward no further one falls due.
int DailyDay() {
  auto& day = PlatformHooks::Get().DailyDay;
  return day ? day() : 0;
}

// The choice is made at first use and kept until the sheet is replaced or reset.
IShareSheet& Sheet() {
  if (!shareSheet) {
    if (engine::Application::isHeadless())
      shareSheet = std::make_shared<LoggingShareSheet>();
    else
      shareSheet = std::make_shared<DesktopShareSheet>();
  }
  return *shareSheet;
}
}  // namespace

void RegisterSocialManager() {
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad, [] { SocialManager::Init(); });
}

void SocialManager::Init() {
  if (initialised) return;
  initialised = true;
  remoteSubscription = RemoteData::Update.Add([] { SocialManager::RemoteInfoUpdate(); });
  RemoteInfoUpdate();
  if (engine::PlayerPrefs::HasKey(kShareRewardKey))
    _lastShareDay = PrefsSerializer::Load<int>(kShareRewardKey, 0);
  else
    PrefsSerializer::Save(kShareRewardKey, _lastShareDay);
}

void SocialManager::ResetForTests() {
  // Unsubscribing matters because the next Init subscribes again; otherwise the update would run
  // twice. The saved preferences and the cache folder override are left alone.
  if (initialised) RemoteData::Update.Remove(remoteSubscription);
  initialised = false;
  _shareReward = kDefaultShareReward;
  _lastShareDay = -1;
  shareSheet.reset();
}

bool SocialManager::CanRewardShare() {
  Init();
  // With day 12 stored, a share on day 12 earns nothing and one on day 13 does.
  return _lastShareDay != DailyDay();
}

void SocialManager::RemoteInfoUpdate() {
  _shareReward = RemoteData::GetShareReward();
}

std::string SocialManager::CacheFolder() {
  if (!cacheFolderOverride.empty()) return cacheFolderOverride;
  std::string base;
  // Only absolute paths count. With XDG_CACHE_HOME set to "cache" and HOME to "/home/user", the
  // base is "/home/user/.cache".
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    base = std::string(home) + "/.cache";
  else
    base = "/tmp";
  std::string product = engine::Application::productName();
  // The name must be a single folder below the base. With ".." the path "/tmp/.." would leave it,
  // so such names give way to the fixed one.
  if (product.empty() || product.find('/') != std::string::npos || product == "." || product == "..")
    product = "rhythm-runner";
  return base + "/" + product;
}

std::string SocialManager::SharedFilePath() {
  return CacheFolder() + "/" + kFileName;
}

void SocialManager::SetCacheFolderForTests(std::string folder) {
  cacheFolderOverride = std::move(folder);
}

void SocialManager::SetShareSheet(std::shared_ptr<IShareSheet> sheet) {
  shareSheet = std::move(sheet);
}

bool SocialManager::Sharing(const std::shared_ptr<engine::gfx::Texture>& tex,
                            std::function<void()> onReward) {
  Init();
  const std::string path = SharedFilePath();
  // The order matters: the null test guards the SaveToPNG call, and the folder has to exist before
  // the file is written.
  if (!tex || !engine::File::CreateDirectories(CacheFolder()) || !tex->SaveToPNG(path)) {
    engine::Log::Error(
        engine::Str("[SocialManager] Can't write the picture to ", path, "; nothing is shared"));
    return false;
  }
  Sheet().Share(path, Texts::Share::Messages(StoreURL));
  // Asked before AddBonus, which sets the stored day to today and would turn the answer to false.
  // Analytics gets 0 for a share without reward.
  const bool reward = CanRewardShare();
  AnalyticsEvents::Sharing(reward ? _shareReward : 0);
  if (reward) AddBonus(std::move(onReward));
  return true;
}

// Does not check the day itself; Sharing does that before calling. Init comes first so that the
// amount reflects the remote settings.
void SocialManager::AddBonus(std::function<void()> onReward) {
  Init();
  _lastShareDay = DailyDay();
  PrefsSerializer::Save(kShareRewardKey, _lastShareDay);
  // Coins are added here only without a callback: 350 coins and a reward of 200 make 550. With
  // one, the balance is left to onReward, while the day, the analytics event and the message are
  // handled here in both cases.
  if (!onReward) PlayerData::SetCoins(PlayerData::Coins() + _shareReward);
  AnalyticsEvents::CoinsReceived(_shareReward, CoinsReceiveReasonName(CoinsReceiveReason::Sharing));
  if (onReward) onReward();
  if (auto& show = PlatformHooks::Get().ShowMonolog)
    show(Texts::Messages::Congratulations(), Texts::Messages::YouGotCoins(_shareReward));
}
