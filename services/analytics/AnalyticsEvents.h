/*
 * Gives the game one static call per analytics event, so callers need no instance and pass plain
 * numbers and text. Events with parameters go through the single set behind SharedParams, which
 * hands out a live reference and not a copy. What it shows is the latest fill, so copy a value
 * that must survive the next event.
 */
#pragma once
// Every analytics event the game sends, one method each. Event and parameter names are
// stored data on the analytics side and are spelt exactly as the dashboards expect
// ("duartion" and "game_plus_leaved" included). Callers pass enum reasons and
// characters as their names. Main thread only.
#include <string>

#include "services/analytics/AnalyticsParams.h"

class AnalyticsEvents {
 public:
  static void LevelLoaded(int levelindex);
  // The int and the double are different kinds to AnalyticsValue, and providers go by the exact
  // type. Changing a parameter's type here can therefore change the kind that gets stored.
  static void PlayerDeath(int levelindex, double percent, const std::string& position);
  static void OnceLevelCompleted(int levelindex, int attempts);
  static void LevelCompleted(int levelindex, int attempts);
  static void LevelFailed(int levelindex, int attempts);
  static void LevelPaused(int levelindex);
  static void PlayerRestart(int levelindex);
  static void LevelManualExit(int levelindex, int attempts);
  static void PurchaseCompleted(const std::string& packname);
  static void InterstitialShown();
  static void VideoWatched(const std::string& reason);
  static void VideoSkipped();
  static void VideoFailed(const std::string& reason);
  // reason is text from CoinsSpendReasonName: BuyLevel arrives as "BuyLevel", an unlisted code 4
  // as "4". The compiler can't tell it from a CoinsReceiveReason name, so pair the enum with the
  // event by hand.
  static void CoinsSpent(int count, const std::string& reason);
  static void CoinsReceived(int count, const std::string& reason);
  static void CharacterSelected(const std::string& charactertype);
  // Both arguments are strings, so swapping them still compiles: the character comes first, then
  // the UnlockTypeName, as in "FoxyHair", "ByLevelComplete".
  static void CharacterUnlocked(const std::string& charactertype, const std::string& reason);
  static void CharacterLevelChanged(const std::string& charactertype);
  static void BackPressed(const std::string& window);
  static void PopupOpened(const std::string& type);
  static void SoundChanged(bool ison);
  static void MusicChanged(bool ison);
  static void DoubleCoinsBoosterStarted(int duartion);
  static void DoubleCoinsBoosterEnded();
  static void SocialLinkClick(const std::string& type);
  static void Sharing(int reward);
  static void MissionRewardClaimed();
  static void MissionSkipped(const std::string& type);
  static void ChestOpened(const std::string& type);
  static void ChestRewardClaimed(const std::string& reward, int count);
  static void CinemaRewardClaimed(int rewardindex, const std::string& reward, int count);
  static void DailyBonusClaimed(int dayindex);
  static void SpecialOfferShown();
  static void StarterPackShown(const std::string& packtype);
  static void LoadingStarted();
  static void LoadingFinished(double time);
  static void FirstLaunched();
  static void TutorialSlide1Opened();
  static void TutorialSlide1NextPressed(double time);
  static void TutorialSlide2Opened();
  static void TutorialSlide2NextPressed(double time);
  static void TutorialSlide3Opened();
  static void TutorialSlide3NextPressed(double time);
  static void TutorialSubscriptionOpened();
  static void TutorialSubscriptionSubscribePressed(double time);
  static void TutorialSubscriptionClosePressed(double time);
  static void GamePlusUnlocked();
  static void GamePlusEnter();
  static void GamePlusLeaved(int currentlevel);
  static void GamePlusStartLevel(int currentlevel);
  static void GamePlusCharacterChanged(const std::string& charactertype);
  static void GamePlusDead(int currentlevel, double percent);
  static void GamePlusVideoRevival(int currentlevel, double percent);
  static void GamePlusLevelCompleted(int levelindex);
  static void GamePlusFinished();
  static void LeaderboardOpened();

  // The one parameter set every event with parameters fills and lends out.
  static const AnalyticsParams& SharedParams() { return _param; }

 private:
  // Add replaces only an equal key, so whatever the previous event left stays in the set until
  // Clear. Being shared, it must not be refilled while a provider still reads it.
  static AnalyticsParams _param;
};
