#pragma once
// A bar showing its value by clipping a sprite along one axis.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/ClippedSprite.h"
#include "ui/core/Axes.h"
#include "ui/core/Control.h"

namespace Tarnwick::UI {

class ProgressBar : public Core::Control {
 public:
  engine::Event<float> Changed{"ProgressBar.Changed"};
  engine::Handle<engine::ClippedSprite> ProgressSprite;
  ::Axes _axes = ::Axes::Horizontal;

  // The clip width (horizontal) or height.
  float Value();
  // Clamps, clips and raises Changed on every set.
  void SetValue(float value);

  const char* TypeName() const override { return "ProgressBar"; }

 private:
  engine::Rect Rect();
  void SetRect(engine::Rect rect);
};

}  // namespace Tarnwick::UI
