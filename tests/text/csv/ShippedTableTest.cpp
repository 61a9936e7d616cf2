/*
 * Pairs each listed table key with the Texts call that should read it, then runs those pairs
 * against the real table. The fixture sets the assets folder, preference file and device language
 * before a test body first touches the static LocalizedTexts. One test checks the table's
 * languages and the length of the list; another switches through the languages and compares what
 * each call returns with the same cell formatted directly. The last looks only at the raw Russian
 * cells and judges by their letters whether they are translated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "support/TestSupport.h"
#include "text/catalogue/Texts.h"
#include "text/localization/CompositeFormat.h"
#include "text/localization/LocalizedTexts.h"

// The shipped table against the catalogue: every member reads its own key, in every
// language the table lists, with no more placeholders than the member fills.
namespace {

using engine::SystemLanguage;
using Tarnwick::Localization::CompositeFormat;
using Tarnwick::Localization::FormatArg;
using Tarnwick::Localization::LocalizedTexts;
using testing_support::LogCapture;
using testing_support::TempDir;

// The first argument of each member that takes any. The same constant goes into the list's calls
// and into the expected text, so both sides of the comparison format the same value.
constexpr int kA = 7;
// The second argument, unlike the first in both type and value, so a member that passes its two
// arguments in the wrong order gives a different text wherever the cell uses them.
const std::string kB = "B";

// Ties a table key to the call that should read it. The key is written out here by hand, so a
// member that looks up another key shows a text that differs from the cell found under this one.
struct Member {
  // Must match the table's key cell exactly, case and spelling included, because the document is
  // searched with it as it stands.
  const char* key;
  // How many arguments the call passes: 0, 1 or 2. The comparison below adds at most two, so a
  // member with three would need another constant and another step there.
  int arity;
  // A deferred call, so the text is fetched in whichever language is set when the test runs it and
  // not when the list is built.
  std::function<std::string()> read;
};

// One row per catalogue member: the key it must read and how many arguments it passes.
const std::vector<Member>& Catalogue() {
  // Built once, on the first call, and kept until the program ends. The lambdas capture nothing
  // and read the constants at namespace scope, so no entry can refer to something already gone. A
  // new member needs a row here and a new count in BuildsWithTheGamesLanguages.
  static const std::vector<Member> members = {
      {"ApplicationName", 0, [] { return Texts::ApplicationName(); }},
      {"attempt", 1, [] { return Texts::Attempt(kA); }},
      {"bonus_Booster", 1, [] { return Texts::Bonus::Booster(kA); }},
      {"buttons_availabeChest", 0, [] { return Texts::Buttons::AvailabeChest(); }},
      {"buttons_back", 0, [] { return Texts::Buttons::Back(); }},
      {"buttons_buy", 0, [] { return Texts::Buttons::Buy(); }},
      {"buttons_cancel", 0, [] { return Texts::Buttons::Cancel(); }},
      {"buttons_cinema", 0, [] { return Texts::Buttons::Cinema(); }},
      {"buttons_close", 0, [] { return Texts::Buttons::Close(); }},
      {"buttons_contactUs", 0, [] { return Texts::Buttons::ContactUs(); }},
      {"buttons_continue", 0, [] { return Texts::Buttons::Continue(); }},
      {"buttons_double", 0, [] { return Texts::Buttons::Double(); }},
      {"buttons_duplicate", 0, [] { return Texts::Buttons::Duplicate(); }},
      {"buttons_endGame_beRestored", 1, [] { return Texts::Buttons::EndGame::BeRestored(kA); }},
      {"buttons_endGame_orSpendCoins", 1, [] { return Texts::Buttons::EndGame::OrSpendCoins(kA); }},
      {"buttons_endGame_restoreForCoins", 1, [] { return Texts::Buttons::EndGame::RestoreForCoins(kA); }},
      {"buttons_endGame_WatchVideo", 0, [] { return Texts::Buttons::EndGame::WatchVideo(); }},
      {"buttons_free", 0, [] { return Texts::Buttons::Free(); }},
      {"buttons_freeChest", 0, [] { return Texts::Buttons::FreeChest(); }},
      {"buttons_joinUs", 0, [] { return Texts::Buttons::JoinUs(); }},
      {"buttons_leaderboard", 0, [] { return Texts::Buttons::Leaderboard(); }},
      {"buttons_missions", 0, [] { return Texts::Buttons::Missions(); }},
      {"buttons_no", 0, [] { return Texts::Buttons::No(); }},
      {"buttons_ok", 0, [] { return Texts::Buttons::Ok(); }},
      {"buttons_play", 0, [] { return Texts::Buttons::Play(); }},
      {"buttons_privacyPolicy", 0, [] { return Texts::Buttons::PrivacyPolicy(); }},
      {"buttons_restorePurchase", 0, [] { return Texts::Buttons::RestorePurchase(); }},
      {"buttons_select", 0, [] { return Texts::Buttons::Select(); }},
      {"buttons_share", 0, [] { return Texts::Buttons::Share(); }},
      {"buttons_shop", 0, [] { return Texts::Buttons::Shop(); }},
      {"buttons_skipTime", 1, [] { return Texts::Buttons::SkipTime(kA); }},
      {"buttons_start", 0, [] { return Texts::Buttons::Start(); }},
      {"buttons_starterPack", 0, [] { return Texts::Buttons::StarterPack(); }},
      {"buttons_subscribe", 0, [] { return Texts::Buttons::Subscribe(); }},
      {"buttons_termsOfService", 0, [] { return Texts::Buttons::TermsOfService(); }},
      {"buttons_unlock", 0, [] { return Texts::Buttons::Unlock(); }},
      {"buttons_unlockCharacters", 0, [] { return Texts::Buttons::UnlockCharacters(); }},
      {"buttons_unlockLevel", 0, [] { return Texts::Buttons::UnlockLevel(); }},
      {"buttons_upgrade", 0, [] { return Texts::Buttons::Upgrade(); }},
      {"buttons_vip", 0, [] { return Texts::Buttons::Vip(); }},
      {"buttons_watchToUnlock", 2, [] { return Texts::Buttons::WatchToUnlock(kA, kB); }},
      {"buttons_yes", 0, [] { return Texts::Buttons::Yes(); }},
      {"chestRoulette_chestTitle", 0, [] { return Texts::ChestRoulette::ChestTitle(); }},
      {"chestRoulette_OnGotBooster", 1, [] { return Texts::ChestRoulette::OnGotBooster(kA); }},
      {"chestRoulette_OnGotCharacter", 0, [] { return Texts::ChestRoulette::OnGotCharacter(); }},
      {"chestRoulette_OnGotCoins", 1, [] { return Texts::ChestRoulette::OnGotCoins(kA); }},
      {"chestRoulette_rotateButton", 0, [] { return Texts::ChestRoulette::RotateButton(); }},
      {"chestRoulette_rotateMore", 0, [] { return Texts::ChestRoulette::RotateMore(); }},
      {"Cinema_header", 0, [] { return Texts::Cinema::Header(); }},
      {"Cinema_interestedFilms", 0, [] { return Texts::Cinema::InterestedFilms(); }},
      {"Cinema_needChooseReward", 0, [] { return Texts::Cinema::NeedChooseReward(); }},
      {"Cinema_selectAnAward", 0, [] { return Texts::Cinema::SelectAnAward(); }},
      {"Cinema_through", 1, [] { return Texts::Cinema::Through(kA); }},
      {"Cinema_timeBefore", 1, [] { return Texts::Cinema::TimeBefore(kA); }},
      {"Cinema_tryLater", 0, [] { return Texts::Cinema::TryLater(); }},
      {"Cinema_WatchFree", 0, [] { return Texts::Cinema::WatchFree(); }},
      {"Cinema_wath", 0, [] { return Texts::Cinema::Wath(); }},
      {"collect", 1, [] { return Texts::Collect(kA); }},
      {"daily_CoinsCount", 1, [] { return Texts::Daily::CoinsCount(kA); }},
      {"daily_GravityReverse", 1, [] { return Texts::Daily::GravityReverse(kA); }},
      {"daily_JetPackFly", 1, [] { return Texts::Daily::JetPackFly(kA); }},
      {"daily_Jumps", 1, [] { return Texts::Daily::Jumps(kA); }},
      {"daily_LevelsComplete", 1, [] { return Texts::Daily::LevelsComplete(kA); }},
      {"daily_LongJumps", 1, [] { return Texts::Daily::LongJumps(kA); }},
      {"daily_nextAward", 1, [] { return Texts::Daily::NextAward(kA); }},
      {"daily_quests", 0, [] { return Texts::Daily::Quests(); }},
      {"daily_StarsCount", 1, [] { return Texts::Daily::StarsCount(kA); }},
      {"dailyBonus_Claim", 0, [] { return Texts::DailyBonus::Claim(); }},
      {"dailyBonus_Claimed", 0, [] { return Texts::DailyBonus::Claimed(); }},
      {"dailyBonus_dailyBonusText", 0, [] { return Texts::DailyBonus::DailyBonusText(); }},
      {"dailyBonus_Day", 1, [] { return Texts::DailyBonus::Day(kA); }},
      {"dailyBonus_doubleButton", 0, [] { return Texts::DailyBonus::DoubleButton(); }},
      {"dailyBonus_Duplicate", 1, [] { return Texts::DailyBonus::Duplicate(kA); }},
      {"dailyBonus_getBiggerReward", 0, [] { return Texts::DailyBonus::GetBiggerReward(); }},
      {"dailyBonus_NextDay", 0, [] { return Texts::DailyBonus::NextDay(); }},
      {"dailyBonus_Today", 0, [] { return Texts::DailyBonus::Today(); }},
      {"dailyBonus_watchVideo", 0, [] { return Texts::DailyBonus::WatchVideo(); }},
      {"dailyBonus_winText", 1, [] { return Texts::DailyBonus::WinText(kA); }},
      {"FailedTimes", 2, [] { return Texts::FailedTimes(kA, kB); }},
      {"indicator_heroes", 2, [] { return Texts::Indicator::Heroes(kA, kB); }},
      {"info_characterSelect", 0, [] { return Texts::Info::CharacterSelect(); }},
      {"info_characterSelect1", 0, [] { return Texts::Info::CharacterSelect1(); }},
      {"info_characterSelect2", 0, [] { return Texts::Info::CharacterSelect2(); }},
      {"info_gamePlusFinished", 0, [] { return Texts::Info::GamePlusFinished(); }},
      {"info_gamePlusFinished2", 0, [] { return Texts::Info::GamePlusFinished2(); }},
      {"info_gamePlusFinished3", 0, [] { return Texts::Info::GamePlusFinished3(); }},
      {"info_leaderboard1", 0, [] { return Texts::Info::Leaderboard1(); }},
      {"info_leaderboard2", 0, [] { return Texts::Info::Leaderboard2(); }},
      {"info_message1", 0, [] { return Texts::Info::Message1(); }},
      {"info_message2", 0, [] { return Texts::Info::Message2(); }},
      {"info_message3", 0, [] { return Texts::Info::Message3(); }},
      {"into_gamePlusFinished1", 0, [] { return Texts::Into::GamePlusFinished1(); }},
      {"limitedTimeOffer_description", 0, [] { return Texts::LimitedTimeOffer::Description(); }},
      {"limitedTimeOffer_label", 0, [] { return Texts::LimitedTimeOffer::Label(); }},
      {"limitedTimeOffer_x2Coins", 0, [] { return Texts::LimitedTimeOffer::X2Coins(); }},
      {"messages_additionalLive", 0, [] { return Texts::Messages::AdditionalLive(); }},
      {"messages_backToMenu", 0, [] { return Texts::Messages::BackToMenu(); }},
      {"messages_backToNormalMode", 0, [] { return Texts::Messages::BackToNormalMode(); }},
      {"messages_beHarder", 0, [] { return Texts::Messages::BeHarder(); }},
      {"messages_buyUnlockAllLevels", 1, [] { return Texts::Messages::BuyUnlockAllLevels(kA); }},
      {"messages_collectCoins", 1, [] { return Texts::Messages::CollectCoins(kA); }},
      {"messages_CollectStars", 0, [] { return Texts::Messages::CollectStars(); }},
      {"messages_comingSoon", 0, [] { return Texts::Messages::ComingSoon(); }},
      {"messages_congratulations", 0, [] { return Texts::Messages::Congratulations(); }},
      {"messages_creditsTitle", 0, [] { return Texts::Messages::CreditsTitle(); }},
      {"messages_doubleReward", 0, [] { return Texts::Messages::DoubleReward(); }},
      {"messages_earnCoinsByVideo", 0, [] { return Texts::Messages::EarnCoinsByVideo(); }},
      {"messages_emptyLeaderboard", 0, [] { return Texts::Messages::EmptyLeaderboard(); }},
      {"messages_failedLoadLeaderboard", 0, [] { return Texts::Messages::FailedLoadLeaderboard(); }},
      {"messages_finished", 0, [] { return Texts::Messages::Finished(); }},
      {"messages_leaderboardIntro", 0, [] { return Texts::Messages::LeaderboardIntro(); }},
      {"messages_level", 1, [] { return Texts::Messages::Level(kA); }},
      {"messages_levelComplete", 0, [] { return Texts::Messages::LevelComplete(); }},
      {"messages_levelCompletePlus", 1, [] { return Texts::Messages::LevelCompletePlus(kA); }},
      {"messages_levelFailedPlus", 1, [] { return Texts::Messages::LevelFailedPlus(kA); }},
      {"messages_levelLabel", 0, [] { return Texts::Messages::LevelLabel(); }},
      {"messages_loading", 0, [] { return Texts::Messages::Loading(); }},
      {"messages_lostProgress", 0, [] { return Texts::Messages::LostProgress(); }},
      {"messages_new", 0, [] { return Texts::Messages::New(); }},
      {"messages_NewRecord", 0, [] { return Texts::Messages::NewRecord(); }},
      {"messages_noAds", 0, [] { return Texts::Messages::NoAds(); }},
      {"messages_noThanks", 0, [] { return Texts::Messages::NoThanks(); }},
      {"messages_oops", 0, [] { return Texts::Messages::Oops(); }},
      {"messages_pause", 0, [] { return Texts::Messages::Pause(); }},
      {"messages_purchaseComplete", 0, [] { return Texts::Messages::PurchaseComplete(); }},
      {"messages_purchasesRestored", 0, [] { return Texts::Messages::PurchasesRestored(); }},
      {"messages_recieved", 0, [] { return Texts::Messages::Recieved(); }},
      {"messages_restoreFromLastCheckpoint", 0, [] { return Texts::Messages::RestoreFromLastCheckpoint(); }},
      {"messages_restoreLives", 0, [] { return Texts::Messages::RestoreLives(); }},
      {"messages_restoringPurchases", 0, [] { return Texts::Messages::RestoringPurchases(); }},
      {"messages_rewardCongrats", 0, [] { return Texts::Messages::RewardCongrats(); }},
      {"messages_saveProgress", 0, [] { return Texts::Messages::SaveProgress(); }},
      {"messages_score", 1, [] { return Texts::Messages::Score(kA); }},
      {"messages_scoreInfo", 0, [] { return Texts::Messages::ScoreInfo(); }},
      {"messages_selectAvailableCharacter", 0, [] { return Texts::Messages::SelectAvailableCharacter(); }},
      {"messages_skipQuest", 0, [] { return Texts::Messages::SkipQuest(); }},
      {"messages_starsLabel", 0, [] { return Texts::Messages::StarsLabel(); }},
      {"messages_subscribeInstagram", 1, [] { return Texts::Messages::SubscribeInstagram(kA); }},
      {"messages_tapToStart", 0, [] { return Texts::Messages::TapToStart(); }},
      {"messages_Thanks", 0, [] { return Texts::Messages::Thanks(); }},
      {"messages_unlockedNewCharacter", 0, [] { return Texts::Messages::UnlockedNewCharacter(); }},
      {"messages_UnlockLevel", 2, [] { return Texts::Messages::UnlockLevel(kA, kB); }},
      {"messages_upgradeTutorial", 0, [] { return Texts::Messages::UpgradeTutorial(); }},
      {"messages_upgradeTutorialIntro", 0, [] { return Texts::Messages::UpgradeTutorialIntro(); }},
      {"messages_useHeadphones", 0, [] { return Texts::Messages::UseHeadphones(); }},
      {"messages_videoNotAvailable", 0, [] { return Texts::Messages::VideoNotAvailable(); }},
      {"messages_wantToQuit", 0, [] { return Texts::Messages::WantToQuit(); }},
      {"messages_youGotCoins", 1, [] { return Texts::Messages::YouGotCoins(kA); }},
      {"notificationMessage", 0, [] { return Texts::NotificationMessage(); }},
      {"offlineReward_Title", 0, [] { return Texts::OfflineReward::Title(); }},
      {"reward_share", 1, [] { return Texts::Reward::Share(kA); }},
      {"reward_text", 0, [] { return Texts::Reward::Text(); }},
      {"Settings_title", 0, [] { return Texts::Settings::Title(); }},
      {"share_messages", 1, [] { return Texts::Share::Messages(kA); }},
      {"shop_noAds", 1, [] { return Texts::Shop::NoAds(kA); }},
      {"shop_unlockUnits", 1, [] { return Texts::Shop::UnlockUnits(kA); }},
      {"story_messageFifth", 0, [] { return Texts::Story::MessageFifth(); }},
      {"story_messageFour", 0, [] { return Texts::Story::MessageFour(); }},
      {"story_messageOne", 0, [] { return Texts::Story::MessageOne(); }},
      {"story_messageSix", 0, [] { return Texts::Story::MessageSix(); }},
      {"story_messageThree", 0, [] { return Texts::Story::MessageThree(); }},
      {"story_messageTwo", 0, [] { return Texts::Story::MessageTwo(); }},
      {"subscription_allCharacters", 0, [] { return Texts::Subscription::AllCharacters(); }},
      {"subscription_doubleCoins", 0, [] { return Texts::Subscription::DoubleCoins(); }},
      {"subscription_header", 0, [] { return Texts::Subscription::Header(); }},
      {"subscription_info", 1, [] { return Texts::Subscription::Info(kA); }},
      {"subscription_price", 2, [] { return Texts::Subscription::Price(kA, kB); }},
      {"subscription_removeAds", 0, [] { return Texts::Subscription::RemoveAds(); }},
      {"subscription_restore", 0, [] { return Texts::Subscription::Restore(); }},
      {"tutorial_tapMessage_hold", 0, [] { return Texts::Tutorial::TapMessage::Hold(); }},
      {"tutorial_tapMessage_tap", 0, [] { return Texts::Tutorial::TapMessage::Tap(); }},
      {"unlockCharacter_characterChange", 0, [] { return Texts::UnlockCharacter::CharacterChange(); }},
      {"unlockCharacter_characterLocked", 0, [] { return Texts::UnlockCharacter::CharacterLocked(); }},
      {"unlockCharacter_chest", 0, [] { return Texts::UnlockCharacter::Chest(); }},
      {"unlockCharacter_dailyBonus", 0, [] { return Texts::UnlockCharacter::DailyBonus(); }},
      {"unlockCharacter_finishLevel", 1, [] { return Texts::UnlockCharacter::FinishLevel(kA); }},
      {"unlockCharacter_vip", 0, [] { return Texts::UnlockCharacter::Vip(); }},
  };
  // Handed out by reference, since EveryMemberReadsItsKeyInEveryLanguage walks the list once per
  // language and a copy would duplicate every std::function.
  return members;
}

// Unlike the fixture with a made-up table, this one leaves the table alone and isolates only the
// preferences and the device language.
class ShippedTable : public testing::Test {
 protected:
  void SetUp() override {
    // The shipped assets folder, whichever way the build passes it.
    if (std::getenv("RR_ASSETS_DIR") == nullptr) setenv("RR_ASSETS_DIR", RR_ASSETS_DIR, 1);
    // SetLanguage saves each language it switches to, so the preferences are sent to a temporary
    // file.
    engine::PlayerPrefs::SetFilePath(data / "prefs.json");
    // With nothing saved yet, this decides the starting language, so the result doesn't depend on
    // the machine that runs the tests.
    engine::Platform::SetDeviceLanguageForTests(SystemLanguage::English);
  }
  // Constructed before SetUp runs, which already needs its path, and kept for the whole test.
  TempDir data;
};

TEST_F(ShippedTable, BuildsWithTheGamesLanguages) {
  // Has to exist before the Document() call below, because a table that can't be built is reported
  // in the log during that call.
  LogCapture log;
  auto* document = LocalizedTexts::Document();
  // Stops the test here on a null pointer, as the lines below go through it.
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(log.Errors(), 0);
  // Collected into a set so that only presence matters: the columns may come in any order, and
  // further languages don't fail the test.
  std::set<SystemLanguage> languages(document->Languages.begin(), document->Languages.end());
  for (SystemLanguage l :
       {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::German, SystemLanguage::Spanish,
        SystemLanguage::French, SystemLanguage::Portuguese, SystemLanguage::Japanese, SystemLanguage::Chinese,
        SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
    // A failed EXPECT lets the loop go on, so one run names every language that is missing.
    EXPECT_TRUE(languages.contains(l)) << engine::SystemLanguageName(l);
  }
  // Guards the list against a row lost or added unnoticed. It compares with a fixed number and not
  // with Texts, so a member that was never listed here doesn't show up.
  EXPECT_EQ(Catalogue().size(), 177u);
}

// Compares two routes to the same text. If a cell read "Level {0}", a member of arity 1 would have
// to return "Level 7", and formatting the cell here with 7 gives the same.
TEST_F(ShippedTable, EveryMemberReadsItsKeyInEveryLanguage) {
  auto* document = LocalizedTexts::Document();
  ASSERT_NE(document, nullptr);
  // Taken from the table and not from a fixed list, so a new language column is covered without a
  // change here.
  for (SystemLanguage language : document->Languages) {
    // Must come before the reads, since the calls take no language and follow the current one.
    // Each value comes from the document itself, so it isn't refused as unsupported.
    LocalizedTexts::SetLanguage(language);
    for (const Member& member : Catalogue()) {
      // Adds the key and language to any failure below; without it a failure among so many pairs
      // couldn't be placed.
      SCOPED_TRACE(std::string(member.key) + " in " + engine::SystemLanguageName(language));
      // One capture per member, so that a logged error is reported against the pair named in the
      // trace.
      LogCapture log;
      std::string shown = member.read();
      EXPECT_EQ(log.Errors(), 0);
      // Goes to the cell directly, past the member's own lookup. TryGet gives null for a missing
      // cell, where Get would throw and report less clearly.
      const std::string* text = document->TryGet(member.key, language);
      // Leaves the whole test at the first missing cell, because the pointer is used next; later
      // members and languages then go unchecked.
      ASSERT_NE(text, nullptr);
      // An empty cell is found like any other and would compare equal on both sides, so it needs a
      // check of its own.
      EXPECT_FALSE(text->empty());
      std::vector<FormatArg> args;
      // The two conditions add up: arity 1 gives {7}, arity 2 gives {7, "B"} and arity 0 leaves
      // the list empty.
      if (member.arity >= 1) args.emplace_back(kA);
      if (member.arity >= 2) args.emplace_back(kB);
      EXPECT_EQ(shown, CompositeFormat(*text, args).value_or("<bad format>"));
    }
  }
}

// A rough check by alphabet, not by meaning: it catches a cell left in a Latin-script language,
// but not a poor translation.
TEST_F(ShippedTable, RussianIsTranslated) {
  auto* document = LocalizedTexts::Document();
  ASSERT_NE(document, nullptr);
  for (const Member& member : Catalogue()) {
    // The application's name is exempt, so it may stay in Latin letters.
    if (std::string(member.key) == "ApplicationName") continue;
    // Get throws std::out_of_range when the key or cell is missing, which fails the test without a
    // null check. The reference points into the document, which this test doesn't change.
    const std::string& text = document->Get(member.key, SystemLanguage::Russian);
    // Words outside mark-up and placeholders must be Russian ones: Cyrillic letters
    // are two bytes led by 0xD0 or 0xD1 in UTF-8.
    std::string words;
    // Copies the text without its marked parts. For "+{0}<q=Coin>" it keeps "+", jumps from index
    // 1 to 3 and from 4 to 11, and ends with just "+"; otherwise the letters of the tag would
    // count as Latin words.
    for (size_t k = 0; k < text.size(); ++k) {
      // The character that would close a part opened here, or '\0' when this character opens
      // nothing.
      char close = text[k] == '<' ? '>' : text[k] == '{' ? '}' : '\0';
      // An opening character with no partner after it gives npos too, and is then kept as ordinary
      // text.
      size_t end = close != '\0' ? text.find(close, k) : std::string::npos;
      if (end != std::string::npos) {
        // Lands on the closing character; the loop's own increment then steps past it.
        k = end;
      } else {
        words.push_back(text[k]);
      }
    }
    // std::isalpha is undefined for negative values, which plain char can hold for UTF-8 bytes,
    // hence the cast. In the default "C" locale only ASCII letters count, so Cyrillic bytes don't
    // set this flag.
    bool latin = std::any_of(words.begin(), words.end(),
                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    // Later bytes of a UTF-8 character lie between 0x80 and 0xBF, so these two values can't turn
    // up in the middle of another letter.
    bool cyrillic = words.find('\xD0') != std::string::npos || words.find('\xD1') != std::string::npos;
    // Nothing but digits, signs or spaces is left, as with "+{0}", so there is no word to
    // translate.
    if (!latin && !cyrillic) continue;
    // Fails only for Latin letters with no Cyrillic at all; a Russian sentence that contains a
    // Latin word passes.
    EXPECT_TRUE(cyrillic) << member.key << ": " << text;
  }
}

}  // namespace
