#pragma once
// The hard mode's map: the ten planets in a scrolling column, the run's character on the
// current planet, the character choice before a run of planets starts, play, settings,
// the leaderboard and the way back to the normal levels. A planet change is played out
// with a portal when the player next sees the page, with touch input off meanwhile.
#include <vector>

#include "core/CharacterType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "gameplay/hints/SlideData.h"
#include "screens/customization/CharacterList.h"
#include "screens/hardmode/GamePlusLevel.h"
#include "screens/hardmode/HardModeMapScroll.h"
#include "screens/views/Page.h"
#include "ui/core/Button.h"

class GamePlusPage final : public Tarnwick::UI::Page {
 public:
  const char* TypeName() const override { return "GamePlusPage"; }
  static constexpr const char* kInitPositionKey = "InitPosition";
  static constexpr float kFirstScrollTime = 0.1f;
  static constexpr float kSecondScrollTime = 0.3f;
  static inline const engine::Vector3 kHandOffset{0.5f, -1.5f, -5};

  std::vector<SlideData> ChainPopupData;

  engine::Handle<Tarnwick::UI::Button> _backButton, _playButton, _selectCharacterButton, _settingsButton,
      _leaderboard;
  engine::Handle<HardModeMapScroll> _scroll;
  engine::Handle<engine::Transform> _characterAnchor;
  std::vector<engine::Handle<GamePlusLevel>> _levels;
  engine::Handle<CharacterList> _characterListView;

  bool _needPlayAnimation = false;
  std::vector<CharacterType> ListByType;
  CharacterType Current() const;

  // The relative scroll position that centres planet i (1 to 10).
  float GetScrollPosition(int planet);
  GamePlusLevel* Planet(int planet) const;
  bool IsAnimating() const { return _animation.IsActive(); }
  CharacterView* ShownCharacter() const { return _characterView.Get(); }

  void OnPlay();
  void OnSelectCharacter();
  void OnLevelChanged();

  void Start() override;
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& viewParam) override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  void BackPressed() override;

 private:
  void RebuildCarousel();
  void SpawnCharacter();
  void ReleaseCharacter();
  void ShowChoiceView();
  void ShowPlayingView();
  void PlayLevelChangeAnimation();
  void RunTutorialOrVictory();
  void StartTutorial();
  void OnTutorialSelect();
  void ShowVictory();

  engine::Handle<CharacterView> _characterView;
  CharacterType _characterViewType = CharacterType::MusicBoy;
  engine::Sequence _animation;
  engine::Subscription _levelSub, _tutorialSelectSub;
  bool _tutorialSelectBound = false;
  bool _sized = false;
};
