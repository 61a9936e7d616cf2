#include "ui/views/Blocker.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "ui/core/BoxCollider2DScaler.h"
#include "ui/core/CameraManager.h"
#include "ui/core/Recycler.h"

namespace Tarnwick::UI {

void RegisterBlocker() {
  engine::ComponentRegistry::Register<Blocker>("Blocker");
}

void Blocker::Show(int layer) {
  gameObject()->SetLayer(layer);
  // A fresh copy of the pool's template starts inactive; a blocker that is not active
  // blocks nothing.
  gameObject()->SetActive(true);
  engine::Camera* camera = CameraManager::GetCamera(layer, false);
  if (!camera) return;
  SetPosition(camera->transform()->position() + engine::Vector3{0, 0, camera->nearClipPlane + 1});
  // Refit to the screen now: the layer, and so the camera, may differ from the last use.
  if (auto* scaler = GetComponent<BoxCollider2DScaler>()) scaler->UpdateSize();
}

void Blocker::Hide() {
  Recycler::Release(this);
}

}  // namespace Tarnwick::UI

namespace Tarnwick::UI {

engine::Handle<Blocker> ShowBlocker(int layer) {
  Blocker* blocker = Recycler::Get<Blocker>();
  if (blocker) blocker->Show(layer);
  return blocker;
}

void HideBlocker(const engine::Handle<Blocker>& blocker) {
  if (Blocker* b = blocker.Get()) b->Hide();
}

}  // namespace Tarnwick::UI
