/*
 * Registers the components of the whole game through a single call, RegisterScreens. It runs the
 * gameplay and services registrations first, then one function per screen source, then the shared
 * views of Tarnwick::UI. Since a repeated name replaces the earlier entry, the order of the calls
 * is part of the behaviour.
 */
#include "screens/Registration.h"

#include "gameplay/Registration.h"
#include "services/Registration.h"

// One per source file, beside the component it registers.
void RegisterBackAnimationController();
// These functions are declared here and not in headers, so a name that doesn't match its
// definition shows up only when linking.
void RegisterChangeCharactersPopup();
void RegisterCharacterList();
void RegisterCharacterListElement();
void RegisterCustomizationGUI();
void RegisterLevelInfoContainer();
void RegisterSelectableCharacterView();
void RegisterUpgradePopup();
void RegisterUpgradeProgressBar();
void RegisterBonusViews();
void RegisterBoosterBadges();
void RegisterChestPopup();
void RegisterDailyBonusPopup();
void RegisterDailyQuestElement();
void RegisterDailyQuestsPopup();
void RegisterDay();
void RegisterDebugPopup();
void RegisterDebugManager();
void RegisterDialog();
void RegisterEndGamePopup();
void RegisterGameOverPopup();
void RegisterFreeChestView();
// Binds the field names of GamePage, such as "_startButton", to its members.
void RegisterGamePage();
void RegisterGamePlusLevel();
void RegisterGamePlusLevelFinish();
void RegisterGamePlusPage();
// One call that registers two components, GameCoinsIndicator and StarsView.
void RegisterGameHud();
void RegisterGameLivesView();
void RegisterHardModeGameOverPopup();
void RegisterHardModeMapScroll();
void RegisterInfoWindow();
void RegisterIntroComic();
void RegisterLanguageButton();
void RegisterLanguagePopup();
void RegisterLeaderboardItem();
void RegisterLeaderboardPopup();
void RegisterLoadingPage();
void RegisterIndicators();
void RegisterLevelSelect();
void RegisterMainPage();
void RegisterPlayButton();
void RegisterMonolog();
void RegisterPausePopup();
void RegisterOfflineRewardPopup();
void RegisterQuestInfoBar();
void RegisterRadialProgressBar();
void RegisterSettingsPopup();
void RegisterSimpleMonolog();
void RegisterTermsContainer();
void RegisterTextScroll();
void RegisterUnlockLevelPopup();
void RegisterCinemaPopup();
void RegisterInstagramPopup();
void RegisterOfferPopups();
void RegisterShopPopup();
void RegisterSubscriptionPopups();

namespace Tarnwick::UI {
// Declared inside Tarnwick::UI because they are defined there; the same declarations at global
// scope would name different functions and fail to link.
void RegisterGlobalEventHandlers();
void RegisterLoadingBlocker();
void RegisterMessageBox();
void RegisterPage();
void RegisterPopup();
void RegisterSplashScreen();
}  // namespace Tarnwick::UI

namespace Tarnwick {

// A new screen needs two edits, a declaration above and a call in this list. With the declaration
// alone the program still builds, but the component stays unregistered.
void RegisterScreens() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call that comes back here from one of the functions below
  // returns at once.
  done = true;
  // Gameplay and services go first, so a screen that registers a name they also use takes its
  // place.
  RegisterGameplay();
  RegisterServices();
  // In source order: a later registration of a name replaces an earlier one.
  ::RegisterBackAnimationController();
  ::RegisterChangeCharactersPopup();
  ::RegisterCharacterList();
  ::RegisterCharacterListElement();
  ::RegisterCustomizationGUI();
  ::RegisterLevelInfoContainer();
  ::RegisterSelectableCharacterView();
  ::RegisterUpgradePopup();
  ::RegisterUpgradeProgressBar();
  ::RegisterBonusViews();
  ::RegisterBoosterBadges();
  ::RegisterChestPopup();
  ::RegisterDailyBonusPopup();
  ::RegisterDailyQuestElement();
  ::RegisterDailyQuestsPopup();
  ::RegisterDay();
  ::RegisterDebugPopup();
  ::RegisterDebugManager();
  ::RegisterDialog();
  ::RegisterEndGamePopup();
  ::RegisterGameOverPopup();
  ::RegisterFreeChestView();
  ::RegisterGamePage();
  ::RegisterGamePlusLevel();
  ::RegisterGamePlusLevelFinish();
  ::RegisterGamePlusPage();
  ::RegisterGameHud();
  ::RegisterGameLivesView();
  ::RegisterHardModeGameOverPopup();
  ::RegisterHardModeMapScroll();
  ::RegisterInfoWindow();
  ::RegisterIntroComic();
  ::RegisterLanguageButton();
  ::RegisterLanguagePopup();
  ::RegisterLeaderboardItem();
  ::RegisterLeaderboardPopup();
  ::RegisterLoadingPage();
  ::RegisterIndicators();
  ::RegisterLevelSelect();
  ::RegisterMainPage();
  ::RegisterPlayButton();
  ::RegisterMonolog();
  ::RegisterPausePopup();
  ::RegisterOfflineRewardPopup();
  ::RegisterQuestInfoBar();
  ::RegisterRadialProgressBar();
  ::RegisterSettingsPopup();
  ::RegisterSimpleMonolog();
  ::RegisterTermsContainer();
  ::RegisterTextScroll();
  ::RegisterUnlockLevelPopup();
  ::RegisterCinemaPopup();
  ::RegisterInstagramPopup();
  ::RegisterOfferPopups();
  ::RegisterShopPopup();
  ::RegisterSubscriptionPopups();
  // Inside Tarnwick, UI means Tarnwick::UI, while the leading :: above picks the global functions.
  // Coming last, these registrations win over any equal name before them.
  UI::RegisterGlobalEventHandlers();
  UI::RegisterLoadingBlocker();
  UI::RegisterMessageBox();
  UI::RegisterPage();
  UI::RegisterPopup();
  UI::RegisterSplashScreen();
}

}  // namespace Tarnwick
