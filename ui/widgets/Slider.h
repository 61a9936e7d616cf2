#pragma once
// A horizontal slider with an optional number of snap intervals, a tiled sprite that grows
// with the value and a caret moved to the value's place.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/TiledSprite.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

class Slider : public Core::Control {
 public:
  // Snap intervals; 0 is continuous.
  int _anchorsCount = 0;
  engine::Event<float> Changed{"Slider.Changed"};
  engine::Handle<engine::TiledSprite> ProgressSprite;
  engine::Handle<engine::Transform> Caret;
  engine::Vector2 _nativeDimentions;

  float Value() const { return _value; }
  // Snaps, clamps, updates sprite and caret and raises Changed before storing; nothing
  // happens within 0.001 of the current value.
  void SetValue(float value);
  void Awake() override;
  void Update() override;

  const char* TypeName() const override { return "Slider"; }

 private:
  float Step() const { return 1.0f / static_cast<float>(_anchorsCount); }
  float GetNearestAnchor(float value) const;
  float Width();
  float _value = 0;
};

}  // namespace Tarnwick::UI
