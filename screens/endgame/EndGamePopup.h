#pragma once
// The popup that closes every normal-mode run: the result, what the run earned (stars,
// score, progress, quests), the star or record animation, then double coins by video,
// share, replay or exit. Both ways out bank the run's coins first. Loaded once and kept,
// so the interstitial clock, the first-win flag and the last score carry over runs.
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SimpleSprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "meta/rewards/QuestType.h"
#include "meta/shop/PushWindowsManager.h"
#include "screens/views/Popup.h"
#include "text/component/Text.h"
#include "ui/core/AnimatedButton.h"
#include "ui/core/Button.h"
#include "ui/views/Blocker.h"
#include "ui/views/ViewParam.h"

class EndGamePopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "EndGamePopup"; }

  static constexpr float kInterstitialGapSeconds = 90;
  static constexpr float kStarStep = 0.2f;
  static constexpr float kBankingTime = 0.4f;
  static constexpr float kSlideTime = 0.2f;
  static constexpr float kFailedStatsY = 0.75f;
  static constexpr float kGapClosedX = 1.8f;

  // The outward calls, each bound to the game's own by default. Tests swap single
  // entries to watch the order of the steps and to answer videos and shares.
  struct Calls {
    std::function<Tarnwick::DateTime()> now;
    std::function<void()> showInterstitial;
    std::function<void(PushWindowsManager::PopupType)> queueOffer;
    std::function<bool()> starterPackAvailable;
    std::function<void(QuestType, int)> increaseQuest;
    std::function<void()> rateUsLevelFinished;
    std::function<void()> milestone;
    std::function<void(int)> unlockCharacter;
    std::function<void(std::function<void(bool)>, std::function<void()>)> showVideo;
    std::function<bool()> canRewardShare;
    std::function<bool(const std::shared_ptr<engine::gfx::Texture>&, std::function<void()>)> share;
    std::function<void()> replay;
    std::function<void()> closeGame;
    std::function<void(int, bool)> openMainPage;
    std::function<void(Tarnwick::UI::ViewParamPtr)> openChest;
  };
  static Calls& Out();
  static void ResetCallsForTests();

  // Where the share reward's coins fly to; the game page sets its coin counter's icon
  // here and lifts the counter above popups while set (see SetCoinsLayer).
  static engine::Handle<engine::Transform> CoinsTarget;
  static std::function<void(int layer)> SetCoinsLayer;

  engine::Handle<Tarnwick::UI::Text> _percentText, _newRecordText, _finishedText, _scoreText;
  engine::Handle<Tarnwick::UI::Text> _attemptText, _coinsText, _sharingRewardText;
  engine::Handle<AnimatedButton> _doubleCoinsButton;
  engine::Handle<Tarnwick::UI::Button> _replayButton, _sharingButton, _exitButton;
  engine::Handle<engine::SimpleSprite> _menuButtonIcon;
  engine::Handle<engine::SimpleSprite> _star1, _star2, _star3;
  engine::Handle<engine::GameObject> _firework;
  engine::Handle<engine::Transform> _statsTextContainer;

  int _levelNumber = 1;
  float _progress = 0;
  bool _isLevelComplete = false;
  bool _canShowRewardChest = false;
  bool _isNewRecord = false;
  bool _isFirstWin = true;
  int _score = 0;
  Tarnwick::DateTime _adShowedTime = Tarnwick::DateTime::MinValue();
  engine::Vector3 _originalReplayButtonPosition{}, _originalExitButtonPosition{};

  // True from the first way out until the next opening: a second exit or replay (the
  // back key is not stopped by the banking blocker) would bank and count twice.
  bool IsLeaving() const { return _leaving; }
  bool ButtonsEnabled() const;

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  void SetButtonsEnabled(bool on);
  void SetShareCaption();
  void PlayStarsAnimation(std::function<void()> done);
  void PlayRecordAnimation(std::function<void()> done);
  void StartExitTutorial();
  void OnDoubleCoins();
  void OnReplay();
  void OnShare();
  void OnExit();
  void BankCoins(std::function<void()> then);
  void CloseGamePage();
  void CloseSelf();

  bool _leaving = false;
  bool _exitTutorial = false;
  bool _coinsDoubled = false;
  engine::Sequence _animation;
  engine::Tween _recordFade;
  engine::Sequence _banking;
  engine::Handle<Tarnwick::UI::Blocker> _blocker;
};
