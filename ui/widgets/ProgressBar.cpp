/*
 * The sprite's clip rectangle is the only store of the bar's value: Value reads its extent along
 * the chosen axis, and SetValue rewrites that extent and leaves the rest alone.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/Template.h"

namespace Tarnwick::UI {

void RegisterProgressBar() {
  engine::ComponentRegistry::Register<ProgressBar>("ProgressBar", [](engine::FieldTable<ProgressBar>& t) {
    t.Field("ProgressSprite", &ProgressBar::ProgressSprite).Field("_axes", &ProgressBar::_axes);
  });
}

engine::Rect ProgressBar::Rect() {
  engine::ClippedSprite* sprite = ProgressSprite.Get();
  return sprite ? sprite->clipRect() : engine::Rect{0, 0, 0, 0};
}

void ProgressBar::SetRect(engine::Rect rect) {
  if (engine::ClippedSprite* sprite = ProgressSprite.Get()) sprite->SetClipRect(rect);
}

float ProgressBar::Value() {
  engine::Rect r = Rect();
  return _axes == ::Axes::Horizontal ? r.width : r.height;
}

void ProgressBar::SetValue(float value) {
  // On a horizontal bar 1.4 becomes a clip width of 1, and Changed carries that clamped 1.
  float c = engine::Mathf::Clamp01(value);
  engine::Rect r = Rect();
  if (_axes == ::Axes::Horizontal)
    r.width = c;
  else
    r.height = c;
  SetRect(r);
  Changed.Raise(c);
}

}  // namespace Tarnwick::UI
