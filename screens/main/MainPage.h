#pragma once
// The hub of the game: the level map with its ten nodes and the hard-mode entry, the play
// button, the coin and star header with the attention badges, and the buttons to the
// daily bonus, daily quests, upgrades, settings, leaderboard and hard mode. Every exit
// from a level comes back here; after a won level it scrolls to the next node and plays
// its unlock, and once, at the end of the tutorial, it leads the player to the hard mode.
#include <functional>
#include <utility>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "gameplay/hints/SlideData.h"
#include "gameplay/map/Levels.h"
#include "screens/main/Indicators.h"
#include "screens/main/LevelSelect.h"
#include "screens/main/PlayButton.h"
#include "screens/views/Page.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/views/Blocker.h"
#include "ui/views/ViewInterfaces.h"

class CustomizationGUI;

class MainPage final : public Tarnwick::UI::Page, public Tarnwick::UI::IMainPage {
 public:
  const char* TypeName() const override { return "MainPage"; }

  static constexpr int kStarsForHardMode = 30;
  static constexpr float kNextLevelScrollTime = 0.6f;
  static constexpr float kSelectionScrollTime = 0.1f;
  static constexpr float kCinemaButtonOffsetX = -0.115f;

  engine::Handle<LevelSelectScroll> _scroll;
  engine::Handle<LevelSelectContainer> _levelSelectContainer;
  engine::Handle<Tarnwick::UI::Button> _settingsButton;
  engine::Handle<Levels> _levels;
  engine::Handle<CoinsIndicator> _coinsIndicator;
  engine::Handle<Tarnwick::UI::Button> _dailyBonusButton;
  engine::Handle<Tarnwick::UI::Text> _dailyBonusButtonText;
  engine::Handle<Tarnwick::UI::Button> _dailyQuestButton;
  engine::Handle<PlayButton> _playButton;
  engine::Handle<Tarnwick::UI::Button> _upgradeButton;
  // The node that hosts the character area (made under it the first time it is needed).
  engine::Handle<engine::GameObject> _customizationGui;
  engine::Handle<IndicatorController> _indicatorsController;
  engine::Handle<Tarnwick::UI::Button> _cinemaButton, _chestButton, _hardModeButton, _leaderboardButton;
  engine::Handle<Tarnwick::UI::Text> _starsCount;

  int _levelIndex = -1;
  bool _unlockLevel = false;
  std::vector<engine::Transform*> _levelsTransform;
  bool _needShowCharacter = false, _needShowCutscene = false, _needShowHardModeTutorial = false,
       _opened = false;
  std::vector<SlideData> GamePlusComicsData;

  static engine::Handle<MainPage> _instance;
  static engine::Handle<engine::Transform> CoinsTransform;

  static void SetPlayButtonText(bool animated);
  // The relative scroll position that centres node index (0-based in _levelsTransform).
  float GetScrollPosition(int index) const;
  void UpdateText();
  void PlayNextLevelAnimation(bool isVideoLock);
  bool NextLevelAnimationPlaying() const { return _nextLevel.IsActive(); }
  // The map takes no touches while the page holds a blocker over it.
  bool IsBlocked() const { return _blocker.Get() != nullptr; }
  void OnCharacterUnlocked(CharacterType type, bool isAvailable);
  void PlayBackToLevel();

  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void OnOpenComplete() override;
  void OnCloseStart() override;
  void BackPressed() override;

 private:
  void OnHardModeClick();
  void OnDailyBonusClick();
  void OnLeaderboardClick();
  void StartUpgradeTutorial();
  void ShowLeaderboardTutorial();
  void StartButtonTutorial(Tarnwick::UI::Button* button, std::string message, engine::Vector3 handOffset);
  void ShowBlackHole();
  void OnCutsceneComplete();
  void ShowCharacterUnlock();
  void SelectCharacterInGui();
  // The character area under the customization node, hosted there with the page's own play
  // and upgrade buttons on first use; null before the characters are loaded (tools, tests).
  CustomizationGUI* Customization();
  engine::Tween ScrollTo(float position, float duration);
  void SetDailyBonusVisibility();

  std::vector<std::pair<engine::Event<>*, engine::Subscription>> _subs;
  engine::Subscription _languageSub, _availabilitySub, _popupCloseSub;
  engine::Sequence _nextLevel, _cutscene;
  engine::Tween _selectionScroll;
  engine::Handle<Tarnwick::UI::Blocker> _blocker;
};
