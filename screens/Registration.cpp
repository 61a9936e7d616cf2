#include "screens/Registration.h"

#include "gameplay/Registration.h"
#include "services/Registration.h"

// One per source file, beside the component it registers.
void RegisterBackAnimationController();
void RegisterDialog();
void RegisterLanguageButton();
void RegisterLanguagePopup();
void RegisterLeaderboardItem();
void RegisterLeaderboardPopup();
void RegisterMonolog();
void RegisterSimpleMonolog();

namespace Tarnwick::UI {
void RegisterGlobalEventHandlers();
void RegisterMessageBox();
void RegisterPage();
void RegisterPopup();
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
  ::RegisterDialog();
  ::RegisterLanguageButton();
  ::RegisterLanguagePopup();
  ::RegisterLeaderboardItem();
  ::RegisterLeaderboardPopup();
  ::RegisterMonolog();
  ::RegisterSimpleMonolog();
  UI::RegisterGlobalEventHandlers();
  UI::RegisterMessageBox();
  UI::RegisterPage();
  UI::RegisterPopup();
}

}  // namespace Tarnwick
