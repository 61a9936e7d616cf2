/*
 * Fits a collider to the camera extents and remembers the screen size it was fitted for. Awake and
 * OnEnable fit at once, while Update compares the remembered size with the current one and refits
 * only on a difference. The collider and camera are looked up on demand and kept in handles.
 */
#include "ui/core/BoxCollider2DScaler.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick::UI {

void RegisterBoxCollider2DScaler() {
  engine::ComponentRegistry::Register<BoxCollider2DScaler>(
      "BoxCollider2DScaler", [](engine::FieldTable<BoxCollider2DScaler>& t) {
        // The leading :: is needed because the class has a member that is also called Axes.
        engine::EnumRegistry::Register<::Axes>({{"None", ::Axes::None},
                                                {"Horizontal", ::Axes::Horizontal},
                                                {"Vertical", ::Axes::Vertical},
                                                {"Both", ::Axes::Both}});
        t.Field("Axes", &BoxCollider2DScaler::Axes);
      });
}

engine::BoxCollider* BoxCollider2DScaler::Collider() {
  if (!_collider) _collider = GetComponent<engine::BoxCollider>();
  return _collider.Get();
}

engine::SpriteCamera* BoxCollider2DScaler::Camera() {
  // Passing false matches by culling mask, so this finds a camera that draws the object's layer,
  // whatever layer the camera itself is on.
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), false);
  return _camera.Get();
}

void BoxCollider2DScaler::UpdateSize() {
  engine::BoxCollider* collider = Collider();
  if (!collider) {
    engine::Log::Error(engine::Str("Collider is missing (", gameObject()->name(), ")"));
    return;
  }
  engine::SpriteCamera* cam = Camera();
  if (!cam) {
    engine::Log::Error(engine::Str("UI Camera is missing (", gameObject()->name(), ")"));
    return;
  }
  engine::Rect e = cam->ScreenExtents();
  // An axis outside the set keeps its size: with Horizontal, extents of 20 x 10 turn a 3 x 4
  // collider into 20 x 4. The collider's centre is not touched.
  collider->size.x = HasAxis(Axes, ::Axes::Horizontal) ? e.width : collider->size.x;
  collider->size.y = HasAxis(Axes, ::Axes::Vertical) ? e.height : collider->size.y;
  // Reached only after a successful fit. If Awake and OnEnable both fail, the stored size stays 0
  // x 0, so the first Update tries once more.
  _screenWidth = engine::Screen::width();
  _screenHeight = engine::Screen::height();
}

void BoxCollider2DScaler::Update() {
  if (engine::Screen::width() == _screenWidth && engine::Screen::height() == _screenHeight) return;
  // Remembered first, so a fit that cannot happen is reported once per change, not per frame.
  _screenWidth = engine::Screen::width();
  _screenHeight = engine::Screen::height();
  UpdateSize();
}

}  // namespace Tarnwick::UI
