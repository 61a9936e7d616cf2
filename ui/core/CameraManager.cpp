/*
 * Keeps one static list of UI cameras, sorted by descending host depth, and answers lookups and
 * hit tests by walking it from the front. The first match wins, so the order of the list decides
 * which camera receives a touch. Layer lookups compare either the camera object's layer or its
 * culling mask, and the hit tests share one helper that supports a 3D and a 2D mode. The list
 * holds plain pointers and owns nothing, so a camera has to be unregistered before it is
 * destroyed.
 */
#include "ui/core/CameraManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "ui/core/Control.h"
#include "ui/core/UICamera.h"

namespace Tarnwick::UI {

RaycastType CameraManager::LastRaycastType = RaycastType::Physics3D;
engine::Event<engine::Camera*> CameraManager::CameraAdded("CameraManager.CameraAdded");
engine::Event<engine::Camera*> CameraManager::CameraRemoved("CameraManager.CameraRemoved");

namespace {

float Depth(UICamera* c) {
  engine::Camera* host = c->HostCamera();
  // A camera without a host sorts as depth 0, and HitObject later skips it.
  return host ? host->depth : 0;
}

// The UI's 2D test: the collider whose footprint holds the world point, nearest the camera
// (lowest z) when several do. UI colliders are boxes, so this is a ray straight along +z.
engine::GameObject* OverlapPoint(engine::Vector2 p, int mask) {
  // The start lies far in front of the UI so that colliders at negative z are reached too; one in
  // front of -1e7 would be missed.
  engine::Ray ray{{p.x, p.y, -1e7f}, {0, 0, 1}};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, std::numeric_limits<float>::infinity(), mask, hit)) return nullptr;
  return hit.collider->gameObject();
}

engine::GameObject* HitObject(UICamera* camera, engine::Vector2 screenPos, RaycastType type) {
  engine::Camera* host = camera->HostCamera();
  if (!host) return nullptr;
  // Without TouchableLayers, ~0 leaves the camera's mask as it is. With it, a layer must be in
  // both: 0b0110 & 0b0100 leaves only 0b0100.
  const int mask =
      camera->FilteredMask() & (CameraManager::TouchableLayers ? CameraManager::TouchableLayers() : ~0);
  switch (type) {
    case RaycastType::Physics3D: {
      engine::Ray ray = host->ScreenPointToRay({screenPos.x, screenPos.y, 0});
      engine::RaycastHit hit;
      // The ray is as long as the clip range, so colliders farther along it are not hit.
      if (!engine::Physics::Raycast(ray, host->farClipPlane - host->nearClipPlane, mask, hit)) return nullptr;
      return hit.collider->gameObject();
    }
    case RaycastType::Physics2D: {
      engine::Vector3 w = host->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
      return OverlapPoint({w.x, w.y}, mask);
    }
  }
  throw std::out_of_range("raycastType");
}

}  // namespace

std::function<int()> CameraManager::TouchableLayers;

std::vector<UICamera*>& CameraManager::AllCameras() {
  // Built on the first call, so the list is usable even from code that runs during static
  // initialization of another source file.
  static std::vector<UICamera*> cameras;
  return cameras;
}

void CameraManager::RegisterCamera(UICamera* camera) {
  auto& all = AllCameras();
  // Duplicates are not filtered: a camera registered twice is listed twice, and UnRegisterCamera
  // removes one entry. Sorting happens only here, so a later change of depth has no effect on the
  // order until the next registration.
  all.push_back(camera);
  // Stable, so cameras of equal depth keep their registration order.
  std::stable_sort(all.begin(), all.end(), [](UICamera* a, UICamera* b) { return Depth(a) > Depth(b); });
  CameraAdded.Raise(camera->HostCamera());
}

void CameraManager::UnRegisterCamera(UICamera* camera) {
  auto& all = AllCameras();
  auto it = std::find(all.begin(), all.end(), camera);
  if (it != all.end()) all.erase(it);
  // Raised even if the camera was not in the list. The pointer is still used here, so the camera
  // must be alive during the call.
  CameraRemoved.Raise(camera->HostCamera());
}

UICamera* CameraManager::GetUiCamera(int layer, bool useObjectLayer) {
  for (UICamera* c : AllCameras()) {
    if (useObjectLayer) {
      if (c->gameObject()->layer() == layer) return c;
    } else {
      engine::Camera* host = c->HostCamera();
      // Wraps any layer into 0 to 31, so the shift stays defined: 33 becomes 1 and -1 becomes 31.
      int bit = ((layer % 32) + 32) % 32;
      if (host && (static_cast<unsigned>(host->cullingMask) & (1u << bit))) return c;
    }
  }
  return nullptr;
}

engine::Camera* CameraManager::GetCamera(int layer, bool useObjectLayer) {
  UICamera* c = GetUiCamera(layer, useObjectLayer);
  return c ? c->HostCamera() : nullptr;
}

engine::Camera* CameraManager::GetCamera(const engine::GameObject* object, bool useObjectLayer) {
  return object ? GetCamera(object->layer(), useObjectLayer) : nullptr;
}

engine::SpriteCamera* CameraManager::GetSpriteCamera(int layer, bool useObjectLayer) {
  UICamera* c = GetUiCamera(layer, useObjectLayer);
  return c ? c->Camera() : nullptr;
}

engine::SpriteCamera* CameraManager::GetSpriteCamera(const engine::GameObject* object, bool useObjectLayer) {
  return object ? GetSpriteCamera(object->layer(), useObjectLayer) : nullptr;
}

Core::Control* CameraManager::Raycast(engine::Vector2 screenPos) {
  for (UICamera* camera : AllCameras()) {
    RaycastType type = camera->GetRaycastType();
    engine::GameObject* hit = HitObject(camera, screenPos, type);
    if (!hit) continue;
    // Changed only on a hit; a miss keeps the type of the last successful test.
    LastRaycastType = type;
    // Looks on the hit object alone, so a collider on a child of a control yields null here.
    return hit->GetComponent<Core::Control>();
  }
  return nullptr;
}

engine::GameObject* CameraManager::Raycast2DObject(engine::Vector2 screenPos) {
  for (UICamera* camera : AllCameras()) {
    engine::GameObject* hit = HitObject(camera, screenPos, RaycastType::Physics2D);
    if (!hit) continue;
    LastRaycastType = RaycastType::Physics2D;
    return hit;
  }
  return nullptr;
}

engine::Vector3 CameraManager::GetWorldPosition(int layer, engine::Vector2 screenPos) {
  engine::Camera* cam = GetCamera(layer, false);
  // The zero vector is also a valid position, so callers cannot tell a missing camera from the
  // origin.
  if (!cam) return {};
  return cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
}

engine::Vector2 CameraManager::GetScreenSizeInWorldPoints(int layer) {
  engine::Camera* cam = GetCamera(layer, false);
  if (!cam) return {};
  engine::Vector3 w = cam->ScreenToWorldPoint(
      {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
  // Doubles the world position of the top right corner, which equals the visible size while the
  // camera is centred on the world origin: a corner at (9.6, 5.4) gives 19.2 x 10.8.
  return {w.x * 2, w.y * 2};
}

}  // namespace Tarnwick::UI
