/*
 * Runs one level from opening to its end. Opening hides the screen behind a cover, loads the level
 * and wipes the cover away before the page counts as open. From then on the page reacts to events:
 * a loaded scene brings up the start button, a started game swaps it for the progress bar, and a
 * death is reduced to plain facts, turned into a route and sent to a popup or a restart.
 * _restartPending spans the time from such a death to the Restart or OnLoaded event and keeps
 * further deaths out.
 */
#include "screens/GamePage.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/level/SceneLoader.h"
#include "gameplay/music/MusicManager.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/RevivalsController.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Transition.h"
#include "gameplay/run/Tutorial.h"
#include "screens/GameLivesView.h"
#include "screens/views/LoadingBlocker.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"
#include "ui/core/InputManager.h"
#include "ui/core/Recycler.h"
#include "ui/views/BackManager.h"
#include "ui/views/BasePopup.h"

using namespace Tarnwick::UI;

engine::Handle<GamePage> GamePage::_instance;
// OnCreate fills these two, so that static functions and handlers can switch the objects without a
// page pointer; each user checks for an empty handle.
engine::Handle<engine::GameObject> GamePage::ProgressBarObject;
engine::Handle<engine::GameObject> GamePage::StartButtonObject;

void RegisterGamePage() {
  engine::ComponentRegistry::Register<GamePage>("GamePage", [](engine::FieldTable<GamePage>& t) {
    t.Field("_startButton", &GamePage::_startButton)
        .Field("_attemptsText", &GamePage::_attemptsText)
        .Field("_pauseButton", &GamePage::_pauseButton)
        .Field("_progressBar", &GamePage::_progressBar)
        .Field("_coinsIndicator", &GamePage::_coinsIndicator)
        .Field("_starsView", &GamePage::_starsView);
  });
}

const char* ToString(DeathRoute route) {
  switch (route) {
    case DeathRoute::HardModeGameOver:
      return "HardModeGameOver";
    case DeathRoute::HardModeFinish:
      return "HardModeFinish";
    case DeathRoute::RestartTutorial:
      return "RestartTutorial";
    case DeathRoute::RestartFromStart:
      return "RestartFromStart";
    case DeathRoute::SpendLife:
      return "SpendLife";
    case DeathRoute::PaidRevival:
      return "PaidRevival";
    case DeathRoute::EndOfLevel:
      return "EndOfLevel";
  }
  // There is no default case, so a compiler that checks enum switches can point out a route
  // missing above.
  return "?";
}

// Depends on the facts alone, and the order of the tests is the rule. A tutorial death never costs
// a life, even with canUseLives set, and a death before any checkpoint is free as well. Lives go
// before paid revival: with a checkpoint and both possible, the answer is SpendLife.
DeathRoute GamePage::RouteDeath(const DeathFacts& f) {
  if (f.hardMode) return f.canRestartHardMode ? DeathRoute::HardModeGameOver : DeathRoute::HardModeFinish;
  if (!f.tutorialOver) return DeathRoute::RestartTutorial;
  if (!f.hasCheckpoint) return DeathRoute::RestartFromStart;
  if (f.canUseLives) return DeathRoute::SpendLife;
  if (f.canRevival) return DeathRoute::PaidRevival;
  return DeathRoute::EndOfLevel;
}

DeathFacts GamePage::CurrentDeathFacts() {
  DeathFacts f;
  f.hardMode = GamePlusController::IsActive();
  // CanRestart is asked only while the hard mode is active; otherwise the fact stays false.
  f.canRestartHardMode = f.hardMode && GamePlusController::CanRestart();
  f.tutorialOver = Tutorial::IsOver();
  // A checkpoint stored at the world origin counts as none.
  f.hasCheckpoint = TemporarySaver::Instance().HasCheckpoint();
  f.canUseLives = RevivalsController::CanUseLives();
  f.canRevival = RevivalsController::CanRevival();
  return f;
}

// The set lives as long as the program, so a name is reported once even if the page is made again.
std::set<std::string>& GamePage::LoggedMissingPopups() {
  static std::set<std::string> logged;
  return logged;
}

void GamePage::OpenRunPopup(const std::string& typeName) {
  for (const auto& [type, path] : BasePopup::TypePath) {
    // An entry that is in the table but not registered is passed over, and the search goes on to
    // the warning below.
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    BasePopup::Open(type, nullptr, false);
    return;
  }
  // insert reports true in second only when the name was new, which limits the warning to the
  // first request.
  if (LoggedMissingPopups().insert(typeName).second)
    engine::Log::Warning("[GamePage] " + typeName + " is not in the game yet; the run stays where it is");
}

namespace {

void SetLayerDeep(engine::Transform* t, int layer) {
  if (!t) return;
  t->gameObject()->SetLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}

void SetInputEnabled(bool enabled) {
  if (InputManager* input = InputManager::Instance()) input->SetIsInputEnabled(enabled);
}

}  // namespace

void GamePage::SetCoinsIndicatorLayer(int layer) {
  GamePage* page = _instance.Get();
  if (!page) return;
  // The whole subtree is changed, so the labels and the icon move to the layer together with their
  // root.
  if (GameCoinsIndicator* coins = page->_coinsIndicator.Get()) SetLayerDeep(coins->transform(), layer);
}

void GamePage::RefreshAttempts() {
  if (Text* attempts = _attemptsText.Get()) {
    attempts->gameObject()->SetActive(!GamePlusController::IsActive());
    // The number is kept up to date even while the label is hidden in the hard mode.
    attempts->SetValue(Texts::Attempt(LevelManager::Attempts()));
  }
}

// Restarts the level once the transition calls back, so the jump happens out of sight. The flag
// raised here is not lowered here: the page's Restart handler does that when the level has really
// restarted.
void GamePage::RestartBehindTransition(bool fromCheckpoint, std::function<void()> afterRestart) {
  _restartPending = true;
  // Captured by value, because the transition calls this after the method has returned.
  auto onAppear = [fromCheckpoint, afterRestart] {
    LevelManager::RestartLevel(fromCheckpoint);
    // Runs only after RestartLevel has returned; SpendLife relies on this to take the life after
    // the restart and not before it.
    if (afterRestart) afterRestart();
  };
  Transition* transition = Recycler::Get<Transition>();
  if (!transition) {
    // Without a panel the restart still happens, in plain sight.
    engine::Log::Error("[GamePage] No screen transition in the pool");
    onAppear();
    // SpendLife arrives here with input switched off, so this path has to switch it on again
    // itself.
    SetInputEnabled(true);
    return;
  }
  transition->Play(onAppear, nullptr);
}

void GamePage::OnPlayerDeath() {
  if (_restartPending) {
    // A second death before the first one's restart: that restart is still coming.
    engine::Log::Warning("[GamePage] A death while the level restarts is ignored");
    return;
  }
  const DeathRoute route = RouteDeath(CurrentDeathFacts());
  engine::Log::Info(std::string("[GamePage] Death: ") + ToString(route));
  switch (route) {
    case DeathRoute::HardModeGameOver:
      OpenRunPopup("HardModeGameOverPopup");
      return;
    case DeathRoute::HardModeFinish:
      OpenRunPopup("GamePlusLevelFinish");
      return;
    case DeathRoute::RestartTutorial:
      RestartBehindTransition(true, nullptr);
      return;
    case DeathRoute::RestartFromStart:
      RestartBehindTransition(false, nullptr);
      return;
    case DeathRoute::SpendLife: {
      SetInputEnabled(false);
      engine::Handle<GamePage> self(this);
      // Raised already here, because RestartBehindTransition raises it only after the shake.
      // Otherwise a second death during the shake would start another route and could cost a
      // second life.
      _restartPending = true;
      // Holds a handle, since the page may be gone by the time the shake ends; then nothing is
      // restarted and no life is taken.
      auto afterShake = [self] {
        if (GamePage* page = self.Get())
          page->RestartBehindTransition(true, [] { RevivalsController::RemoveLive(); });
      };
      LivesIndicator* heart = GameLivesView::CurrentLive();
      if (!heart) {
        // No heart to shake (an empty row): go on at once, or input would stay off.
        afterShake();
        return;
      }
      heart->AnimationPlay(afterShake);
      return;
    }
    case DeathRoute::PaidRevival:
      OpenRunPopup("GameOverPopup");
      return;
    case DeathRoute::EndOfLevel:
      OpenRunPopup("EndGamePopup");
      return;
  }
}

void GamePage::OnGameFinished() {
  // A finished level opens the same popups as the HardModeFinish and EndOfLevel deaths.
  if (GamePlusController::IsActive())
    OpenRunPopup("GamePlusLevelFinish");
  else
    OpenRunPopup("EndGamePopup");
}

void GamePage::OnPausePressed() {
  if (GamePlusController::IsActive()) return;
  // A press while the pause is up would stack it a second time, and back would only reveal it.
  for (const Type& type : BasePopup::Stack())
    if (type.Name() == "PausePopup") return;
  OpenRunPopup("PausePopup");
}

void GamePage::BackPressed() {
  Button* pause = _pauseButton.Get();
  // The back key stands in for the pause button, so it works only when that button exists and is
  // enabled, back is not locked, no popup is open and the hard mode is off. Only an accepted press
  // is reported to analytics.
  if (!pause || !pause->enabled() || BackManager::IsLocked || !BasePopup::IsStackEmpty() ||
      GamePlusController::IsActive())
    return;
  OnPausePressed();
  AnalyticsEvents::BackPressed("GamePage");
}

void GamePage::OnCloseComplete() {
  engine::AudioSource* source = MusicManager::GetMusicAudioSource();
  auto main = MusicManager::MainTrack();
  // The main track starts only if another clip, or no source at all, is in place; if it is already
  // the current clip it carries on without a jump.
  if (main && (!source || source->clip() != main)) MusicManager::PlayMusic(main, true);
  Page::OnCloseComplete();
}

void GamePage::ChangeCharacterPopupEnable(bool isEnable) {
  // Either object may be missing; the other is still switched.
  if (auto* bar = ProgressBarObject.Get()) bar->SetActive(!isEnable);
  if (auto* start = StartButtonObject.Get()) start->SetActive(!isEnable);
}

void GamePage::OnCreate() {
  _instance = this;
  if (Button* start = _startButton.Get()) {
    StartButtonObject = start->gameObject();
    // Hidden until SceneLoader reports the scene as loaded, so the game can't be started from the
    // button before there is a level.
    start->gameObject()->SetActive(false);
    start->Click.Add([] { LevelManager::StartGame(); });
  }
  _loadedSub = SceneLoader::Loaded.Add([] {
    if (engine::GameObject* start = StartButtonObject.Get()) start->SetActive(true);
  });
  // Looks up both static handles when the event fires, so it doesn't matter that ProgressBarObject
  // is filled a few lines further down.
  _startedSub = LevelManager::GameStarted.Add([] {
    if (engine::GameObject* start = StartButtonObject.Get()) start->SetActive(false);
    if (engine::GameObject* bar = ProgressBarObject.Get()) bar->SetActive(true);
  });
  if (ProgressBar* bar = _progressBar.Get()) ProgressBarObject = bar->gameObject();
  if (Button* pause = _pauseButton.Get()) pause->Click.Add([this] { OnPausePressed(); });
  _deathSub = LevelManager::PlayerDeath.Add([this] { OnPlayerDeath(); });
  _finishSub = LevelManager::GameFinished.Add([this] { OnGameFinished(); });
  // Closes what RestartBehindTransition opened: deaths count again, and the start button returns
  // because the restarted level waits for a press.
  _restartSub = LevelManager::Restart.Add([this](bool fromCheckpoint) {
    _restartPending = false;
    engine::Log::Info(std::string("[GamePage] Level restarted ") +
                      (fromCheckpoint ? "at the checkpoint" : "from the start") + "; waiting for the start");
    if (engine::GameObject* start = StartButtonObject.Get()) start->SetActive(true);
    RefreshAttempts();
  });
  _levelLoadedSub = LevelManager::OnLoaded.Add([this] {
    // A fresh load also ends a pending restart; if the flag stayed up, deaths in the new level
    // would be ignored.
    _restartPending = false;
    RefreshAttempts();
    if (ProgressBar* bar = _progressBar.Get()) bar->Init();
  });
  if (GameCoinsIndicator* coins = _coinsIndicator.Get()) coins->Initialize();
}

void GamePage::OnDestroy() {
  // Made once for the game; a test's game ends sooner and the next makes its own.
  SceneLoader::Loaded.Remove(_loadedSub);
  // These handlers capture this, so they must be gone before the page is.
  LevelManager::GameStarted.Remove(_startedSub);
  LevelManager::PlayerDeath.Remove(_deathSub);
  LevelManager::GameFinished.Remove(_finishSub);
  LevelManager::Restart.Remove(_restartSub);
  LevelManager::OnLoaded.Remove(_levelLoadedSub);
  Page::OnDestroy();
}

void GamePage::OnOpenStart(const ViewParamPtr& viewParam) {
  // The pause button, coins and stars belong to normal levels and are hidden in the hard mode.
  // They are set on every opening, since the same page can serve both modes.
  const bool normal = !GamePlusController::IsActive();
  if (Button* pause = _pauseButton.Get()) pause->gameObject()->SetActive(normal);
  if (GameCoinsIndicator* coins = _coinsIndicator.Get()) coins->gameObject()->SetActive(normal);
  if (engine::GameObject* stars = _starsView.Get()) stars->SetActive(normal);
  if (GameLivesView* lives = GameLivesView::Instance()) lives->RefreshShown();
  if (viewParam && viewParam->ContainsKey(kLevelIndexKey)) {
    try {
      // A value of another type throws before the assignment, so the previous level number
      // survives and is the one that loads.
      _currentLevel = viewParam->Get<int>(kLevelIndexKey);
    } catch (const std::bad_any_cast&) {
      engine::Log::Error("[GamePage] \"LevelIndex\" is not a whole number; level " +
                         std::to_string(_currentLevel) + " loads");
    }
  }
}

// Covers the page, loads the level behind the cover, then slides the cover off and completes the
// opening. It reads _currentLevel, so OnOpenStart has to have run first for a new level number to
// count.
void GamePage::PlayAnimationOpen(View*) {
  Transition* cover = Recycler::Get<Transition>();
  ScreenFade = cover;
  engine::Vector3 p = transform()->position();
  // Centres the page but keeps its depth.
  transform()->SetPosition({0, 0, p.z});
  if (cover) {
    cover->transform()->SetParent(transform(), true);
    cover->transform()->SetPosition({0, 0, kCoverZ});
  } else {
    engine::Log::Error("[GamePage] No screen cover in the pool");
  }
  engine::Handle<LoadingIndicator> indicator = Recycler::Get<LoadingIndicator>();
  if (LoadingIndicator* i = indicator.Get()) i->transform()->SetPosition({0, 0, kIndicatorZ});
  engine::Handle<GamePage> self(this);
  // The indicator goes back to the pool as soon as loading ends. With no cover to wipe, the
  // opening completes right there; otherwise it waits for the end of the slide.
  SceneLoader::Load(_currentLevel, false, [self, indicator] {
    if (LoadingIndicator* i = indicator.Get()) Recycler::Release(i);
    Transition* cover = ScreenFade.Get();
    if (!cover) {
      if (GamePage* page = self.Get()) page->CompleteAnimationOpen();
      return;
    }
    engine::TransformTweens::DOMoveX(cover->transform(), kCoverTravel, kWipeDuration).OnComplete([self] {
      if (Transition* c = ScreenFade.Get()) Recycler::Release(c);
      // Cleared after the release, so that nobody reaches a cover that is back in the pool through
      // this handle.
      ScreenFade = nullptr;
      if (GamePage* page = self.Get()) page->CompleteAnimationOpen();
    });
  });
}
