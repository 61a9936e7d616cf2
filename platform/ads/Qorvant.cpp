/*
 * Passes ad calls to a static Android wrapper class and turns the messages that come back into
 * events. On Android the calls go through gBridge, which SetAndroidBridge has to supply before
 * init. On iPhone the ad calls do nothing; elsewhere the calls with a matching failure event raise
 * it with UnsupportedReason, and the rest do nothing or return an empty or false value.
 * ReceiveMessage is the way back: it picks the event by the message's name.
 */
#include "platform/ads/Qorvant.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace QorvantAD {

engine::Event<std::string> Qorvant::splashPresentSuccess, Qorvant::splashADClick, Qorvant::splashADDismiss,
    Qorvant::interstitialADLoadSuccess, Qorvant::interstitialADPresent, Qorvant::interstitialADClick,
    Qorvant::interstitialADDismiss, Qorvant::bannerLoadComplete, Qorvant::bannerPresentScreen,
    Qorvant::bannerPresentScreenDismissed;
engine::Event<std::string, std::string> Qorvant::splashPresentFail, Qorvant::interstitialADLoadFail,
    Qorvant::interstitialShowFail, Qorvant::bannerLoadFailed;
engine::Event<std::string> Qorvant::rewardVideoADPresentFail;
engine::Event<> Qorvant::rewardVideoADPresentSuccess, Qorvant::rewardVideoADPresentComplete,
    Qorvant::rewardVideoADPresentSkip;
std::string Qorvant::_channelId;

namespace {

std::shared_ptr<IAndroidBridge> gBridge;

enum class Where { Android, IPhone, Elsewhere };
Where Here() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return Where::Android;
    case engine::RuntimePlatform::IPhonePlayer:
      return Where::IPhone;
    default:
      return Where::Elsewhere;
  }
}

}  // namespace

// Without a bridge the result is an empty string, which the callers read as not ready or as a
// screen size of 0 by 0. The activity goes in front of the other arguments, so showing slot "a"
// sends the activity and then "a".
std::string Qorvant::Call(const std::string& method, std::vector<std::string> args, bool withActivity) {
  if (!gBridge) {
    engine::Log::Error("[Qorvant] No Android class bridge for " + method);
    return "";
  }
  if (withActivity) args.insert(args.begin(), gBridge->CurrentActivity());
  return gBridge->CallStatic(WrapperClass, method, args);
}

void Qorvant::init(const std::string& appID, const std::string& appChannel) {
  // Kept for getChannelID, which returns this copy on platforms other than Android.
  _channelId = appChannel;
  // Done before the platform check, so the receiver object exists on every platform.
  EnsureReceiver();
  if (Here() != Where::Android) return;
  if (!gBridge) {
    engine::Log::Error("[Qorvant] No Android class bridge for init");
    return;
  }
  std::string activity = gBridge->CurrentActivity();
  // The strings are captured by value because the action may run after init has returned. The
  // bridge is tested again inside, since it may have been replaced or reset by then.
  gBridge->RunOnUiThread(activity, [activity, appID, appChannel] {
    if (gBridge) gBridge->CallStatic(WrapperClass, "init", {activity, appID, appChannel});
  });
}

std::string Qorvant::getChannelID() {
  if (Here() == Where::Android) return Call("getChannelID", {});
  return _channelId;
}

void Qorvant::loadInterstitial(const std::string& slotID) {
  switch (Here()) {
    case Where::Android:
      Call("loadInterstitial", {slotID});
      break;
    case Where::IPhone:
      break;
    case Where::Elsewhere:
      // Raised before this call returns, so a listener has to be subscribed before loading.
      interstitialADLoadFail(slotID, UnsupportedReason);
      break;
  }
}

void Qorvant::showInterstitial(const std::string& slotID) {
  if (Here() == Where::Android) Call("showInterstitial", {slotID});
}

bool Qorvant::isInterstitialAvaliable(const std::string& slotID) {
  // Only the exact text "true" counts as ready.
  return Here() == Where::Android && Call("isInterstitialReady", {slotID}) == "true";
}

void Qorvant::showSplash(const std::string& slotID) {
  switch (Here()) {
    case Where::Android:
      Call("showSplash", {slotID});
      break;
    case Where::IPhone:
      break;
    case Where::Elsewhere:
      splashPresentFail(slotID, UnsupportedReason);
      break;
  }
}

void Qorvant::showRewardVideoAD() {
  switch (Here()) {
    case Where::Android:
      Call("showVideoAD", {});
      break;
    case Where::IPhone:
      break;
    case Where::Elsewhere:
      rewardVideoADPresentFail(UnsupportedReason);
      break;
  }
}

bool Qorvant::isRewardVideoADAvaliable() {
  // The plug-in's readiness query takes no activity.
  return Here() == Where::Android && Call("isVideoReady", {}, false) == "true";
}

void Qorvant::loadAndPresentBanner(const std::string& slotID, BANNER_SIZE bannerSize, int x, int y) {
  switch (Here()) {
    case Where::Android:
      // Another size is logged and goes no further; no bannerLoadFailed is raised for it.
      if (bannerSize != BANNER_SIZE::BANNER_SIZE_320_50) {
        engine::Log::Error("android ad sdk only support banner size 320 * 50. ");
        return;
      }
      // The bridge takes text arguments, so the coordinates travel as decimal strings.
      Call("loadAndPresentBanner", {slotID, std::to_string(x), std::to_string(y)});
      break;
    case Where::IPhone:
      break;
    case Where::Elsewhere:
      bannerLoadFailed(slotID, UnsupportedReason);
      break;
  }
}

void Qorvant::showBanner(const std::string& slotID) {
  if (Here() == Where::Android) Call("showBanner", {slotID});
}

void Qorvant::hideBanner(const std::string& slotID) {
  if (Here() == Where::Android) Call("hideBanner", {slotID});
}

void Qorvant::removeAndDestroyBanner(const std::string& slotID) {
  if (Here() == Where::Android) Call("removeAndDestroyBanner", {slotID});
}

void Qorvant::setPosition(const std::string&, int, int) {
  if (Here() == Where::Android) engine::Log::Error("android ad sdk do not support this operation.");
}

std::pair<int, int> Qorvant::getDeviceScreenSize() {
  if (Here() != Where::Android) return {0, 0};
  return ParseScreenSize(Call("getScreenSize", {}));
}

// Cuts at the first '#' only, so a reason may contain more of them: "s1#no fill#2" gives "s1" and
// "no fill#2". Without a '#' the whole text is the slot and the reason is empty.
std::pair<std::string, std::string> Qorvant::SplitSlotAndReason(const std::string& text) {
  size_t hash = text.find('#');
  if (hash == std::string::npos) return {text, ""};
  return {text.substr(0, hash), text.substr(hash + 1)};
}

// Reads width and height around the first '#': "1080#1920" gives 1080 and 1920. If either half is
// bad, the result is 0 and 0, never one valid number beside a zero.
std::pair<int, int> Qorvant::ParseScreenSize(const std::string& text) {
  size_t hash = text.find('#');
  if (hash == std::string::npos) return {0, 0};
  auto number = [](const char* first, const char* last, int& out) {
    auto [end, error] = std::from_chars(first, last, out);
    // The whole half must be a number: from_chars skips no leading spaces and stops at the first
    // foreign character, so "19x" fails the end test. An empty half or a value too large for int
    // returns an error.
    return error == std::errc() && end == last && first != last;
  };
  int w = 0, h = 0;
  const char* s = text.data();
  if (!number(s, s + hash, w) || !number(s + hash + 1, s + text.size(), h)) return {0, 0};
  return {w, h};
}

// Returns whether the name was known; true does not mean that anyone was listening. Names are
// matched exactly, and the three tables share none, so the order of the lookups does not matter.
bool Qorvant::ReceiveMessage(const std::string& method, const std::string& argument) {
  using Slot = engine::Event<std::string>;
  using Failure = engine::Event<std::string, std::string>;
  // The tables hold pointers to the static events, so listeners added after the first message are
  // reached too. The rewarded failure belongs here because its argument is passed on whole, with
  // no slot to split off.
  static const std::map<std::string, Slot*> kSlot = {
      {"csSplashAdPresentDidSuccess", &splashPresentSuccess},
      {"csSplashAdDidClick", &splashADClick},
      {"csSplashAdDidDismiss", &splashADDismiss},
      {"csInterstitialAdLoadDidSuccess", &interstitialADLoadSuccess},
      {"csInterstitialAdDidPresent", &interstitialADPresent},
      {"csInterstitialAdDidClick", &interstitialADClick},
      {"csInterstitialADDismiss", &interstitialADDismiss},
      {"csBannerAdCompleteLoadingWithAd", &bannerLoadComplete},
      {"csBannerDidPresentScreen", &bannerPresentScreen},
      {"csBannerDidDismissScreen", &bannerPresentScreenDismissed},
      {"csIncentivizedAdPresentDidFailWithError", &rewardVideoADPresentFail},
  };
  static const std::map<std::string, Failure*> kFailure = {
      {"csSplashAdPresentDidFail", &splashPresentFail},
      {"csInterstitialAdLoadDidFailForSlot", &interstitialADLoadFail},
      {"csInterstitialAdShowFailed", &interstitialShowFail},
      {"csBannerAdFailedLoadingForSlot", &bannerLoadFailed},
  };
  static const std::map<std::string, engine::Event<>*> kPlain = {
      {"csIncentivizedAdPresentDidSuccess", &rewardVideoADPresentSuccess},
      {"csIncentivizedAdPresentDidComplete", &rewardVideoADPresentComplete},
      {"csIncentivizedAdPresentDidSkip", &rewardVideoADPresentSkip},
  };
  if (auto it = kSlot.find(method); it != kSlot.end()) {
    (*it->second)(argument);
  } else if (auto f = kFailure.find(method); f != kFailure.end()) {
    auto [slot, reason] = SplitSlotAndReason(argument);
    (*f->second)(slot, reason);
  } else if (auto p = kPlain.find(method); p != kPlain.end()) {
    (*p->second)();
  } else {
    return false;
  }
  return true;
}

void Qorvant::SetAndroidBridge(std::shared_ptr<IAndroidBridge> bridge) {
  gBridge = std::move(bridge);
}

// Returns true when the receiver object was already there and false when it had to be made. Either
// way it carries the component afterwards.
bool Qorvant::EnsureReceiver() {
  engine::GameObject* receiver = engine::GameObject::Find(ReceiverName);
  if (!receiver) {
    receiver = engine::GameObject::Create(ReceiverName);
    receiver->AddComponent<Qorvant>();
    // Keeps the receiver through scene changes, so messages addressed to it by name still find it.
    engine::DontDestroyOnLoad(receiver);
    return false;
  }
  // An object of that name may exist without the component; adding it only when missing avoids a
  // second one.
  if (!receiver->GetComponent<Qorvant>()) receiver->AddComponent<Qorvant>();
  return true;
}

void Qorvant::ResetForTests() {
  // The events are static, so handlers would otherwise stay subscribed from one test to the next.
  for (auto* e : {&splashPresentSuccess, &splashADClick, &splashADDismiss, &interstitialADLoadSuccess,
                  &interstitialADPresent, &interstitialADClick, &interstitialADDismiss, &bannerLoadComplete,
                  &bannerPresentScreen, &bannerPresentScreenDismissed, &rewardVideoADPresentFail})
    e->Clear();
  for (auto* e : {&splashPresentFail, &interstitialADLoadFail, &interstitialShowFail, &bannerLoadFailed})
    e->Clear();
  for (auto* e : {&rewardVideoADPresentSuccess, &rewardVideoADPresentComplete, &rewardVideoADPresentSkip})
    e->Clear();
  // The receiver object is not destroyed here, so a later EnsureReceiver can still find it.
  _channelId.clear();
  gBridge.reset();
}

}  // namespace QorvantAD
