#pragma once
// The in-level page as the run sees it: its HUD progress bar and start button, which
// the characters popup hides and shows. The page's view registers them when it is made;
// before that there is nothing to hide.
#include "engine/GameObject.h"
#include "engine/Object.h"

class GamePage {
 public:
  static engine::Handle<engine::GameObject> ProgressBarObject;
  static engine::Handle<engine::GameObject> StartButtonObject;
  // Hides (true) or shows (false) the progress bar and the start button.
  static void ChangeCharacterPopupEnable(bool isEnable);
};
