#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/music/MusicManager.h"
#include "meta/MetaHooks.h"
#include "meta/characters/CharactersManager.h"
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
  meta.PlayNewCharacterSound = [] { MusicManager::PlaySFX(SfxType::NEW_CHARACTER); };

  GameplayHooks& gameplay = GameplayHooks::Get();
  gameplay.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  // Before the characters are loaded every figure is drawn as available.
  gameplay.IsCharacterAvailable = [](CharacterType type) {
    return !CharactersManager::IsInitialized() || CharactersManager::IsCharacterAvailable(type);
  };
  // The level map follows availability through its own event; relayed once, however often
  // the layers are connected.
  static const bool relayed = [] {
    CharactersManager::AvailabilityChanged.Add([](CharacterType type, bool available) {
      LevelMapLinks::AvailabilityChanged.Raise(type, available);
    });
    return true;
  }();
  (void)relayed;
}
