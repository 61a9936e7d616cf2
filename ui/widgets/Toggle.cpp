/*
 * A press records where the knob stands, Update moves it with the touch, and Unpress settles the
 * result. A tap flips the value; after a drag, the side of the centre the knob was left on
 * decides. SetValue moves the knob to its end and raises Changed, while MoveTo alone only returns
 * the knob to its end.
 */
#include "ui/widgets/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Template.h"

namespace Tarnwick::UI {

void RegisterToggle() {
  engine::ComponentRegistry::Register<Toggle>(
      "Toggle", [](engine::FieldTable<Toggle>& t) { t.Field("Indicator", &Toggle::Indicator); });
  engine::ComponentRegistry::Register<ToggleIndicator>(
      "ToggleIndicator", [](engine::FieldTable<ToggleIndicator>& t) {
        t.Field("_onStateSpriteName", &ToggleIndicator::_onStateSpriteName)
            .Field("_offStateSpriteName", &ToggleIndicator::_offStateSpriteName)
            .Field("SizeX", &ToggleIndicator::SizeX);
      });
}

// --- the knob --------------------------------------------------------------------

engine::SpriteBase* ToggleIndicator::Sprite() {
  if (!_sprite) _sprite = GetComponent<engine::SpriteBase>();
  return _sprite.Get();
}

void ToggleIndicator::SetActiveState(bool value) {
  _activeState = value;
  const std::string& name = value ? _onStateSpriteName : _offStateSpriteName;
  if (engine::SpriteBase* sprite = Sprite(); sprite && !name.empty()) sprite->SetSprite(name);
}

// The sprite follows the sign of x, which relies on the toggle's borders lying on either side of
// 0.
void ToggleIndicator::MoveTo(float x) {
  engine::Vector3 p = LocalPosition();
  SetLocalPosition({x, p.y, p.z});
  SetActiveState(x >= 0);
}

// Only the place changes during a drag; the sprite is left until the release calls MoveTo.
void ToggleIndicator::SetPosition(Toggle* toogle, float delta) {
  engine::Vector3 p = LocalPosition();
  SetLocalPosition({engine::Mathf::Clamp(delta, toogle->LeftBorder(), toogle->RightBorder()), p.y, p.z});
}

// --- the switch ------------------------------------------------------------------

float Toggle::Width() {
  engine::BoxCollider* box = Collider();
  return box ? box->size.x * transform()->lossyScale().x : 0;
}

float Toggle::LeftBorder() {
  return (Indicator ? Indicator->SizeX : 0) / 2 - Width() / 2;
}
float Toggle::RightBorder() {
  return Width() / 2 - (Indicator ? Indicator->SizeX : 0) / 2;
}

void Toggle::SetValue(bool value) {
  _value = value;
  if (ToggleIndicator* knob = Indicator.Get()) knob->MoveTo(value ? RightBorder() : LeftBorder());
  Changed.Raise(value);
}

void Toggle::OnDown(const InputTouch& touch) {
  (void)touch;
  if (ToggleIndicator* knob = Indicator.Get()) _indicatorPositionOnTouch = knob->LocalPosition2D();
}

void Toggle::Update() {
  Control::Update();
  if (!IsPressed) return;
  if (ToggleIndicator* knob = Indicator.Get())
    knob->SetPosition(this, _indicatorPositionOnTouch.x + TouchPosition().x - TouchDownPosition().x);
}

void Toggle::Unpress(const InputTouch& touch) {
  ToggleIndicator* knob = Indicator.Get();
  if (!IsTouchDragged()) {
    SetValue(!_value);
  } else if (knob && knob->LocalPosition().x >= 0) {
    // A drag that ends on the side of the current value only snaps the knob back, without raising
    // Changed.
    if (_value)
      knob->MoveTo(RightBorder());
    else
      SetValue(true);
  } else {
    if (_value)
      SetValue(false);
    else if (knob)
      knob->MoveTo(LeftBorder());
  }
  Control::Unpress(touch);
}

}  // namespace Tarnwick::UI
