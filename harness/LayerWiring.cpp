#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "gameplay/score/ScoreController.h"
#include "meta/MetaHooks.h"
#include "meta/Subscription.h"
#include "platform/PlatformHooks.h"
#include "screens/GamePage.h"
#include "text/localization/LocalizedTexts.h"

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
  platform.SubscriptionEnabled = [] { return Subscription::Enabled; };

  MetaHooks::Get().ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  GameplayHooks::Get().ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
}
