#include "gameplay/camera/CameraGizmos.h"

#include "engine/Template.h"

namespace {
engine::RegisterComponent<CameraGizmos> kComponent("CameraGizmos");
}  // namespace

void CameraGizmos::Awake() {
  _camera = GetComponent<engine::Camera>();
}
