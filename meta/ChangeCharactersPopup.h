#pragma once
// The in-level characters popup, as the run sees it. Until the popup's view lands,
// opening it gives the game page's HUD back at once, so the player can start again.
#include "engine/Event.h"

class ChangeCharactersPopup {
 public:
  static engine::Event<> Opened;
  static void Open();
};
