#pragma once
// The character carousel of the customization area, the choice popup and the hard-mode
// map: the snapping list with its two arrow buttons, the screen's Play button held still
// while the carousel moves by itself, and its fitting to the screen.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "screens/customization/CharacterListElement.h"
#include "screens/customization/SnapScrolling.h"
#include "ui/core/Button.h"
#include "ui/core/CameraAnchor.h"
#include "ui/core/Mask.h"

class CharacterList final : public Tarnwick::UI::Scroll::SnapScrolling {
 public:
  const char* TypeName() const override { return "CharacterList"; }

  engine::Vector2 _size{6, 3};
  engine::Handle<engine::Transform> _container;
  engine::Handle<Tarnwick::UI::Mask> _leftScrollMask, _rightScrollMask;
  engine::Handle<Tarnwick::UI::Button> _leftButton, _rightButton;
  engine::Handle<Tarnwick::UI::Button> _playButton;
  engine::Handle<Tarnwick::UI::CameraAnchor> _anchor;

  void InitSize();
  void InitButtons(int index);
  void Move(bool isLeft);
  void SetButtonsEnabled(bool isEnabled);
  bool ButtonsEnabled() const { return _buttonsEnabled; }
  CharacterListElement* GetElementByIndex(int index) const;
  void ScreenResolutionChanged();

  void Awake() override;
  void OnDestroy() override;

 protected:
  void SetCellVisible(Tarnwick::UI::ListElement* cell, bool visible) override;

 private:
  void CalculateSizeBoxCollider();
  engine::Subscription _resolution, _selected;
  bool _buttonsEnabled = true;
  bool _created = false;
};
