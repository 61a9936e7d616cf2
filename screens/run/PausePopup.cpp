/*
 * Pauses the run on opening and sends the player's choice to LevelManager or another view. Back is
 * the one way out that asks for a resume, through _needResumeGame, and the run goes on in
 * OnCloseComplete, once the popup has closed. Replay and exit leave that flag false. _leaving
 * blocks a second choice in the same opening.
 */
#include "screens/run/PausePopup.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "gameplay/run/LevelManager.h"
#include "gameplay/run/TemporarySaver.h"
#include "gameplay/run/Tutorial.h"
#include "screens/main/ViewsByName.h"
#include "services/analytics/AnalyticsEvents.h"
#include "text/catalogue/Texts.h"

namespace {
// How the run's popups sign a view they ask for that is not in the game.
constexpr const char* kWho = "RunPopups";
}  // namespace

using Tarnwick::UI::ViewParamPtr;

void RegisterPausePopup() {
  engine::ComponentRegistry::Register<PausePopup>("PausePopup", [](engine::FieldTable<PausePopup>& t) {
    t.Field("_container",
            static_cast<engine::Handle<engine::Transform> PausePopup::*>(&Tarnwick::UI::Popup::_container))
        .Field("CloseButton", static_cast<engine::Handle<Tarnwick::UI::Button> PausePopup::*>(
                                  &Tarnwick::UI::BasePopup::CloseButton))
        .Field("_dailyQuestsButton", &PausePopup::_dailyQuestsButton)
        .Field("_exitButton", &PausePopup::_exitButton)
        .Field("_replayButton", &PausePopup::_replayButton)
        .Field("_attemptText", &PausePopup::_attemptText)
        .Field("_buttonsPanel", &PausePopup::_buttonsPanel);
  });
}

void PausePopup::OnCreate() {
  engine::Handle<PausePopup> self(this);
  // A button missing from the layout is skipped, and a tap that outlives the popup finds an empty
  // handle.
  auto bind = [&](Tarnwick::UI::Button* button, void (PausePopup::*action)()) {
    if (button)
      button->Click.Add([self, action] {
        if (PausePopup* p = self.Get()) (p->*action)();
      });
  };
  bind(_exitButton.Get(), &PausePopup::OnExit);
  bind(_dailyQuestsButton.Get(), &PausePopup::OnDailyQuests);
  bind(_replayButton.Get(), &PausePopup::OnReplay);
}

void PausePopup::OnOpenStart(const ViewParamPtr&) {
  // Also when it comes back from the daily quests: the run is still paused.
  _needResumeGame = false;
  _leaving = false;
  LevelManager::SetPause(true);
  if (Tarnwick::UI::Text* attempts = _attemptText.Get())
    attempts->SetValue(Texts::Attempt(LevelManager::Attempts()));
  const bool tutorialOver = Tutorial::IsOver();
  // Until the tutorial is over, exit and daily quests are hidden, while replay is left as it is.
  if (Tarnwick::UI::Button* b = _exitButton.Get()) b->gameObject()->SetActive(tutorialOver);
  if (Tarnwick::UI::Button* b = _dailyQuestsButton.Get()) b->gameObject()->SetActive(tutorialOver);
  if (engine::Transform* panel = _buttonsPanel.Get()) {
    engine::Vector3 at = panel->localPosition();
    // With two buttons hidden the panel moves to x = -2.5, and back to 0 after the tutorial. Its y
    // and z are read first and kept.
    at.x = tutorialOver ? 0 : kTutorialPanelX;
    panel->SetLocalPosition(at);
  }
  AnalyticsEvents::LevelPaused(TemporarySaver::Instance().LevelIndex);
}

void PausePopup::BackPressed() {
  if (_leaving) return;
  // Both flags are set before the base call, so a close that finished inside it would already find
  // the resume request.
  _needResumeGame = true;
  _leaving = true;
  Popup::BackPressed();
  // Refused (a locked back key, a message box over it): the pause stays as it was.
  if (State == ViewState::Open) {
    // Left set, _leaving would make the buttons and the back key dead for the rest of this
    // opening.
    _needResumeGame = false;
    _leaving = false;
  }
}

// _needResumeGame is false here, so closing does not unpause the level that was just left.
void PausePopup::OnExit() {
  if (_leaving || State != ViewState::Open) return;
  _leaving = true;
  ViewsByName::OpenPage("MainPage", nullptr, kWho);
  LevelManager::CloseGame();
  AnalyticsEvents::LevelManualExit(TemporarySaver::Instance().LevelIndex, LevelManager::Attempts());
  CloseSelf();
}

void PausePopup::OnReplay() {
  if (_leaving || State != ViewState::Open) return;
  _leaving = true;
  LevelManager::Replay();
  AnalyticsEvents::PlayerRestart(TemporarySaver::Instance().LevelIndex);
  CloseSelf();
}

void PausePopup::OnDailyQuests() {
  // _leaving is tested but not set, because the quests open over the pause and the player comes
  // back to it.
  if (_leaving || State != ViewState::Open) return;
  ViewsByName::OpenPopup("DailyQuestsPopup", nullptr, false, kWho);
}

void PausePopup::CloseSelf() {
  // The type serves both to close the popup and to name it in the back event.
  const Tarnwick::UI::Type type = Tarnwick::UI::Type::Of(*this);
  Tarnwick::UI::BasePopup::Close(type);
  AnalyticsEvents::BackPressed(type.Name());
}

void PausePopup::OnCloseComplete() {
  // Closes caused by replay or exit stop here and leave the pause state to LevelManager.
  if (!_needResumeGame) return;
  // Cleared before resuming, so one request resumes the run once.
  _needResumeGame = false;
  LevelManager::SetPause(false);
}
