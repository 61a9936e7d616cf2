#include "screens/GamePage.h"

engine::Handle<engine::GameObject> GamePage::ProgressBarObject;
engine::Handle<engine::GameObject> GamePage::StartButtonObject;

void GamePage::ChangeCharacterPopupEnable(bool isEnable) {
  if (auto* bar = ProgressBarObject.Get()) bar->SetActive(!isEnable);
  if (auto* start = StartButtonObject.Get()) start->SetActive(!isEnable);
}
