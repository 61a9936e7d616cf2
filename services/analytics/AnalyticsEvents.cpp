/*
 * Turns each game event into a fixed name and typed parameters and hands it to Analytics. Events
 * with parameters go through SendWith, which fills a reusable set; events without any call
 * Analytics directly with a null pointer. The names and keys are plain strings, separate from the
 * C++ names, so renaming a method leaves the sent data unchanged while editing a string alters
 * what every service receives.
 */
#include "services/analytics/AnalyticsEvents.h"

#include <initializer_list>

#include "services/analytics/Analytics.h"

// Shared by all the events below, and holds the last one's values until the next clears it.
AnalyticsParams AnalyticsEvents::_param;

namespace {
// Events with parameters reuse one set: cleared, filled in table order and lent to the
// services for the call. An event sent from inside a service while the shared set is
// being read gets a set of its own instead.
void SendWith(AnalyticsParams& shared, const char* eventName,
              std::initializer_list<std::pair<const char*, AnalyticsValue>> params) {
  // Lives only for this call, so a service that needs the parameters later has to copy them.
  AnalyticsParams own;
  // If a service handling player_death sends coins_spent, clearing the shared set would leave the
  // services still to come reading the wrong parameters.
  AnalyticsParams& p = Analytics::IsSending() ? own : shared;
  // Needed for the shared set, which would otherwise carry keys over from the previous event.
  p.Clear();
  // The list and the values in it last until the whole SendWith call ends, so they are valid
  // throughout the fan-out.
  for (const auto& [key, value] : params) p.Add(key, value);
  Analytics::SendCustomEvent(eventName, &p);
}
}  // namespace

// The cast here and below states the integer width the value is stored with, whatever the
// platform's int is.
void AnalyticsEvents::LevelLoaded(int levelindex) {
  SendWith(_param, "level_loaded", {{"levelindex", static_cast<int32_t>(levelindex)}});
}
// The percent goes out as given, neither rounded nor clamped.
void AnalyticsEvents::PlayerDeath(int levelindex, double percent, const std::string& position) {
  SendWith(_param, "player_death",
           {{"levelindex", static_cast<int32_t>(levelindex)}, {"percent", percent}, {"position", position}});
}
// Sends on each call: keeping it to once per level is up to the caller. It does not send
// level_completed as well; that is an event of its own.
void AnalyticsEvents::OnceLevelCompleted(int levelindex, int attempts) {
  SendWith(_param, "once_level_completed",
           {{"levelindex", static_cast<int32_t>(levelindex)}, {"attempts", static_cast<int32_t>(attempts)}});
}
void AnalyticsEvents::LevelCompleted(int levelindex, int attempts) {
  SendWith(_param, "level_completed",
           {{"levelindex", static_cast<int32_t>(levelindex)}, {"attempts", static_cast<int32_t>(attempts)}});
}
void AnalyticsEvents::LevelFailed(int levelindex, int attempts) {
  SendWith(_param, "level_failed",
           {{"levelindex", static_cast<int32_t>(levelindex)}, {"attempts", static_cast<int32_t>(attempts)}});
}
void AnalyticsEvents::LevelPaused(int levelindex) {
  SendWith(_param, "level_paused", {{"levelindex", static_cast<int32_t>(levelindex)}});
}
void AnalyticsEvents::PlayerRestart(int levelindex) {
  SendWith(_param, "player_restart", {{"levelindex", static_cast<int32_t>(levelindex)}});
}
void AnalyticsEvents::LevelManualExit(int levelindex, int attempts) {
  SendWith(_param, "level_manual_exit",
           {{"levelindex", static_cast<int32_t>(levelindex)}, {"attempts", static_cast<int32_t>(attempts)}});
}
void AnalyticsEvents::PurchaseCompleted(const std::string& packname) {
  SendWith(_param, "purchase_completed", {{"packname", packname}});
}
// With no parameters the services get a null pointer, not an empty set, and must check for it. The
// shared set is not touched, so the call is fine from inside a service too.
void AnalyticsEvents::InterstitialShown() {
  Analytics::SendCustomEvent("interstitial_shown", nullptr);
}
void AnalyticsEvents::VideoWatched(const std::string& reason) {
  SendWith(_param, "video_watched", {{"reason", reason}});
}
void AnalyticsEvents::VideoSkipped() {
  Analytics::SendCustomEvent("video_skipped", nullptr);
}
void AnalyticsEvents::VideoFailed(const std::string& reason) {
  SendWith(_param, "video_failed", {{"reason", reason}});
}
// The count is not negated: spending 50 is sent as 50, and the event's name tells spending from
// receiving.
void AnalyticsEvents::CoinsSpent(int count, const std::string& reason) {
  SendWith(_param, "coins_spent", {{"count", static_cast<int32_t>(count)}, {"reason", reason}});
}
void AnalyticsEvents::CoinsReceived(int count, const std::string& reason) {
  SendWith(_param, "coins_received", {{"count", static_cast<int32_t>(count)}, {"reason", reason}});
}
void AnalyticsEvents::CharacterSelected(const std::string& charactertype) {
  SendWith(_param, "character_selected", {{"charactertype", charactertype}});
}
void AnalyticsEvents::CharacterUnlocked(const std::string& charactertype, const std::string& reason) {
  SendWith(_param, "character_unlocked", {{"charactertype", charactertype}, {"reason", reason}});
}
void AnalyticsEvents::CharacterLevelChanged(const std::string& charactertype) {
  SendWith(_param, "character_level_changed", {{"charactertype", charactertype}});
}
// Popup::BackPressed sends its type name here, even when the popup stays open.
void AnalyticsEvents::BackPressed(const std::string& window) {
  SendWith(_param, "back_pressed", {{"window", window}});
}
void AnalyticsEvents::PopupOpened(const std::string& type) {
  SendWith(_param, "popup_opened", {{"type", type}});
}
void AnalyticsEvents::SoundChanged(bool ison) {
  SendWith(_param, "sound_changed", {{"ison", ison}});
}
void AnalyticsEvents::MusicChanged(bool ison) {
  SendWith(_param, "music_changed", {{"ison", ison}});
}
// The key goes out exactly as spelt here, so whoever reads the event has to look for that
// spelling.
void AnalyticsEvents::DoubleCoinsBoosterStarted(int duartion) {
  SendWith(_param, "double_coins_booster_started", {{"duartion", static_cast<int32_t>(duartion)}});
}
void AnalyticsEvents::DoubleCoinsBoosterEnded() {
  Analytics::SendCustomEvent("double_coins_booster_ended", nullptr);
}
void AnalyticsEvents::SocialLinkClick(const std::string& type) {
  SendWith(_param, "social_link_click", {{"type", type}});
}
void AnalyticsEvents::Sharing(int reward) {
  SendWith(_param, "sharing", {{"reward", static_cast<int32_t>(reward)}});
}
void AnalyticsEvents::MissionRewardClaimed() {
  Analytics::SendCustomEvent("mission_reward_claimed", nullptr);
}
void AnalyticsEvents::MissionSkipped(const std::string& type) {
  SendWith(_param, "mission_skipped", {{"type", type}});
}
void AnalyticsEvents::ChestOpened(const std::string& type) {
  SendWith(_param, "chest_opened", {{"type", type}});
}
void AnalyticsEvents::ChestRewardClaimed(const std::string& reward, int count) {
  SendWith(_param, "chest_reward_claimed", {{"reward", reward}, {"count", static_cast<int32_t>(count)}});
}
// A call with 2, "coins" and 50 sends rewardindex 2, reward "coins" and count 50, added in that
// order.
void AnalyticsEvents::CinemaRewardClaimed(int rewardindex, const std::string& reward, int count) {
  SendWith(_param, "cinema_reward_claimed",
           {{"rewardindex", static_cast<int32_t>(rewardindex)},
            {"reward", reward},
            {"count", static_cast<int32_t>(count)}});
}
void AnalyticsEvents::DailyBonusClaimed(int dayindex) {
  SendWith(_param, "daily_bonus_claimed", {{"dayindex", static_cast<int32_t>(dayindex)}});
}
void AnalyticsEvents::SpecialOfferShown() {
  Analytics::SendCustomEvent("special_offer_shown", nullptr);
}
// The key is packtype here but packname in purchase_completed, so the two events cannot be matched
// by key alone.
void AnalyticsEvents::StarterPackShown(const std::string& packtype) {
  SendWith(_param, "starter_pack_shown", {{"packtype", packtype}});
}
void AnalyticsEvents::LoadingStarted() {
  Analytics::SendCustomEvent("loading_started", nullptr);
}
// The caller measures the time; LoadingStarted records no start that could be used here.
void AnalyticsEvents::LoadingFinished(double time) {
  SendWith(_param, "loading_finished", {{"time", time}});
}
// Nothing here remembers an earlier launch, so the caller decides whether this is the first.
void AnalyticsEvents::FirstLaunched() {
  Analytics::SendCustomEvent("first_launched", nullptr);
}
// The slide events reach every registered service, unlike Analytics::SetTutorialStep, which
// reports to the primary one only.
void AnalyticsEvents::TutorialSlide1Opened() {
  Analytics::SendCustomEvent("tutorial_slide_1_opened", nullptr);
}
// As with the other tutorial presses, the time is passed through unchanged, and its unit and
// starting point are the caller's choice.
void AnalyticsEvents::TutorialSlide1NextPressed(double time) {
  SendWith(_param, "tutorial_slide_1_next_pressed", {{"time", time}});
}
void AnalyticsEvents::TutorialSlide2Opened() {
  Analytics::SendCustomEvent("tutorial_slide_2_opened", nullptr);
}
void AnalyticsEvents::TutorialSlide2NextPressed(double time) {
  SendWith(_param, "tutorial_slide_2_next_pressed", {{"time", time}});
}
void AnalyticsEvents::TutorialSlide3Opened() {
  Analytics::SendCustomEvent("tutorial_slide_3_opened", nullptr);
}
void AnalyticsEvents::TutorialSlide3NextPressed(double time) {
  SendWith(_param, "tutorial_slide_3_next_pressed", {{"time", time}});
}
void AnalyticsEvents::TutorialSubscriptionOpened() {
  Analytics::SendCustomEvent("tutorial_subscription_opened", nullptr);
}
void AnalyticsEvents::TutorialSubscriptionSubscribePressed(double time) {
  SendWith(_param, "tutorial_subscription_subscribe_pressed", {{"time", time}});
}
void AnalyticsEvents::TutorialSubscriptionClosePressed(double time) {
  SendWith(_param, "tutorial_subscription_close_pressed", {{"time", time}});
}
void AnalyticsEvents::GamePlusUnlocked() {
  Analytics::SendCustomEvent("game_plus_unlocked", nullptr);
}
void AnalyticsEvents::GamePlusEnter() {
  Analytics::SendCustomEvent("game_plus_enter", nullptr);
}
void AnalyticsEvents::GamePlusLeaved(int currentlevel) {
  SendWith(_param, "game_plus_leaved", {{"currentlevel", static_cast<int32_t>(currentlevel)}});
}
void AnalyticsEvents::GamePlusStartLevel(int currentlevel) {
  SendWith(_param, "game_plus_start_level", {{"currentlevel", static_cast<int32_t>(currentlevel)}});
}
// Sent on its own, without character_selected, so a count of all character changes has to add up
// both events.
void AnalyticsEvents::GamePlusCharacterChanged(const std::string& charactertype) {
  SendWith(_param, "game_plus_character_changed", {{"charactertype", charactertype}});
}
void AnalyticsEvents::GamePlusDead(int currentlevel, double percent) {
  SendWith(_param, "game_plus_dead",
           {{"currentlevel", static_cast<int32_t>(currentlevel)}, {"percent", percent}});
}
void AnalyticsEvents::GamePlusVideoRevival(int currentlevel, double percent) {
  SendWith(_param, "game_plus_video_revival",
           {{"currentlevel", static_cast<int32_t>(currentlevel)}, {"percent", percent}});
}
// The level is under levelindex here, while the other game_plus events that carry a level use
// currentlevel.
void AnalyticsEvents::GamePlusLevelCompleted(int levelindex) {
  SendWith(_param, "game_plus_level_completed", {{"levelindex", static_cast<int32_t>(levelindex)}});
}
void AnalyticsEvents::GamePlusFinished() {
  Analytics::SendCustomEvent("game_plus_finished", nullptr);
}
void AnalyticsEvents::LeaderboardOpened() {
  Analytics::SendCustomEvent("leaderboard_opened", nullptr);
}
