#include "screens/main/MainPage.h"

#include <string>

#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/progress/LevelsController.h"
#include "gameplay/run/Tutorial.h"
#include "meta/rewards/DailyController.h"
#include "meta/shop/Subscription.h"
#include "platform/analytics/MilestoneTracker.h"
#include "platform/social/LeaderboardManager.h"
#include "screens/main/ViewsByName.h"
#include "screens/messages/ButtonsColors.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "text/localization/LocalizedTexts.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePopup.h"

using Tarnwick::UI::MakeViewParam;
using Tarnwick::UI::ViewParamPtr;

engine::Handle<MainPage> MainPage::_instance;
engine::Handle<engine::Transform> MainPage::CoinsTransform;

void RegisterMainPage() {
  engine::ComponentRegistry::Register<MainPage>("MainPage", [](engine::FieldTable<MainPage>& t) {
    t.Field("_settingsButton", &MainPage::_settingsButton)
        .Field("_levels", &MainPage::_levels)
        .Field("_dailyBonusButton", &MainPage::_dailyBonusButton)
        .Field("_dailyBonusButtonText", &MainPage::_dailyBonusButtonText)
        .Field("_dailyQuestButton", &MainPage::_dailyQuestButton)
        .Field("_playButton", &MainPage::_playButton)
        .Field("_upgradeButton", &MainPage::_upgradeButton)
        .Field("_customizationGui", &MainPage::_customizationGui)
        .Field("_cinemaButton", &MainPage::_cinemaButton)
        .Field("_chestButton", &MainPage::_chestButton)
        .Field("_hardModeButton", &MainPage::_hardModeButton)
        .Field("_leaderboardButton", &MainPage::_leaderboardButton)
        .Field("_starsCount", &MainPage::_starsCount);
  });
}

namespace {

void SetShown(Tarnwick::UI::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

bool SignedIn() {
  return Leaderboard::LeaderboardManager::IsAuthenticated();
}

}  // namespace

void MainPage::OnCreate() {
  _instance = this;
  engine::Handle<MainPage> self(this);
  auto bind = [&](Tarnwick::UI::Button* button, const char* name, std::function<void(MainPage&)> action) {
    if (!button) {
      engine::Log::Error(std::string("[MainPage] The page has no ") + name);
      return;
    }
    button->Click.Add([self, action] {
      if (MainPage* p = self.Get()) action(*p);
    });
  };
  bind(_hardModeButton.Get(), "hard-mode button", [](MainPage& p) { p.OnHardModeClick(); });
  bind(_dailyBonusButton.Get(), "daily-bonus button", [](MainPage& p) { p.OnDailyBonusClick(); });
  bind(_upgradeButton.Get(), "upgrade button", [](MainPage&) { ViewsByName::OpenPopup("UpgradePopup"); });
  bind(_settingsButton.Get(), "settings button", [](MainPage&) { ViewsByName::OpenPopup("SettingsPopup"); });
  bind(_dailyQuestButton.Get(), "daily-quests button",
       [](MainPage&) { ViewsByName::OpenPopup("DailyQuestsPopup"); });
  bind(_leaderboardButton.Get(), "leaderboard button", [](MainPage& p) { p.OnLeaderboardClick(); });
  bind(_cinemaButton.Get(), "cinema button", [](MainPage&) { ViewsByName::OpenPopup("CinemaPopup"); });
  // The chest button is the free chest's: its FreeChestView claims it through the controller.

  auto update = [self] {
    if (MainPage* p = self.Get()) p->UpdateText();
  };
  _subs.push_back({&DailyController::Changed, DailyController::Changed.Add(update)});
  _subs.push_back({&Subscription::Activated, Subscription::Activated.Add(update)});
  _subs.push_back({&Subscription::Deactivated, Subscription::Deactivated.Add(update)});
  _languageSub = Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Add(
      [update](engine::SystemLanguage) { update(); });

  if (Levels* levels = _levels.Get()) {
    _levelsTransform = levels->GetLevelsTransform();
    levels->InitLevels();
    levels->Init();
  } else {
    engine::Log::Error("[MainPage] The page has no level map (_levels)");
  }
}

void MainPage::OnDestroy() {
  for (auto& [event, sub] : _subs) event->Remove(sub);
  _subs.clear();
  Tarnwick::Localization::LocalizedTexts::ChangeLanguage.Remove(_languageSub);
  if (_instance.Get() == this) _instance.Reset();
  Page::OnDestroy();
}

void MainPage::UpdateText() {
  // Every platform here is a desktop one: the button shows while the bonus can be claimed.
  const bool shown = DailyController::CanShowDaily() && Tutorial::IsOver();
  SetShown(_dailyBonusButton.Get(), shown);
  if (auto* text = _dailyBonusButtonText.Get()) text->SetValue(Texts::DailyBonus::DailyBonusText());
}

void MainPage::OnOpenStart(const ViewParamPtr& param) {
  UpdateText();
  if (auto* stars = _starsCount.Get())
    stars->SetValue(std::to_string(LevelsController::GetTotalStarsCount()) + "/" +
                    std::to_string(kStarsForHardMode) + "<q=Star>");
  const bool over = Tutorial::IsOver();
  SetShown(_dailyQuestButton.Get(), over);
  SetShown(_cinemaButton.Get(), over);
  SetShown(_chestButton.Get(), over);
  SetShown(_leaderboardButton.Get(), over && SignedIn());

  _unlockLevel = false;
  _levelIndex = -1;
  if (param) {
    // The end-of-level popup passes both keys; a set without them is read as none.
    if (param->ContainsKey("LevelIndex") && param->ContainsKey("UnlockLevel")) {
      _levelIndex = param->Get<int>("LevelIndex");
      _unlockLevel = param->Get<bool>("UnlockLevel");
      if (Levels* levels = _levels.Get()) levels->InitLevel(_levelIndex);
    } else {
      engine::Log::Error("[MainPage] Opened with a parameter set without \"LevelIndex\" and \"UnlockLevel\"");
    }
  }
}

void MainPage::OnOpenComplete() {
  engine::AudioSource* source = MusicManager::GetMusicAudioSource();
  auto main = MusicManager::MainTrack();
  if (main && (!source || source->clip() != main)) MusicManager::PlayMusic(main, true);
  _opened = true;
  if (Levels* levels = _levels.Get()) levels->InitLevels();
}

void MainPage::OnCloseStart() {
  _opened = false;
}

void MainPage::BackPressed() {
  if (!Tarnwick::UI::BackManager::PageLayerActive() || Tarnwick::UI::BackManager::IsLocked) return;
  auto param = MakeViewParam(Dialog::MessageKey, Texts::Messages::WantToQuit());
  param->Add(Dialog::PositiveKey, Dialog::Action([] { engine::Application::Quit(); }));
  param->Add(Dialog::PositiveButtonColor, ButtonsColors::Red);
  param->Add(Dialog::NegativeButtonColor, ButtonsColors::Green);
  Tarnwick::UI::MessageBoxManager::Open<Dialog>(param);
}

void MainPage::SetPlayButtonText(bool animated) {
  (void)animated;
  MainPage* page = _instance.Get();
  if (!page) return;
  if (PlayButton* play = page->_playButton.Get()) play->InitPlayButtonText();
}

void MainPage::OnHardModeClick() {
  if (LevelsController::GetTotalStarsCount() < kStarsForHardMode && !GamePlusController::IsWithoutCheck) {
    auto param = MakeViewParam(Monolog::HeaderKey, Texts::Messages::Oops());
    param->Add(Monolog::MessageKey, Texts::Messages::CollectStars());
    Tarnwick::UI::MessageBoxManager::Open<Monolog>(param);
    return;
  }
  GamePlusController::SetIsActive(true);
  ViewsByName::OpenPage("GamePlusPage", MakeViewParam("InitPosition", true));
}

void MainPage::OnDailyBonusClick() {
  ViewsByName::OpenPopup("DailyBonusPopup");
  MilestoneTracker::DailyBonusClicked();
}

void MainPage::OnLeaderboardClick() {
  Leaderboard::LeaderboardManager::OpenLeaderboard(
      Leaderboard::LeaderboardManager::ScoreLeaderboard(),
      MakeViewParam(Leaderboard::LeaderboardManager::kBlueSkinKey, true));
}
