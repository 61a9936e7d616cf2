#pragma once
// The registry of UI cameras, highest depth first, and the hit test of a screen point
// against the UI they draw.
#include <functional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/RaycastType.h"

namespace Tarnwick::UI::Core {
class Control;
}

namespace Tarnwick::UI {

class UICamera;

class CameraManager {
 public:
  static std::vector<UICamera*>& AllCameras();
  static RaycastType LastRaycastType;
  static engine::Event<engine::Camera*> CameraAdded;
  static engine::Event<engine::Camera*> CameraRemoved;

  // When set, the layers touches may reach at all, on top of each camera's own mask: the
  // view stacks keep the page under an open popup, and both under a message box, untouched.
  static std::function<int()> TouchableLayers;

  static void RegisterCamera(UICamera* camera);
  static void UnRegisterCamera(UICamera* camera);

  // useObjectLayer: match the camera's own object layer; otherwise its culling mask.
  static UICamera* GetUiCamera(int layer, bool useObjectLayer);
  static engine::Camera* GetCamera(int layer, bool useObjectLayer);
  static engine::Camera* GetCamera(const engine::GameObject* object, bool useObjectLayer);
  static engine::SpriteCamera* GetSpriteCamera(int layer, bool useObjectLayer);
  static engine::SpriteCamera* GetSpriteCamera(const engine::GameObject* object, bool useObjectLayer);

  // The control under a screen point, or null. The first camera that hits anything ends
  // the search, so a collider without a control blocks what lies behind it.
  static Core::Control* Raycast(engine::Vector2 screenPos);
  // Like Raycast with the 2D test on every camera; T is looked up on the hit object.
  template <typename T>
  static T* Raycast2D(engine::Vector2 screenPos) {
    engine::GameObject* hit = Raycast2DObject(screenPos);
    return hit ? hit->GetComponent<T>() : nullptr;
  }

  static engine::Vector3 GetWorldPosition(int layer, engine::Vector2 screenPos);
  static engine::Vector2 GetScreenSizeInWorldPoints(int layer);

 private:
  static engine::GameObject* Raycast2DObject(engine::Vector2 screenPos);
};

}  // namespace Tarnwick::UI
