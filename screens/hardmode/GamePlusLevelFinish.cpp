/*
 * Turns the finished level's progress into a win or a loss, shows it, and applies it to the
 * hard-mode run as soon as the popup starts to open. The level index and progress are read at that
 * moment, before closing unloads the level. A flag keeps a repeated opening from applying the
 * result twice, and closing lowers it for the next run.
 */
#include "screens/hardmode/GamePlusLevelFinish.h"

#include <algorithm>

#include "engine/Template.h"
#include "gameplay/hardmode/GamePlusController.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/ProgressBar.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/score/ScoreConfig.h"
#include "gameplay/score/ScoreController.h"
#include "screens/main/ViewsByName.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"

namespace {
GamePlusLevelFinish::Calls DefaultCalls() {
  GamePlusLevelFinish::Calls c;
  c.openMapPage = [] { ViewsByName::OpenPage("GamePlusPage"); };
  c.closeGame = [] { LevelManager::CloseGame(); };
  c.addScore = [](int score) { ScoreController::AddScore(score, nullptr); };
  return c;
}
}  // namespace

void RegisterGamePlusLevelFinish() {
  engine::ComponentRegistry::Register<GamePlusLevelFinish>(
      "GamePlusLevelFinish", [](engine::FieldTable<GamePlusLevelFinish>& t) {
        // A pointer to an inherited field has the type of a Popup member; the cast turns it into a
        // member of this class, to which the table belongs.
        t.Field("_container", static_cast<engine::Handle<engine::Transform> GamePlusLevelFinish::*>(
                                  &Tarnwick::UI::Popup::_container))
            .Field("_nextButton", &GamePlusLevelFinish::_nextButton)
            .Field("_levelText", &GamePlusLevelFinish::_levelText)
            .Field("_infoText", &GamePlusLevelFinish::_infoText)
            .Field("_headSprite", &GamePlusLevelFinish::_headSprite)
            .Field("_firework", &GamePlusLevelFinish::_firework);
      });
}

GamePlusLevelFinish::Calls& GamePlusLevelFinish::Out() {
  // Built on first use and handed out by reference, so a swapped entry stays until the reset.
  static Calls calls = DefaultCalls();
  return calls;
}

void GamePlusLevelFinish::ResetCallsForTests() {
  Out() = DefaultCalls();
}

void GamePlusLevelFinish::OnCreate() {
  engine::Handle<GamePlusLevelFinish> self(this);
  if (Tarnwick::UI::Button* next = _nextButton.Get())
    next->Click.Add([self] {
      if (GamePlusLevelFinish* p = self.Get()) p->BackPressed();
    });
  if (engine::GameObject* fw = _firework.Get()) fw->SetActive(false);
}

void GamePlusLevelFinish::OnOpenStart(const Tarnwick::UI::ViewParamPtr&) {
  if (Tarnwick::UI::Button* next = _nextButton.Get()) next->SetEnabled(true);
  if (_resultApplied) return;
  _levelIndex = TemporarySaver::Instance().LevelIndex;
  // Halves go to the even number: 99.5 becomes 100 and wins, while 99.4 becomes 99 and fails.
  const int p = RoundHalfEven(ProgressBar::Progress);
  _isLevelComplete = p >= 100;
  _progress = static_cast<float>(p);

  if (Tarnwick::UI::Text* t = _levelText.Get())
    t->SetValue(_isLevelComplete ? Texts::Messages::LevelCompletePlus(_levelIndex)
                                 : Texts::Messages::LevelFailedPlus(_levelIndex));
  if (Tarnwick::UI::Text* t = _infoText.Get())
    t->SetValue(_isLevelComplete ? Texts::Messages::BeHarder() : Texts::Messages::LostProgress());
  if (engine::SimpleSprite* head = _headSprite.Get())
    head->SetSprite(_isLevelComplete ? kWonHead : kFailedHead);
  ApplyResult();
}

void GamePlusLevelFinish::ApplyResult() {
  _resultApplied = true;
  if (_isLevelComplete) {
    PayCompletionBonus();
    // Winning planet 3 moves the run to 4; winning 10 gives 11, which is clamped so the run stays
    // on 10.
    GamePlusController::SetCurrentLevel(std::clamp(_levelIndex + 1, 1, kLastPlanet));
    GamePlusController::SetHighestCompletedLevel(_levelIndex);
    return;
  }
  // With the death block on, a failed run keeps its planet.
  if (!GamePlusController::IsDeathBlocked) GamePlusController::Restart();
}

void GamePlusLevelFinish::PayCompletionBonus() {
  // IsFinished makes the bonus one-off: winning planet 10 again returns here.
  if (_levelIndex != kLastPlanet || GamePlusController::IsFinished) return;
  AnalyticsEvents::GamePlusFinished();
  GamePlusController::IsFinished = true;
  Out().addScore(ScoreConfig::Instance().HardmodeCompletionScore);
}

void GamePlusLevelFinish::OnOpenComplete() {
  // Set on a failure too, which switches off anything left lit.
  if (engine::GameObject* fw = _firework.Get()) fw->SetActive(_isLevelComplete);
}

void GamePlusLevelFinish::OnCloseComplete() {
  // Lowered before the page calls, or the next run's result would be skipped at opening.
  _resultApplied = false;
  Out().openMapPage();
  Out().closeGame();
  if (engine::GameObject* fw = _firework.Get()) fw->SetActive(false);
}
