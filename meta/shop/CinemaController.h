#pragma once
// The cinema's clock: a 5-minute cool-down after each claim, the offer on show changing
// every 5 minutes while the cinema is available, and every sixth claim free of a video.
// The deadlines, the offer index and the claim counter are kept in preferences so a
// restart keeps them. All state is static; main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/TickTimer.h"
#include "engine/Event.h"
#include "meta/shop/RewardCinema.h"

class CinemaController {
 public:
  static constexpr const char* KeyCinemaEndTime = "CinemaEndTime";
  static constexpr const char* KeyChangeRewardEndTime = "ChangeRewardEndTime";
  static constexpr const char* KeyRewardIndex = "RewardIndex";
  static constexpr const char* KeyCountShownFilms = "CountSownFilms";
  static constexpr int DurationMinCinema = 5;
  static constexpr int DurationMinChangeReward = 5;
  static constexpr int CountFilmsToFreeReward = 5;

  static engine::Event<> CinemaTimerStart;
  static engine::Event<> CinemaTimerEnded;
  static engine::Event<float> CinemaTimerTick;
  static engine::Event<> RewardChanged;
  static engine::Event<float> ChangeRewardTimerTick;
  static engine::Event<> CountShownFilmsChanged;

  // Once per start, from the loading page.
  static void Init();
  // After a claim, free or not: starts the cool-down with a new offer and counts the
  // claim. A claim while the cinema is cooling down (a second tap during the popup's
  // close) is refused with a warning and returns false: the caller grants only on true.
  static bool RewardClaimed();
  // Holds the offer while the popup shows a claimed reward.
  static void StopChangeRewardTimer();

  static bool IsCanShowCinema();
  static bool CanShowFreeReward() { return _countShownFilms == CountFilmsToFreeReward; }
  static float DurationTimerCinema();
  static float DurationTimerChangeReward();
  static const std::vector<::RewardCinema>& RewardCinema();

  static Tarnwick::DateTime CinemaEndTime() { return _cinemaEndTime; }
  static void SetCinemaEndTime(Tarnwick::DateTime value);
  static Tarnwick::DateTime ChangeRewardEndTime() { return _changeRewardEndTime; }
  static void SetChangeRewardEndTime(Tarnwick::DateTime value);
  static int RewardIndex() { return _rewardIndex; }
  static void SetRewardIndex(int value);
  static int CountShownFilms() { return _countShownFilms; }
  static void SetCountShownFilms(int value);

  // The next offer index; the last offer of the list is never drawn itself.
  static int RandomRewardIndex();
  // A uniform draw in [0, bound); replaceable in tests.
  static std::function<int(int bound)> RandomRange;
  // Drops the timers and returns the fields to their start-up values (tests).
  static void ResetForTests();

 private:
  static std::unique_ptr<TickTimer> StartTimer(std::unique_ptr<TickTimer> oldTimer, float duration,
                                               std::function<void()> onComplete,
                                               std::function<void(float)> tickTimer);
  static void StartCinemaTimer();
  static void OnTimerComplete();
  static void StartTimerChangeReward(bool setNewTime);
  static void ChangeReward();

  static Tarnwick::DateTime _cinemaEndTime;
  static Tarnwick::DateTime _changeRewardEndTime;
  static int _rewardIndex;
  static int _countShownFilms;
  static std::unique_ptr<TickTimer> _timerCinema;
  static std::unique_ptr<TickTimer> _timerChangeReward;
};
