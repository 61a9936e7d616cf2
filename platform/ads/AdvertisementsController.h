#pragma once
// Every ad goes through here: rewarded videos for the offers that pay for watching one,
// and interstitials after a level. Holds the one mediator, mutes the music while a video
// plays, and keeps the stored switch that turns interstitials off after the first pack.
// Main thread only.
#include <functional>
#include <memory>

#include "platform/ads/IAdSdk.h"
#include "platform/ads/IMediator.h"

class AdvertisementsController {
 public:
  static constexpr const char* IsAdsDisabledKey = "IsAdsDisabled";

  // Once, from the loading page: reads the switch, makes the mediator and starts it.
  static void Init();

  // False before Init; asking also fetches a video when none is ready.
  static bool IsVideoAvailable();
  static bool IsInterstitialLoaded();

  // Interstitials switched off.
  static bool IsDisabled() { return _isDisabled; }
  static void SetIsDisabled(bool value) { _isDisabled = value; }

  // Each request ends in exactly one of the two callbacks (either may be empty): on the
  // desktop completed(true) at once; on a phone completed(watched) when the video ends,
  // or onUnavailable() when no video is ready or another is still on screen.
  static void ShowVideo(std::function<void(bool)> completed, std::function<void()> onUnavailable);
  static void ShowInterstitial();
  // For good: writes "IsAdsDisabled" = 1. Rewarded videos are not affected.
  static void DisableInterstitial();

  // Whether requests take the video road (a phone, or the desktop stand-in switched on).
  static bool PlaysVideos();
  // A rewarded video has been asked for and has not answered yet.
  static bool IsVideoPending();

  // The SDK the mediator is made over; the desktop stand-in unless set before Init.
  static void SetSdk(std::shared_ptr<IAdSdk> sdk);
  // How the mediator defers work to a later frame (tests); empty: the delayed-call host.
  static void SetDeferForTests(std::function<void(std::function<void()>)> defer);
  // Forgets the mediator, the pending request and the SDK, as before the first Init.
  static void ResetForTests();

 private:
  static bool _isDisabled;
};
