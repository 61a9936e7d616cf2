#pragma once
// One node of the level map: the level's number, its lock (a lock, or a video icon when
// only the video lock remains), the stars once completed, the highlight when selected,
// and on the selected node a small figure of the chosen character.
#include <string>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteBase.h"
#include "engine/tween/Sequence.h"
#include "ui/core/Button.h"

class Level : public engine::Behaviour {
 public:
  static engine::Event<int> Selected;
  static constexpr const char* LockKey = "Lock";
  static constexpr const char* VideoKey = "movie_icon";

  engine::Handle<engine::GameObject> _levelIndexText;
  int _levelIndex = 1;
  engine::Handle<engine::GameObject> _goldenStarsViewController;
  engine::Handle<engine::SpriteBase> _lockSprite;
  engine::Handle<engine::Transform> _selectContainer;
  engine::Handle<engine::GameObject> _shine;

  int Index() const { return _levelIndex; }
  void Init();
  void SetAvailableLevel();
  void SetUnavailableLevel();
  engine::Sequence UnlockAnimatedVideo(bool isVideoLocked);
  void SetSelectLevel(bool isSelect);
  void ChangeSelectCharacter(CharacterType type);
  void SetSelectCharacterPosition();
  static void OnCharacterAvailabilityChanged(CharacterType characterType, bool isAvailable);
  void AdUnlock();
  void StartLevel();

  // The shared figure (tests and the main page's teardown).
  static engine::GameObject* SelectCharacter() { return _selectCharacter.Get(); }

  void Awake() override;
  void OnDestroy() override;
  const char* TypeName() const override { return "Level"; }

 private:
  bool IsShining() const;
  void ShowStars(int count);
  void HideStars();
  static void SetLayerRecursively(engine::GameObject* object, int layer);

  engine::Handle<Tarnwick::UI::Button> _button;
  engine::Subscription _selectedSubscription, _currentSubscription, _clickSubscription;
  static engine::Handle<engine::GameObject> _selectCharacter;
  static CharacterType _selectCharacterType;
};
