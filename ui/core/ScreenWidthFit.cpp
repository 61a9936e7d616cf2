/*
 * Caps a node's x and y scale by the width its UI camera shows. Update watches the pixel size and
 * calls Fit, which starts from the scale Awake stored and not from the current one, so repeated
 * refits don't compound.
 */
#include "ui/core/ScreenWidthFit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI {

void RegisterScreenWidthFit() {
  engine::ComponentRegistry::Register<ScreenWidthFit>(
      "ScreenWidthFit", [](engine::FieldTable<ScreenWidthFit>& t) {
        t.Field("_width", &ScreenWidthFit::_width).Field("_margin", &ScreenWidthFit::_margin);
      });
}

engine::SpriteCamera* ScreenWidthFit::Camera() {
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), true);
  return _camera.Get();
}

void ScreenWidthFit::Awake() {
  _authoredScale = transform()->localScale();
}

void ScreenWidthFit::Update() {
  if (engine::Screen::width() == _screenWidth && engine::Screen::height() == _screenHeight) return;
  _screenWidth = engine::Screen::width();
  _screenHeight = engine::Screen::height();
  Fit();
}

void ScreenWidthFit::Fit() {
  engine::SpriteCamera* cam = Camera();
  // A width of zero or less turns the fitting off and keeps the division below defined.
  if (!cam || _width <= 0) return;
  const float screen = cam->ScreenExtents().width;
  float room = screen - 2 * _margin;
  if (room <= 0) room = screen;  // a screen narrower than the margins: fit edge to edge
  // On a 10-unit screen with margin 0.5, room is 9: a width of 12 gives 0.75, while a width of 6
  // gives 1.5, cut to 1.
  const float k = room > 0 ? std::min(1.0f, room / _width) : 1.0f;
  transform()->SetLocalScale({_authoredScale.x * k, _authoredScale.y * k, _authoredScale.z});
}

}  // namespace Tarnwick::UI
