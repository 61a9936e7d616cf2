/*
 * Raises the popup's Opened event, then calls the HUD hook with false if set.
 */
#include "meta/ChangeCharactersPopup.h"

#include "meta/MetaHooks.h"

engine::Event<> ChangeCharactersPopup::Opened{"ChangeCharactersPopup.Opened"};

void ChangeCharactersPopup::Open() {
  Opened.Raise();
  if (auto& enable = MetaHooks::Get().ChangeCharacterPopupEnable) enable(false);
}
