#pragma once
// The bridge to the publisher's Android ad plug-in: forwards calls to the plug-in's
// wrapper class and turns its answers into events. Elsewhere the load and show calls
// that have a failure event report "unsupported runtime platform for Qorvant plugin"
// through it at once; the rest do nothing or answer false, zeros or the stored channel.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace QorvantAD {

// The Android class bridge as the plug-in's calls need it (a recording fake in tests).
class IAndroidBridge {
 public:
  virtual ~IAndroidBridge() = default;
  // The engine player class's static field "currentActivity", fetched anew for each call.
  virtual std::string CurrentActivity() = 0;
  // A static method of className; the answer as text ("true", "1080#1920", "").
  virtual std::string CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& args) = 0;
  // The activity's "runOnUiThread".
  virtual void RunOnUiThread(const std::string& activity, std::function<void()> action) = 0;
};

class Qorvant final : public engine::Behaviour {
 public:
  enum class BANNER_SIZE : int32_t { BANNER_SIZE_320_50 = 0, BANNER_SIZE_480_60 = 1, BANNER_SIZE_728_90 = 2 };

  static constexpr const char* WrapperClass = "com.morvella.sdk.enginewrapper.MVSDKEngineWrapper";
  static constexpr const char* ReceiverName = "MVSDKServiceDelegate";
  static constexpr const char* UnsupportedReason = "unsupported runtime platform for Qorvant plugin";

  static engine::Event<std::string> splashPresentSuccess, splashADClick, splashADDismiss,
      interstitialADLoadSuccess, interstitialADPresent, interstitialADClick, interstitialADDismiss,
      bannerLoadComplete, bannerPresentScreen, bannerPresentScreenDismissed;
  static engine::Event<std::string, std::string> splashPresentFail, interstitialADLoadFail,
      interstitialShowFail, bannerLoadFailed;
  static engine::Event<std::string> rewardVideoADPresentFail;
  static engine::Event<> rewardVideoADPresentSuccess, rewardVideoADPresentComplete, rewardVideoADPresentSkip;

  static void init(const std::string& appID, const std::string& appChannel);
  static std::string getChannelID();
  static void loadInterstitial(const std::string& slotID);
  static void showInterstitial(const std::string& slotID);
  static bool isInterstitialAvaliable(const std::string& slotID);
  static void showSplash(const std::string& slotID);
  static void showRewardVideoAD();
  static bool isRewardVideoADAvaliable();
  static void loadAndPresentBanner(const std::string& slotID, BANNER_SIZE bannerSize, int x, int y);
  static void showBanner(const std::string& slotID);
  static void hideBanner(const std::string& slotID);
  static void removeAndDestroyBanner(const std::string& slotID);
  static void setPosition(const std::string& slotID, int x, int y);
  static std::pair<int, int> getDeviceScreenSize();

  // A message from the plug-in, by its method name ("csSplashAdDidClick"); false for a
  // name the bridge does not know.
  bool ReceiveMessage(const std::string& method, const std::string& argument);

  // "slot#reason" split at the first "#"; without one, the whole text is the slot and
  // the reason is empty.
  static std::pair<std::string, std::string> SplitSlotAndReason(const std::string& text);
  // "W#H" as two decimal integers; (0, 0) for a text that is not that.
  static std::pair<int, int> ParseScreenSize(const std::string& text);

  // The class bridge on Android; none elsewhere.
  static void SetAndroidBridge(std::shared_ptr<IAndroidBridge> bridge);
  // Makes the receiving object if missing (false), or adds the component to it (true).
  static bool EnsureReceiver();
  // Drops every listener and the stored channel (tests).
  static void ResetForTests();

 private:
  static std::string Call(const std::string& method, std::vector<std::string> args, bool withActivity = true);
  static std::string _channelId;
};

}  // namespace QorvantAD
