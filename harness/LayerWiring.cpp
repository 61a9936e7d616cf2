#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/Tutorial.h"
#include "meta/MetaHooks.h"
#include "screens/GamePage.h"
#include "text/localization/LocalizedTexts.h"

void ConnectLayers() {
  using Tarnwick::Localization::LocalizedTexts;
  CoreHooks& core = CoreHooks::Get();
  core.MuteMusic = &MusicManager::MuteMusic;
  core.MuteSFX = &MusicManager::MuteSFX;
  core.Language = &LocalizedTexts::Language;
  core.SetLanguage = &LocalizedTexts::SetLanguage;

  MetaHooks& meta = MetaHooks::Get();
  meta.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  meta.IsTutorialOver = &Tutorial::IsOver;
  GameplayHooks::Get().ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
}
