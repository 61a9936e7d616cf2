#include "screens/Registration.h"

#include "gameplay/Registration.h"
#include "services/Registration.h"

// One per source file, beside the component it registers.
void RegisterBackAnimationController();
void RegisterDebugPopup();
void RegisterDialog();
void RegisterEndGamePopup();
void RegisterGamePage();
void RegisterGameHud();
void RegisterGameLivesView();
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
void RegisterSimpleMonolog();
void RegisterUnlockLevelPopup();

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
  ::RegisterDebugPopup();
  ::RegisterDialog();
  ::RegisterEndGamePopup();
  ::RegisterGamePage();
  ::RegisterGameHud();
  ::RegisterGameLivesView();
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
  ::RegisterSimpleMonolog();
  ::RegisterUnlockLevelPopup();
  UI::RegisterGlobalEventHandlers();
  UI::RegisterLoadingBlocker();
  UI::RegisterMessageBox();
  UI::RegisterPage();
  UI::RegisterPopup();
  UI::RegisterSplashScreen();
}

}  // namespace Tarnwick
