#pragma once
// The main page's play button: its label names what a press does for the selected level,
// and a press decides: the locked-character message, the lives refill question and the
// start, the video unlock, or the coin unlock popup.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"

class HandAnimation;

class PlayButton final : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "PlayButton"; }

  engine::Handle<Tarnwick::UI::Button> _button;
  engine::Handle<Tarnwick::UI::Text> _buttonText;
  engine::Handle<HandAnimation> _hand;

  void InitPlayButtonText();
  void OnClickPlayButton();

  static void TryStartGame();
  static void CheckLivesAndStart();
  static void OnRestoreLives(bool success);
  static void OnUnlockVideoWatched(bool watched);
  static void OnLevelUnlockVideoUnavailable();
  static void ShowBuyLevelsUnlockDialog();
  static void ShowUnlockLevelForCoinsDialog();
  // The selected level's number, or 1 when the map has no selection.
  static int SelectedLevel();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReleaseHand();
  engine::Subscription _clickSub, _languageSub;
};
