#pragma once
// The character choice between two attempts at a level: after a replay it slides in over
// the level with the available characters, makes the one under the carousel's centre the
// current character at once, and its closing starts the run. Play may first offer to
// refill the character's lives by a video; the back action offers to leave the level.
#include <vector>

#include "core/CharacterType.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "screens/customization/CharacterList.h"
#include "screens/views/Popup.h"
#include "ui/core/Button.h"

class ChangeCharactersPopup final : public Tarnwick::UI::Popup {
 public:
  const char* TypeName() const override { return "ChangeCharactersPopup"; }

  // Where the content waits off screen, and how far ahead of the runner the camera looks.
  static constexpr float kOffscreenX = 20;
  static constexpr float kCameraLead = 2;
  static constexpr float kSlideTime = 0.5f;

  engine::Handle<CharacterList> _listView;
  engine::Handle<Tarnwick::UI::Button> _playButton;

  // After a replay: the popup over the level, or, while it is not loaded, the game page's
  // start button back so the player can start by a tap.
  static void ShowOverLevel();

  int CurrentIndex() const { return _listView ? _listView->SelectedId : 0; }
  int GetIndexByType(CharacterType type) const;
  void AddToList(CharacterType type);
  void RemoveFromList(CharacterType type);
  void SelectCharacterInGui();
  void CheckLivesAndStart();
  void OnRestoreLives(bool success);
  // Back to the main page; the view's OpenMenu(type) stays reachable beside it.
  using Tarnwick::UI::Popup::OpenMenu;
  void OpenMenu();
  void CharacterUnlocked(CharacterType type, bool isAvailable);

  void Start() override;
  void OnDestroy() override;

 protected:
  void OnCreate() override;
  void OnOpenStart(const Tarnwick::UI::ViewParamPtr& param) override;
  void PlayAnimationOpen(Tarnwick::UI::View* previousView) override;
  void PlayAnimationClose(Tarnwick::UI::View* nextView) override;
  void BackPressed() override;

 private:
  engine::Sequence _slide;
  std::vector<std::pair<CharacterManager*, engine::Subscription>> _availability;
  engine::Subscription _selected;
  bool _sized = false;
};
