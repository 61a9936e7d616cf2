/*
 * Controls a UI camera's registration and computes the layers it can hit. OnEnable checks the host
 * camera, then either registers with CameraManager or disables the component, and _registered
 * keeps OnDisable in step with that outcome.
 */
#include "ui/core/UICamera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI {

void RegisterUICamera() {
  engine::ComponentRegistry::Register<UICamera>("UICamera", [](engine::FieldTable<UICamera>& t) {
    engine::EnumRegistry::Register<RaycastType>(
        {{"Physics3D", RaycastType::Physics3D}, {"Physics2D", RaycastType::Physics2D}});
    t.Field("raycastLayerMask", &UICamera::raycastLayerMask).Field("raycastType", &UICamera::raycastType);
  });
}

engine::Camera* UICamera::HostCamera() {
  if (!_hostCamera) _hostCamera = GetComponent<engine::Camera>();
  return _hostCamera.Get();
}

engine::SpriteCamera* UICamera::Camera() {
  if (!_camera) _camera = GetComponent<engine::SpriteCamera>();
  return _camera.Get();
}

int UICamera::FilteredMask() {
  engine::Camera* cam = HostCamera();
  // A raycast mask of -1 has every bit set, so the culling mask alone decides; without a camera
  // the result is 0 and no layer can be hit.
  return raycastLayerMask & (cam ? cam->cullingMask : 0);
}

void UICamera::OnEnable() {
  engine::Camera* cam = HostCamera();
  if (!cam) {
    engine::Log::Error("[UICamera] UICamera should only be attached to a camera.");
    SetEnabled(false);
    return;
  }
  // Physics2D is the field's default, so a perspective camera has to be given Physics3D to stay
  // enabled.
  if (!cam->orthographic && raycastType == RaycastType::Physics2D) {
    engine::Log::Error("[UICamera] Physics2D raycast only works with orthographic cameras.");
    SetEnabled(false);
    return;
  }
  _registered = true;
  CameraManager::RegisterCamera(this);
}

void UICamera::OnDisable() {
  // A camera that failed its checks was never registered.
  if (!_registered) return;
  _registered = false;
  CameraManager::UnRegisterCamera(this);
}

}  // namespace Tarnwick::UI
