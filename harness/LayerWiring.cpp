#include "harness/LayerWiring.h"

#include "core/CoreHooks.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/Tutorial.h"
#include "gameplay/score/ScoreController.h"
#include "meta/MetaHooks.h"
#include "platform/PlatformHooks.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/GamePage.h"
#include "screens/leaderboard/LeaderboardPopup.h"
#include "screens/messages/Monolog.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"

namespace {
// The score controller's view of the leaderboard: the leaderboard manager, signed-in
// checks and all.
class ManagedScoreLeaderboard final : public ScoreLeaderboard {
 public:
  std::string ScoreLeaderboardId() const override {
    return Leaderboard::LeaderboardManager::ScoreLeaderboard();
  }
  void GetUserScore(const std::string& id, std::function<void(int64_t)> callback) override {
    Leaderboard::LeaderboardManager::GetUserScore(id, std::move(callback));
  }
  void ReportLeaderboardScore(const std::string& id, int64_t score,
                              std::function<void(bool)> callback) override {
    Leaderboard::LeaderboardManager::ReportLeaderboardScore(id, score, std::move(callback));
  }
};
}  // namespace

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
  platform.OpenLeaderboardPopup = [](Tarnwick::UI::ViewParamPtr param) {
    Tarnwick::UI::PopupManager::Open<Leaderboard::LeaderboardPopup>(std::move(param), false);
  };
  platform.ShowMonolog = [](const std::string& header, const std::string& message) {
    auto param = Tarnwick::UI::MakeViewParam(Monolog::HeaderKey, header);
    param->Add(Monolog::MessageKey, message);
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
  };
  ScoreController::SetLeaderboard(std::make_shared<ManagedScoreLeaderboard>());

  MetaHooks::Get().ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
  GameplayHooks::Get().ChangeCharacterPopupEnable = &GamePage::ChangeCharacterPopupEnable;
}
