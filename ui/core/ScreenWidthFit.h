#pragma once
// Shrinks its node so a piece of UI of a given width fits across the screen of its UI
// camera with a margin each side (a HUD bar on a narrow portrait screen); it never grows
// the node past the scale the template gave it. Refits after every change of the
// screen's pixel size, like the scalers.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteCamera.h"

namespace Tarnwick::UI {

class ScreenWidthFit : public engine::Behaviour {
 public:
  float _width = 0;   // world units at the template's scale
  float _margin = 0;  // world units kept free at each side

  engine::SpriteCamera* Camera();
  void Fit();

  void Awake() override;
  void Update() override;
  const char* TypeName() const override { return "ScreenWidthFit"; }

 private:
  engine::Handle<engine::SpriteCamera> _camera;
  engine::Vector3 _authoredScale;
  int _screenWidth = 0;
  int _screenHeight = 0;
};

}  // namespace Tarnwick::UI
