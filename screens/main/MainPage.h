#pragma once
// The hub of the game: the level map with its ten nodes and the hard-mode entry, the play
// button, the coin and star header with the attention badges, and the buttons to the
// daily bonus, daily quests, upgrades, settings, leaderboard and hard mode. Every exit
// from a level comes back here; after a won level it scrolls to the next node and plays
// its unlock.
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "gameplay/map/Levels.h"
#include "screens/main/PlayButton.h"
#include "screens/views/Page.h"
#include "text/component/Text.h"
#include "ui/core/Button.h"
#include "ui/views/ViewInterfaces.h"

class MainPage final : public Tarnwick::UI::Page, public Tarnwick::UI::IMainPage {
 public:
  const char* TypeName() const override { return "MainPage"; }

  static constexpr int kStarsForHardMode = 30;

  engine::Handle<Tarnwick::UI::Button> _settingsButton;
  engine::Handle<Levels> _levels;
  engine::Handle<Tarnwick::UI::Button> _dailyBonusButton;
  engine::Handle<Tarnwick::UI::Text> _dailyBonusButtonText;
  engine::Handle<Tarnwick::UI::Button> _dailyQuestButton;
  engine::Handle<PlayButton> _playButton;
  engine::Handle<Tarnwick::UI::Button> _upgradeButton;
  engine::Handle<engine::GameObject> _customizationGui;
  engine::Handle<Tarnwick::UI::Button> _cinemaButton, _chestButton, _hardModeButton, _leaderboardButton;
  engine::Handle<Tarnwick::UI::Text> _starsCount;

  int _levelIndex = -1;
  bool _unlockLevel = false;
  std::vector<engine::Transform*> _levelsTransform;
  bool _needShowCharacter = false, _needShowCutscene = false, _needShowHardModeTutorial = false,
       _opened = false;

  static engine::Handle<MainPage> _instance;
  static engine::Handle<engine::Transform> CoinsTransform;

  static void SetPlayButtonText(bool animated);
  void UpdateText();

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

  std::vector<std::pair<engine::Event<>*, engine::Subscription>> _subs;
  engine::Subscription _languageSub;
};
