#pragma once
// Authoring aid on the level camera: the view box an editor would outline. Nothing is
// drawn in the running game.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CameraGizmos : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "CameraGizmos"; }
  engine::Handle<engine::Camera> _camera;
  void Awake() override;
};
