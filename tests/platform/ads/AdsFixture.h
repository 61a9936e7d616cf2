#pragma once
// What the ads tests share: a scripted mediation SDK, a recorder of analytics events and
// music mutes, and a queue standing in for "a later frame".
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/IAdSdk.h"
#include "services/analytics/IAnalytics.h"

namespace ads_test {

using Strings = std::vector<std::string>;

class ScriptedSdk : public IAdSdk {
 public:
  void Start(const std::string& key, int options) override {
    calls.push_back("start " + key + " " + std::to_string(options));
  }
  void FetchRewarded() override { calls.push_back("fetch video"); }
  bool IsRewardedReady() override { return videoReady; }
  void ShowRewarded() override {
    calls.push_back("show video");
    if (onShow) onShow();
  }
  void FetchInterstitial() override { calls.push_back("fetch interstitial"); }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial() override { calls.push_back("show interstitial"); }
  void SetRewardedDisplayListener(std::weak_ptr<DisplayListener> l) override { listener = l; }

  void Emit(const std::string& state) {
    if (auto l = listener.lock()) (*l)(state, "tag");
  }
  void Emit(const Strings& states) {
    for (const auto& s : states) Emit(s);
  }

  bool videoReady = true;
  bool interstitialReady = true;
  std::function<void()> onShow;  // states the SDK reports inside the show call
  std::weak_ptr<DisplayListener> listener;
  Strings calls;
};

// Every event as "name" or "name{key=value,...}".
class RecordingAnalytics : public IAnalytics {
 public:
  void SendCustomEvent(const std::string& name, const AnalyticsParams* params) override;
  Strings Take() { return std::exchange(events, {}); }
  Strings events;
};
// The one recorder, registered once for the process (services cannot be removed).
RecordingAnalytics& Events();

// Actions queued for "the next frame".
struct FrameQueue {
  std::vector<std::function<void()>> pending;
  std::function<void(std::function<void()>)> Defer() {
    return [this](std::function<void()> a) { pending.push_back(std::move(a)); };
  }
  // Runs one frame's worth (what those actions queue waits for the next).
  size_t RunFrame() {
    auto now = std::exchange(pending, {});
    for (auto& a : now) a();
    return now.size();
  }
};

}  // namespace ads_test
