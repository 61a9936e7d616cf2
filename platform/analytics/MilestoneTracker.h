#pragma once
// One operation per attribution milestone. Each sends the milestone's event token (a
// setting of the build) to the attribution tracker; the tracker gets tokens only, never
// parameters. Counters and the current day live for the process; only the first start's
// date and the day-2 flag persist. Main thread only.
#include <memory>
#include <string>

// The attribution tracker's side: on the desktop the milestones go to the analytics file.
class IAttributionTracker {
 public:
  virtual ~IAttributionTracker() = default;
  virtual void Initialize(const std::string& appToken) = 0;
  // milestone: the milestone's name (what the desktop file shows); token: what is sent.
  virtual void TrackEvent(const std::string& milestone, const std::string& token) = 0;
};

class MilestoneTracker {
 public:
  static constexpr const char* FirstStartDateKey = "FirstStartDate";
  static constexpr const char* Day2RetentionSentKey = "Day2RetentionSent";

  // At the splash: starts the tracker, works out the current day (sending the day-2
  // milestone on day 1) and, while the tutorial runs, reports quitting during it.
  static void Init();

  static void Day2Retention();
  static void RewardedAdShowed();
  static void ShowedVideoInSession(int count);
  static void InterstitialShowed();
  static void ShowedInterstitialInSession(int count);
  static void FirstPurchase();
  // Counts only on day 0 after the tutorial: the second and third showings send.
  static void EndgamePopupShowed();
  static void TutorialExit();
  static void TutorialPassed();
  static void DailyBonusClicked();
  static void FreeChestClicked();
  // Levels 3 and 4 send; other levels nothing.
  static void LevelUnlocked(int level);
  static void CinemaClicked();
  static void GameContinuedByAd();
  static void GameContinuedByCoins();
  static void SubscriptionPurchased();

  // Whole calendar days since the first start; 0 before Init.
  static int CurrentDay();

  // The tracker in use; the desktop one unless set (tests, other platforms).
  static void SetTracker(std::shared_ptr<IAttributionTracker> tracker);

  // The first start's date as stored: "yyyy-MM-dd HH:mm:ss". Reading also takes the
  // common culture forms ("M/d/yyyy h:mm:ss AM", "dd.MM.yyyy HH:mm:ss"), so a value
  // written in another form is still read. Gives ticks of the local wall clock.
  static std::string FormatDate(int64_t localTicks);
  static bool ParseDate(const std::string& text, int64_t& localTicks);

 private:
  static void Send(const char* milestone);
};
