#pragma once
// The knob of a toggle: its place along x, and the on or off sprite.
#include <string>

#include "engine/Object.h"
#include "engine/render/SpriteBase.h"
#include "ui/core/Element.h"

namespace Tarnwick::UI {

class Toggle;

class ToggleIndicator : public Element {
 public:
  std::string _onStateSpriteName;
  std::string _offStateSpriteName;
  float SizeX = 1;

  // Sets the local x and shows the sprite of the side it is on (x >= 0 is on).
  void MoveTo(float x);
  // Follows a drag: delta is the wanted local x, clamped to the toggle's borders.
  void SetPosition(Toggle* toogle, float delta);
  bool ActiveState() const { return _activeState; }

  const char* TypeName() const override { return "ToggleIndicator"; }

 private:
  void SetActiveState(bool value);
  engine::SpriteBase* Sprite();
  engine::Handle<engine::SpriteBase> _sprite;
  bool _activeState = false;
};

}  // namespace Tarnwick::UI
