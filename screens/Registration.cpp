#include "screens/Registration.h"

#include "gameplay/Registration.h"
#include "services/Registration.h"

// One per source file, beside the component it registers.
void RegisterBackAnimationController();
void RegisterBonusViews();
void RegisterBoosterBadges();
void RegisterChestPopup();
void RegisterDailyBonusPopup();
void RegisterDailyQuestElement();
void RegisterDailyQuestsPopup();
void RegisterDay();
void RegisterDebugPopup();
void RegisterDialog();
void RegisterEndGamePopup();
void RegisterFreeChestView();
void RegisterGamePage();
void RegisterGameHud();
void RegisterGameLivesView();
void RegisterInfoWindow();
void RegisterIntroComic();
void RegisterLanguageButton();
void RegisterLanguagePopup();
void RegisterLeaderboardItem();
void RegisterLeaderboardPopup();
void RegisterLoadingPage();
void RegisterMainPage();
void RegisterPlayButton();
void RegisterMonolog();
void RegisterOfflineRewardPopup();
void RegisterQuestInfoBar();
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
void RegisterGlobalEventHandlers();
void RegisterLoadingBlocker();
void RegisterMessageBox();
void RegisterPage();
void RegisterPopup();
void RegisterSplashScreen();
}  // namespace Tarnwick::UI

namespace Tarnwick {

void RegisterScreens() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterGameplay();
  RegisterServices();
  // In source order: a later registration of a name replaces an earlier one.
  ::RegisterBackAnimationController();
  ::RegisterBonusViews();
  ::RegisterBoosterBadges();
  ::RegisterChestPopup();
  ::RegisterDailyBonusPopup();
  ::RegisterDailyQuestElement();
  ::RegisterDailyQuestsPopup();
  ::RegisterDay();
  ::RegisterDebugPopup();
  ::RegisterDialog();
  ::RegisterEndGamePopup();
  ::RegisterFreeChestView();
  ::RegisterGamePage();
  ::RegisterGameHud();
  ::RegisterGameLivesView();
  ::RegisterInfoWindow();
  ::RegisterIntroComic();
  ::RegisterLanguageButton();
  ::RegisterLanguagePopup();
  ::RegisterLeaderboardItem();
  ::RegisterLeaderboardPopup();
  ::RegisterLoadingPage();
  ::RegisterMainPage();
  ::RegisterPlayButton();
  ::RegisterMonolog();
  ::RegisterOfflineRewardPopup();
  ::RegisterQuestInfoBar();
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
  UI::RegisterGlobalEventHandlers();
  UI::RegisterLoadingBlocker();
  UI::RegisterMessageBox();
  UI::RegisterPage();
  UI::RegisterPopup();
  UI::RegisterSplashScreen();
}

}  // namespace Tarnwick
