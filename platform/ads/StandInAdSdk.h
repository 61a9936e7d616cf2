#pragma once
// The desktop's ad SDK: a rewarded "video" of our own, a full-screen countdown the player
// may skip. A setting (or the --ad-video switch) says how it ends, so every answer of the
// video road can be seen without a network.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/ads/IAdSdk.h"

namespace Tarnwick::UI {
class Text;
}

enum class StandInVideoOutcome { Watched, Skipped, Failed, Unavailable };

// "watched", "skipped", "failed", "unavailable"; false for any other text.
bool ParseStandInVideoOutcome(const std::string& text, StandInVideoOutcome& out);

// One showing, without the engine: the countdown and the states it reports. Each showing
// reports exactly one result and then "hide", however it ends.
class StandInVideo {
 public:
  StandInVideo(IAdSdk::DisplayListener emit, StandInVideoOutcome outcome, float seconds);
  // "show" (or "failed" for a video that cannot play).
  void Begin();
  // Time passes; at zero the video is watched (the skipped setting skips it after its first second).
  void Tick(float seconds);
  // The player's skip button or back key.
  void Skip();
  // The window closed or lost focus, or the page went away: not watched.
  void Interrupt();
  bool Finished() const { return _finished; }
  int SecondsLeft() const;

 private:
  void Finish(bool watched);

  IAdSdk::DisplayListener _emit;
  StandInVideoOutcome _outcome;
  float _left;
  // When the skipped setting skips: after a second, or halfway through a shorter video.
  float _skipAt;
  float _played = 0;
  bool _finished = false;
};

// The page on screen while a stand-in video plays: ticks the video and answers the
// skip key, focus loss and its own destruction.
class StandInVideoPlayer final : public engine::Behaviour {
 public:
  static constexpr const char* kPagePath = "UI/Ads/StandInVideo";

  void Play(std::unique_ptr<StandInVideo> video);
  StandInVideo* Video() const { return _video.get(); }
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Close();
  void ShowCountdown();
  std::unique_ptr<StandInVideo> _video;
  engine::Handle<Tarnwick::UI::Text> _countdown;
  bool _closing = false;
};

class StandInAdSdk final : public IAdSdk {
 public:
  struct Options {
    // The desktop takes the video road (as a phone does) instead of completing at once.
    bool playOnDesktop = false;
    StandInVideoOutcome outcome = StandInVideoOutcome::Watched;
    float seconds = 5;
  };
  static Options& Settings();
  static bool PlaysOnDesktop() { return Settings().playOnDesktop; }

  void Start(const std::string& publisherKey, int options) override;
  void FetchRewarded() override {}
  bool IsRewardedReady() override;
  void ShowRewarded() override;
  void FetchInterstitial() override {}
  // The stand-in has no interstitials.
  bool IsInterstitialReady() override { return false; }
  void ShowInterstitial() override {}
  void SetRewardedDisplayListener(std::weak_ptr<DisplayListener> listener) override { _listener = listener; }

  // The player of the video on screen, if any.
  static StandInVideoPlayer* CurrentPlayer();

 private:
  void Emit(const std::string& state);
  std::weak_ptr<DisplayListener> _listener;
};
