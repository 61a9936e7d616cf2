#pragma once
// Stretches the box collider of its object over the whole screen of its UI camera (for
// full-screen touch areas and blockers), again after every change of the screen size.
#include "engine/Component.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/Axes.h"

namespace Tarnwick::UI {

class BoxCollider2DScaler : public engine::Behaviour {
 public:
  ::Axes Axes = ::Axes::Both;

  engine::BoxCollider* Collider();
  engine::SpriteCamera* Camera();
  void UpdateSize();

  void Awake() override { UpdateSize(); }
  void OnEnable() override { UpdateSize(); }
  void Update() override;
  const char* TypeName() const override { return "BoxCollider2DScaler"; }

 private:
  engine::Handle<engine::BoxCollider> _collider;
  engine::Handle<engine::SpriteCamera> _camera;
  int _screenWidth = 0;
  int _screenHeight = 0;
};

}  // namespace Tarnwick::UI
