#pragma once
// Scales an engine sprite renderer to cover (or, with _minAspect, fit) the screen of its
// UI camera, again after every change of the screen size.
#include "engine/Component.h"
#include "engine/render/SpriteCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/core/Axes.h"

namespace Tarnwick::UI {

class SpriteRendererResizer : public engine::Behaviour {
 public:
  ::Axes _axes = ::Axes::None;
  bool _keepAspect = false;
  bool _minAspect = false;
  engine::Vector2 _offset;  // added to the computed scale

  engine::SpriteCamera* Camera();
  void Resize();
  // True when the width ratio is the one to use.
  bool GetAspectVariant(float screenWidth, float screenHeight, float spriteWidth, float spriteHeight) const;

  void OnEnable() override;
  void Update() override;
  const char* TypeName() const override { return "SpriteRendererResizer"; }

 private:
  int _screenWidth = 0;
  int _screenHeight = 0;
  engine::Handle<engine::SpriteRenderer> _sprite;
  engine::Handle<engine::SpriteCamera> _camera;
};

}  // namespace Tarnwick::UI
