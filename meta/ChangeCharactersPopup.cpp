#include "meta/ChangeCharactersPopup.h"

#include "screens/GamePage.h"

engine::Event<> ChangeCharactersPopup::Opened{"ChangeCharactersPopup.Opened"};

void ChangeCharactersPopup::Open() {
  Opened.Raise();
  GamePage::ChangeCharacterPopupEnable(false);
}
