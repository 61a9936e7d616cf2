#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/map/LevelMapLinks.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "gameplay/score/ScoreController.h"
#include "meta/MetaHooks.h"
#include "meta/characters/CharactersManager.h"
#include "platform/PlatformHooks.h"
#include "screens/GamePage.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/PageManager.h"

void ConnectLayers() {
  using Tarnwick::Localization::LocalizedTexts;
  CoreHooks& core = CoreHooks::Get();
  core.MuteMusic = &MusicManager::MuteMusic;
  core.MuteSFX = &MusicManager::MuteSFX;
  core.Language = &LocalizedTexts::Language;
  core.SetLanguage = &LocalizedTexts::SetLanguage;

  PlatformHooks& platform = PlatformHooks::Get();
  platform.TutorialIsOver = &Tutorial::IsOver;
  platform.LevelSessionReport = [] {
    std::vector<std::pair<int, std::string>> report;
    for (const auto& [level, data] : LevelManager::CurrentSessionData)
      report.emplace_back(level, data.ToString());
    return report;
  };
  platform.LoadScore = &ScoreController::LoadScore;

  MetaHooks& meta = MetaHooks::Get();
  meta.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  meta.PlayNewCharacterSound = [] { MusicManager::PlaySFX(SfxType::NEW_CHARACTER); };

  GameplayHooks& gameplay = GameplayHooks::Get();
  gameplay.ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  gameplay.OpenGamePage = [](int levelIndex) {
    Tarnwick::UI::PageManager::Open<GamePage>(
        Tarnwick::UI::MakeViewParam(GamePage::kLevelIndexKey, levelIndex));
  };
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
