#pragma once
// The popup of language buttons, opened from the settings. Its template holds the
// buttons; it has no behaviour beyond the game's popup base.
#include "screens/views/Popup.h"

class LanguagePopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "LanguagePopup"; }
};
