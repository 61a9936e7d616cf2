#pragma once
// The ad mediation SDK as the network mediator uses it. On the desktop the stand-in
// (StandInAdSdk) plays a video of our own; tests use a scripted fake.
#include <functional>
#include <memory>
#include <string>

class IAdSdk {
 public:
  // Receives a display state ("show", "hide", "failed", "incentivized_result_complete",
  // "incentivized_result_incomplete") and a tag, on the main thread.
  using DisplayListener = std::function<void(const std::string& state, const std::string& tag)>;

  virtual ~IAdSdk() = default;
  virtual void Start(const std::string& publisherKey, int options) = 0;
  virtual void FetchRewarded() = 0;
  virtual bool IsRewardedReady() = 0;
  virtual void ShowRewarded() = 0;
  virtual void FetchInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  // The listener of rewarded videos; the SDK holds it only weakly, so its owner keeps it.
  virtual void SetRewardedDisplayListener(std::weak_ptr<DisplayListener> listener) = 0;
  // The SDK's mediation test suite.
  virtual void ShowTestSuite() {}
};
