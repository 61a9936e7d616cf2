#pragma once
// The pause over a level: the run and its music stop while it is open; back (or its close
// button) resumes, replay restarts the level from the start, exit leaves for the main page
// without banking the run's coins, and the daily quests open over it.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class PausePopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "PausePopup"; }
  static constexpr float kTutorialPanelX = -2.5f;

  engine::Handle<Tarnwick::UI::Button> _dailyQuestsButton;
  engine::Handle<Tarnwick::UI::Button> _exitButton;
  engine::Handle<Tarnwick::UI::Button> _replayButton;
  engine::Handle<Tarnwick::UI::Text> _attemptText;
  engine::Handle<engine::Transform> _buttonsPanel;
  // The run resumes when the popup has closed.
  bool _needResumeGame = false;

  // From the first way out until the next opening: one resume, replay or exit per opening.
  bool IsLeaving() const { return _leaving; }

  void OnExit();
  void OnReplay();
  void OnDailyQuests();

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  // Closed as its own back would close it (and reported so), resuming or not.
  void CloseSelf();
  bool _leaving = false;
};
