#pragma once
// Marks an engine camera as a UI camera: it registers with CameraManager while enabled
// and hit-tests touches against the layers it both draws and may ray-cast.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/RaycastType.h"

namespace Tarnwick::UI {

class UICamera : public engine::Behaviour {
 public:
  int raycastLayerMask = -1;
  RaycastType raycastType = RaycastType::Physics2D;

  engine::Camera* HostCamera();
  // The sprite toolkit's 2D camera of the same object: screen extents and pixel size.
  engine::SpriteCamera* Camera();
  RaycastType GetRaycastType() const { return raycastType; }
  // Only layers the camera draws can be hit.
  int FilteredMask();
  void AssignRaycastLayerMask(int mask) { raycastLayerMask = mask; }

  void OnEnable() override;
  void OnDisable() override;
  const char* TypeName() const override { return "UICamera"; }

 private:
  engine::Handle<engine::Camera> _hostCamera;
  engine::Handle<engine::SpriteCamera> _camera;
  bool _registered = false;
};

}  // namespace Tarnwick::UI
