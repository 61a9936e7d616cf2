/*
 * Registers the component and caches the Camera found on its own object at Awake.
 */
#include "gameplay/camera/CameraGizmos.h"

#include "engine/Template.h"

void RegisterCameraGizmos() {
  engine::ComponentRegistry::Register<CameraGizmos>("CameraGizmos");
}

void CameraGizmos::Awake() {
  _camera = GetComponent<engine::Camera>();
}
