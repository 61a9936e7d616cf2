/*
 * While the slider is pressed, Update turns the touch's distance from the centre into a fraction
 * of the width, and SetValue snaps it, resizes the sprite, moves the caret and reports the change.
 */
#include "ui/widgets/Slider.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Template.h"

namespace Tarnwick::UI {

void RegisterSlider() {
  engine::ComponentRegistry::Register<Slider>("Slider", [](engine::FieldTable<Slider>& t) {
    t.Field("_anchorsCount", &Slider::_anchorsCount)
        .Field("ProgressSprite", &Slider::ProgressSprite)
        .Field("Caret", &Slider::Caret);
  });
}

void Slider::Awake() {
  // The full size is captured once, as SetValue scales from it and overwrites the sprite's
  // dimensions.
  if (engine::TiledSprite* sprite = ProgressSprite.Get()) _nativeDimentions = sprite->dimensions();
}

// With 4 intervals the step is 0.25: 0.4 leaves 0.15, over half a step, and goes up to 0.5, while
// an exact half such as 0.375 goes down to 0.25. It needs _anchorsCount above 0.
float Slider::GetNearestAnchor(float value) const {
  float step = Step();
  float remainder = std::fmod(value, step);
  float base = step * std::trunc(value / step);
  return remainder > step / 2 ? base + step : base;
}

float Slider::Width() {
  engine::BoxCollider* box = Collider();
  if (!box) return 0;
  return box->size.x * transform()->lossyScale().x;
}

void Slider::SetValue(float value) {
  float v = _anchorsCount > 0 ? GetNearestAnchor(value) : value;
  // The comparison uses the snapped value, so moving the touch within one snap interval raises
  // nothing.
  if (std::fabs(_value - v) < 0.001f) return;
  float c = engine::Mathf::Clamp01(v);
  float w = Width();
  engine::TiledSprite* sprite = ProgressSprite.Get();
  if (sprite && sprite->CurrentSprite())
    sprite->SetDimensions({c * _nativeDimentions.x, _nativeDimentions.y});
  else
    engine::Log::Info("Спрайт потерян");
  if (engine::Transform* caret = Caret.Get()) {
    engine::Vector3 p = caret->localPosition();
    caret->SetLocalPosition({c * w - w / 2, p.y, p.z});
  }
  Changed.Raise(c);
  _value = c;
}

void Slider::Update() {
  if (IsPressed) {
    float w = Width();
    // The touch is measured from the slider's own centre.
    float t = TouchPosition().x - Position().x;
    if (w > 0) SetValue((w / 2 + t) / w);
  }
  Control::Update();
}

}  // namespace Tarnwick::UI
