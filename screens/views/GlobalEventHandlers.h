#pragma once
// The click sound of every button in the game, wired once after the first scene loads.
#include "ui/core/Button.h"

namespace Tarnwick::UI {

class GlobalEventHandlers {
 public:
  // Load hook (after the first scene); a second call adds nothing.
  static void Initialize();
  static void ButtonClickHandler(Button* button);

 private:
  static bool _subscribed;
};

}  // namespace Tarnwick::UI
