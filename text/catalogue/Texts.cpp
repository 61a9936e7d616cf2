/*
 * Gives catalogue texts named accessors, so that calling code doesn't have to spell out keys. The
 * simple accessors pass one constant from Keys to TextCatalogue::Get and keep nothing, so a change
 * of language shows at the next call. The info texts at the end work differently: a list of keys
 * is built once, and a text is looked up from it by index or by a randomly drawn key. One shared
 * InfoTextsArray serves all callers of InfoTexts().
 */
#include "text/catalogue/Texts.h"

using Tarnwick::Localization::TextCatalogue;

// The result is the caller's own string in the language of the moment. A label that stores it
// keeps the old wording after a language change until it asks again.
std::string Texts::ApplicationName() {
  return TextCatalogue::Get(Keys::ApplicationName);
}
// The constants don't share one style of capitals: ApplicationName starts with one,
// notificationMessage doesn't. Copy the name from Keys when adding an accessor instead of deriving
// it from the method.
std::string Texts::NotificationMessage() {
  return TextCatalogue::Get(Keys::notificationMessage);
}
// The method and its constant share the spelling "Availabe", so a search or a rename has to cover
// both.
std::string Texts::Buttons::AvailabeChest() {
  return TextCatalogue::Get(Keys::buttons_availabeChest);
}
std::string Texts::Buttons::Back() {
  return TextCatalogue::Get(Keys::buttons_back);
}
std::string Texts::Buttons::Buy() {
  return TextCatalogue::Get(Keys::buttons_buy);
}
std::string Texts::Buttons::Cancel() {
  return TextCatalogue::Get(Keys::buttons_cancel);
}
std::string Texts::Buttons::Cinema() {
  return TextCatalogue::Get(Keys::buttons_cinema);
}
std::string Texts::Buttons::Close() {
  return TextCatalogue::Get(Keys::buttons_close);
}
std::string Texts::Buttons::ContactUs() {
  return TextCatalogue::Get(Keys::buttons_contactUs);
}
// Continue and Double need their capitals: in lower case both words are C++ keywords and couldn't
// name a method.
std::string Texts::Buttons::Continue() {
  return TextCatalogue::Get(Keys::buttons_continue);
}
std::string Texts::Buttons::Double() {
  return TextCatalogue::Get(Keys::buttons_double);
}
// Has its own key beside Double, so the two labels can be worded and translated independently.
std::string Texts::Buttons::Duplicate() {
  return TextCatalogue::Get(Keys::buttons_duplicate);
}
std::string Texts::Buttons::Free() {
  return TextCatalogue::Get(Keys::buttons_free);
}
// A complete label with a key of its own, not Free joined with another word. Joining translated
// words would fix a word order that other languages may not share.
std::string Texts::Buttons::FreeChest() {
  return TextCatalogue::Get(Keys::buttons_freeChest);
}
std::string Texts::Buttons::JoinUs() {
  return TextCatalogue::Get(Keys::buttons_joinUs);
}
std::string Texts::Buttons::Leaderboard() {
  return TextCatalogue::Get(Keys::buttons_leaderboard);
}
std::string Texts::Buttons::Missions() {
  return TextCatalogue::Get(Keys::buttons_missions);
}
std::string Texts::Buttons::No() {
  return TextCatalogue::Get(Keys::buttons_no);
}
std::string Texts::Buttons::Ok() {
  return TextCatalogue::Get(Keys::buttons_ok);
}
std::string Texts::Buttons::Play() {
  return TextCatalogue::Get(Keys::buttons_play);
}
std::string Texts::Buttons::PrivacyPolicy() {
  return TextCatalogue::Get(Keys::buttons_privacyPolicy);
}
// Separate from Subscription::Restore and from the messages about restoring, so changing this
// label leaves those as they are.
std::string Texts::Buttons::RestorePurchase() {
  return TextCatalogue::Get(Keys::buttons_restorePurchase);
}
std::string Texts::Buttons::Select() {
  return TextCatalogue::Get(Keys::buttons_select);
}
std::string Texts::Buttons::Share() {
  return TextCatalogue::Get(Keys::buttons_share);
}
std::string Texts::Buttons::Shop() {
  return TextCatalogue::Get(Keys::buttons_shop);
}
std::string Texts::Buttons::Start() {
  return TextCatalogue::Get(Keys::buttons_start);
}
std::string Texts::Buttons::StarterPack() {
  return TextCatalogue::Get(Keys::buttons_starterPack);
}
std::string Texts::Buttons::Subscribe() {
  return TextCatalogue::Get(Keys::buttons_subscribe);
}
std::string Texts::Buttons::TermsOfService() {
  return TextCatalogue::Get(Keys::buttons_termsOfService);
}
std::string Texts::Buttons::Unlock() {
  return TextCatalogue::Get(Keys::buttons_unlock);
}
std::string Texts::Buttons::UnlockCharacters() {
  return TextCatalogue::Get(Keys::buttons_unlockCharacters);
}
std::string Texts::Buttons::UnlockLevel() {
  return TextCatalogue::Get(Keys::buttons_unlockLevel);
}
std::string Texts::Buttons::Upgrade() {
  return TextCatalogue::Get(Keys::buttons_upgrade);
}
// UnlockCharacter::Vip reads another key, so the two can differ in wording although the methods
// share a name.
std::string Texts::Buttons::Vip() {
  return TextCatalogue::Get(Keys::buttons_vip);
}
std::string Texts::Buttons::Yes() {
  return TextCatalogue::Get(Keys::buttons_yes);
}
// EndGame is nested inside Buttons, and the constant follows that path with underscores.
// DailyBonus::WatchVideo has the same method name but another key.
std::string Texts::Buttons::EndGame::WatchVideo() {
  return TextCatalogue::Get(Keys::buttons_endGame_WatchVideo);
}
// The constant joins the group and the method name with an underscore. Capitals after it vary
// within the group: chestTitle here, OnGotCharacter in the next one.
std::string Texts::ChestRoulette::ChestTitle() {
  return TextCatalogue::Get(Keys::chestRoulette_chestTitle);
}
std::string Texts::ChestRoulette::OnGotCharacter() {
  return TextCatalogue::Get(Keys::chestRoulette_OnGotCharacter);
}
std::string Texts::ChestRoulette::RotateButton() {
  return TextCatalogue::Get(Keys::chestRoulette_rotateButton);
}
std::string Texts::ChestRoulette::RotateMore() {
  return TextCatalogue::Get(Keys::chestRoulette_rotateMore);
}
// This group's constants begin with a capital C. The button of the same name belongs to Buttons
// and reads buttons_cinema instead.
std::string Texts::Cinema::Header() {
  return TextCatalogue::Get(Keys::Cinema_header);
}
std::string Texts::Cinema::InterestedFilms() {
  return TextCatalogue::Get(Keys::Cinema_interestedFilms);
}
std::string Texts::Cinema::NeedChooseReward() {
  return TextCatalogue::Get(Keys::Cinema_needChooseReward);
}
std::string Texts::Cinema::SelectAnAward() {
  return TextCatalogue::Get(Keys::Cinema_selectAnAward);
}
std::string Texts::Cinema::TryLater() {
  return TextCatalogue::Get(Keys::Cinema_tryLater);
}
std::string Texts::Cinema::WatchFree() {
  return TextCatalogue::Get(Keys::Cinema_WatchFree);
}
// Reads its own key and isn't another name for WatchFree, so neither can replace the other.
std::string Texts::Cinema::Wath() {
  return TextCatalogue::Get(Keys::Cinema_wath);
}
// Daily is a group apart from DailyBonus, with its own key prefix.
std::string Texts::Daily::Quests() {
  return TextCatalogue::Get(Keys::daily_quests);
}
std::string Texts::DailyBonus::Claim() {
  return TextCatalogue::Get(Keys::dailyBonus_Claim);
}
std::string Texts::DailyBonus::Claimed() {
  return TextCatalogue::Get(Keys::dailyBonus_Claimed);
}
// The method can't be called just DailyBonus: inside a class of that name, C++ keeps the name for
// constructors.
std::string Texts::DailyBonus::DailyBonusText() {
  return TextCatalogue::Get(Keys::dailyBonus_dailyBonusText);
}
std::string Texts::DailyBonus::DoubleButton() {
  return TextCatalogue::Get(Keys::dailyBonus_doubleButton);
}
std::string Texts::DailyBonus::GetBiggerReward() {
  return TextCatalogue::Get(Keys::dailyBonus_getBiggerReward);
}
std::string Texts::DailyBonus::NextDay() {
  return TextCatalogue::Get(Keys::dailyBonus_NextDay);
}
std::string Texts::DailyBonus::Today() {
  return TextCatalogue::Get(Keys::dailyBonus_Today);
}
std::string Texts::DailyBonus::WatchVideo() {
  return TextCatalogue::Get(Keys::dailyBonus_watchVideo);
}
// The form without a number is a third text beside CharacterSelect1 and CharacterSelect2, not a
// common form of them. In the info list it comes after both.
std::string Texts::Info::CharacterSelect() {
  return TextCatalogue::Get(Keys::info_characterSelect);
}
std::string Texts::Info::CharacterSelect1() {
  return TextCatalogue::Get(Keys::info_characterSelect1);
}
std::string Texts::Info::CharacterSelect2() {
  return TextCatalogue::Get(Keys::info_characterSelect2);
}
// Info has this text without a number and those numbered 2 and 3. The one numbered 1 is in the
// group Into, and the info list brings the four together.
std::string Texts::Info::GamePlusFinished() {
  return TextCatalogue::Get(Keys::info_gamePlusFinished);
}
std::string Texts::Info::GamePlusFinished2() {
  return TextCatalogue::Get(Keys::info_gamePlusFinished2);
}
std::string Texts::Info::GamePlusFinished3() {
  return TextCatalogue::Get(Keys::info_gamePlusFinished3);
}
std::string Texts::Info::Leaderboard1() {
  return TextCatalogue::Get(Keys::info_leaderboard1);
}
std::string Texts::Info::Leaderboard2() {
  return TextCatalogue::Get(Keys::info_leaderboard2);
}
// The three messages open the info list, at indexes 0 to 2. This accessor and the list use the
// same constant, so both give the same text.
std::string Texts::Info::Message1() {
  return TextCatalogue::Get(Keys::info_message1);
}
std::string Texts::Info::Message2() {
  return TextCatalogue::Get(Keys::info_message2);
}
std::string Texts::Info::Message3() {
  return TextCatalogue::Get(Keys::info_message3);
}
// Into is a group of its own with the prefix into_, apart from Info. The info list names this
// constant directly, so renaming it has to include the list.
std::string Texts::Into::GamePlusFinished1() {
  return TextCatalogue::Get(Keys::into_gamePlusFinished1);
}
std::string Texts::LimitedTimeOffer::Description() {
  return TextCatalogue::Get(Keys::limitedTimeOffer_description);
}
std::string Texts::LimitedTimeOffer::Label() {
  return TextCatalogue::Get(Keys::limitedTimeOffer_label);
}
// Subscription::DoubleCoins reads a different key, so an edit to one offer's text doesn't reach
// the other.
std::string Texts::LimitedTimeOffer::X2Coins() {
  return TextCatalogue::Get(Keys::limitedTimeOffer_x2Coins);
}
std::string Texts::Messages::AdditionalLive() {
  return TextCatalogue::Get(Keys::messages_additionalLive);
}
std::string Texts::Messages::BackToMenu() {
  return TextCatalogue::Get(Keys::messages_backToMenu);
}
std::string Texts::Messages::BackToNormalMode() {
  return TextCatalogue::Get(Keys::messages_backToNormalMode);
}
std::string Texts::Messages::BeHarder() {
  return TextCatalogue::Get(Keys::messages_beHarder);
}
std::string Texts::Messages::CollectStars() {
  return TextCatalogue::Get(Keys::messages_CollectStars);
}
std::string Texts::Messages::ComingSoon() {
  return TextCatalogue::Get(Keys::messages_comingSoon);
}
std::string Texts::Messages::Congratulations() {
  return TextCatalogue::Get(Keys::messages_congratulations);
}
std::string Texts::Messages::CreditsTitle() {
  return TextCatalogue::Get(Keys::messages_creditsTitle);
}
std::string Texts::Messages::DoubleReward() {
  return TextCatalogue::Get(Keys::messages_doubleReward);
}
std::string Texts::Messages::EarnCoinsByVideo() {
  return TextCatalogue::Get(Keys::messages_earnCoinsByVideo);
}
// An empty leaderboard and one that failed to load have separate texts; the caller has to know
// which case it has.
std::string Texts::Messages::EmptyLeaderboard() {
  return TextCatalogue::Get(Keys::messages_emptyLeaderboard);
}
std::string Texts::Messages::FailedLoadLeaderboard() {
  return TextCatalogue::Get(Keys::messages_failedLoadLeaderboard);
}
std::string Texts::Messages::Finished() {
  return TextCatalogue::Get(Keys::messages_finished);
}
std::string Texts::Messages::LeaderboardIntro() {
  return TextCatalogue::Get(Keys::messages_leaderboardIntro);
}
std::string Texts::Messages::LevelComplete() {
  return TextCatalogue::Get(Keys::messages_levelComplete);
}
// Get returns the stored text as it is. If a text contains placeholders, they stay visible in the
// result, and filling them takes TextCatalogue::Format with the same key.
std::string Texts::Messages::LevelLabel() {
  return TextCatalogue::Get(Keys::messages_levelLabel);
}
std::string Texts::Messages::Loading() {
  return TextCatalogue::Get(Keys::messages_loading);
}
std::string Texts::Messages::LostProgress() {
  return TextCatalogue::Get(Keys::messages_lostProgress);
}
std::string Texts::Messages::New() {
  return TextCatalogue::Get(Keys::messages_new);
}
std::string Texts::Messages::NewRecord() {
  return TextCatalogue::Get(Keys::messages_NewRecord);
}
std::string Texts::Messages::NoAds() {
  return TextCatalogue::Get(Keys::messages_noAds);
}
std::string Texts::Messages::NoThanks() {
  return TextCatalogue::Get(Keys::messages_noThanks);
}
std::string Texts::Messages::Oops() {
  return TextCatalogue::Get(Keys::messages_oops);
}
std::string Texts::Messages::Pause() {
  return TextCatalogue::Get(Keys::messages_pause);
}
std::string Texts::Messages::PurchaseComplete() {
  return TextCatalogue::Get(Keys::messages_purchaseComplete);
}
std::string Texts::Messages::PurchasesRestored() {
  return TextCatalogue::Get(Keys::messages_purchasesRestored);
}
// The spelling "Recieved" occurs in both the method and the constant, so searching for the usual
// spelling finds neither.
std::string Texts::Messages::Recieved() {
  return TextCatalogue::Get(Keys::messages_recieved);
}
std::string Texts::Messages::RestoreFromLastCheckpoint() {
  return TextCatalogue::Get(Keys::messages_restoreFromLastCheckpoint);
}
std::string Texts::Messages::RestoreLives() {
  return TextCatalogue::Get(Keys::messages_restoreLives);
}
std::string Texts::Messages::RestoringPurchases() {
  return TextCatalogue::Get(Keys::messages_restoringPurchases);
}
std::string Texts::Messages::RewardCongrats() {
  return TextCatalogue::Get(Keys::messages_rewardCongrats);
}
std::string Texts::Messages::SaveProgress() {
  return TextCatalogue::Get(Keys::messages_saveProgress);
}
std::string Texts::Messages::ScoreInfo() {
  return TextCatalogue::Get(Keys::messages_scoreInfo);
}
std::string Texts::Messages::SelectAvailableCharacter() {
  return TextCatalogue::Get(Keys::messages_selectAvailableCharacter);
}
std::string Texts::Messages::SkipQuest() {
  return TextCatalogue::Get(Keys::messages_skipQuest);
}
std::string Texts::Messages::StarsLabel() {
  return TextCatalogue::Get(Keys::messages_starsLabel);
}
std::string Texts::Messages::TapToStart() {
  return TextCatalogue::Get(Keys::messages_tapToStart);
}
// This constant has a capital T after the underscore, unlike most of its neighbours.
std::string Texts::Messages::Thanks() {
  return TextCatalogue::Get(Keys::messages_Thanks);
}
std::string Texts::Messages::UnlockedNewCharacter() {
  return TextCatalogue::Get(Keys::messages_unlockedNewCharacter);
}
std::string Texts::Messages::UpgradeTutorial() {
  return TextCatalogue::Get(Keys::messages_upgradeTutorial);
}
std::string Texts::Messages::UpgradeTutorialIntro() {
  return TextCatalogue::Get(Keys::messages_upgradeTutorialIntro);
}
std::string Texts::Messages::UseHeadphones() {
  return TextCatalogue::Get(Keys::messages_useHeadphones);
}
std::string Texts::Messages::VideoNotAvailable() {
  return TextCatalogue::Get(Keys::messages_videoNotAvailable);
}
std::string Texts::Messages::WantToQuit() {
  return TextCatalogue::Get(Keys::messages_wantToQuit);
}
std::string Texts::OfflineReward::Title() {
  return TextCatalogue::Get(Keys::offlineReward_Title);
}
std::string Texts::Reward::Text() {
  return TextCatalogue::Get(Keys::reward_text);
}
std::string Texts::Settings::Title() {
  return TextCatalogue::Get(Keys::Settings_title);
}
// The methods stand in alphabetical order, not in the order of their numbers. Code that shows them
// in sequence has to call One, Two, Three, Four, Fifth and Six by name, and the fifth is the only
// one named with an ordinal.
std::string Texts::Story::MessageFifth() {
  return TextCatalogue::Get(Keys::story_messageFifth);
}
std::string Texts::Story::MessageFour() {
  return TextCatalogue::Get(Keys::story_messageFour);
}
std::string Texts::Story::MessageOne() {
  return TextCatalogue::Get(Keys::story_messageOne);
}
std::string Texts::Story::MessageSix() {
  return TextCatalogue::Get(Keys::story_messageSix);
}
std::string Texts::Story::MessageThree() {
  return TextCatalogue::Get(Keys::story_messageThree);
}
std::string Texts::Story::MessageTwo() {
  return TextCatalogue::Get(Keys::story_messageTwo);
}
std::string Texts::Subscription::AllCharacters() {
  return TextCatalogue::Get(Keys::subscription_allCharacters);
}
std::string Texts::Subscription::DoubleCoins() {
  return TextCatalogue::Get(Keys::subscription_doubleCoins);
}
std::string Texts::Subscription::Header() {
  return TextCatalogue::Get(Keys::subscription_header);
}
std::string Texts::Subscription::RemoveAds() {
  return TextCatalogue::Get(Keys::subscription_removeAds);
}
std::string Texts::Subscription::Restore() {
  return TextCatalogue::Get(Keys::subscription_restore);
}
// Two levels of nesting, Tutorial and TapMessage, appear in the constant as two prefixes before
// the last word.
std::string Texts::Tutorial::TapMessage::Hold() {
  return TextCatalogue::Get(Keys::tutorial_tapMessage_hold);
}
std::string Texts::Tutorial::TapMessage::Tap() {
  return TextCatalogue::Get(Keys::tutorial_tapMessage_tap);
}
std::string Texts::UnlockCharacter::CharacterChange() {
  return TextCatalogue::Get(Keys::unlockCharacter_characterChange);
}
std::string Texts::UnlockCharacter::CharacterLocked() {
  return TextCatalogue::Get(Keys::unlockCharacter_characterLocked);
}
std::string Texts::UnlockCharacter::Chest() {
  return TextCatalogue::Get(Keys::unlockCharacter_chest);
}
// Here DailyBonus is a method. Within UnlockCharacter the name hides the group Texts::DailyBonus,
// which then has to be written with its full path.
std::string Texts::UnlockCharacter::DailyBonus() {
  return TextCatalogue::Get(Keys::unlockCharacter_dailyBonus);
}
std::string Texts::UnlockCharacter::Vip() {
  return TextCatalogue::Get(Keys::unlockCharacter_vip);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. It holds keys and not texts, which lets one list serve whatever language is
// current.
const std::vector<std::string>& Texts::InfoTextsArray::Array() const {
  // The position is the index that operator[] takes, so inserting or moving an entry changes what
  // existing indexes mean. The twelve entries run from 0 to 11: index 5 is the character text
  // without a number, and index 9 is the one key with the prefix into_.
  static const std::vector<std::string> keys = {
      Keys::info_message1,          Keys::info_message2,          Keys::info_message3,
      Keys::info_characterSelect1,  Keys::info_characterSelect2,  Keys::info_characterSelect,
      Keys::info_leaderboard1,      Keys::info_leaderboard2,      Keys::info_gamePlusFinished,
      Keys::into_gamePlusFinished1, Keys::info_gamePlusFinished2, Keys::info_gamePlusFinished3,
  };
  return keys;
}

// An index below 0 or not below Count() gives an empty string and logs nothing, whereas a key
// missing from the table gives the key. The range test has to precede the cast, because -1
// converted to size_t becomes a huge index.
std::string Texts::InfoTextsArray::operator[](int i) const {
  if (i < 0 || i >= Count()) return {};
  return TextCatalogue::Get(Array()[static_cast<size_t>(i)].c_str());
}

// RandomNextKey chooses the key and this turns it into text. The c_str() pointer is used only
// within this one expression, so a temporary key string would live long enough. Unlike indexing,
// drawing isn't const.
std::string Texts::InfoTextsArray::RandomNext() {
  return TextCatalogue::Get(RandomNextKey().c_str());
}

// Created on the first call and returned by reference, so callers draw from the same object.
Texts::InfoTextsArray& Texts::InfoTexts() {
  static InfoTextsArray infoTexts;
  return infoTexts;
}
