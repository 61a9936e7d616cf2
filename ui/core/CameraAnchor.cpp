/*
 * Computes an anchor point in world units from the camera's extents, narrowed by the safe area
 * borders, and writes it as the node's local position. OnEnable finds the enclosing anchor first,
 * then UpdateTransform runs at once and again on each Update. Each anchor stores its point before
 * its own Offset is applied, and nested anchors read that stored point to place themselves
 * relative to it.
 */
#include "ui/core/CameraAnchor.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "ui/core/CameraManager.h"

namespace Tarnwick {

void RegisterAnchorNames() {
  engine::EnumRegistry::Register<Anchor>({{"LowerLeft", Anchor::LowerLeft},
                                          {"LowerCenter", Anchor::LowerCenter},
                                          {"LowerRight", Anchor::LowerRight},
                                          {"MiddleLeft", Anchor::MiddleLeft},
                                          {"MiddleCenter", Anchor::MiddleCenter},
                                          {"MiddleRight", Anchor::MiddleRight},
                                          {"UpperLeft", Anchor::UpperLeft},
                                          {"UpperCenter", Anchor::UpperCenter},
                                          {"UpperRight", Anchor::UpperRight}});
}

}  // namespace Tarnwick

namespace Tarnwick::UI {

void RegisterCameraAnchor() {
  engine::ComponentRegistry::Register<CameraAnchor>("CameraAnchor", [](engine::FieldTable<CameraAnchor>& t) {
    RegisterAnchorNames();
    t.Field("_anchorPoint", &CameraAnchor::_anchorPoint)
        .Field("_ignoreSafeZone", &CameraAnchor::_ignoreSafeZone)
        .Field("_safeZoneOffset", &CameraAnchor::_safeZoneOffset)
        .Field("Offset", &CameraAnchor::Offset);
  });
}

engine::Rect CameraAnchor::SafeArea() {
  return engine::Screen::safeArea();
}
float CameraAnchor::BottomBorder() {
  return SafeArea().y / 3;
}
float CameraAnchor::TopBorder() {
  engine::Rect s = SafeArea();
  // What remains above the safe area, cut to a third: with a screen height of 2400 and a safe area
  // at y 90 with height 2220, the rest is 90 and the border 30.
  return (engine::Screen::height() - s.height - s.y) / 3;
}
float CameraAnchor::LeftBorder() {
  return SafeArea().x;
}
float CameraAnchor::RightBorder() {
  engine::Rect s = SafeArea();
  return engine::Screen::width() - s.width - s.x;
}
bool CameraAnchor::UseSafeZones() {
  engine::Rect s = SafeArea();
  // Only the left and bottom insets are tested. The borders are applied without this test, which
  // governs just the _safeZoneOffset values.
  return s.x > 0 || s.y > 0;
}

engine::SpriteCamera* CameraAnchor::Camera() {
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), true);
  // A camera that draws several view layers sits on none of them: the one drawing this layer.
  if (!_camera) _camera = CameraManager::GetSpriteCamera(gameObject(), false);
  return _camera.Get();
}

CameraAnchor* CameraAnchor::GetParentAnchor(engine::Transform* node) {
  // Starts above the node, so an anchor does not find itself, and the nearest enclosing one wins.
  for (engine::Transform* t = node ? node->parent() : nullptr; t; t = t->parent())
    if (auto* a = t->gameObject()->GetComponent<CameraAnchor>()) return a;
  return nullptr;
}

void CameraAnchor::OnEnable() {
  // Looked up only here, so moving the node under another anchor takes effect at the next enable.
  _parentAnchor = GetParentAnchor(transform());
  UpdateTransform();
}

void CameraAnchor::UpdateTransform() {
  engine::SpriteCamera* cam = Camera();
  if (!cam) return;
  float z = transform()->localPosition().z;
  engine::Rect e = cam->ScreenExtents();
  // World units per screen pixel: it scales the borders and Offset, which are in pixels, to match
  // the extents.
  float p = cam->orthographicPixelSize();
  bool safe = !_ignoreSafeZone;
  float b = safe ? BottomBorder() * p : 0, t = safe ? TopBorder() * p : 0;
  float l = safe ? LeftBorder() * p : 0, r = safe ? RightBorder() * p : 0;
  bool useOffset = UseSafeZones() && safe;
  float sx = useOffset ? _safeZoneOffset.x : 0, sy = useOffset ? _safeZoneOffset.y : 0;
  // A positive sx pushes both side edges outwards, while sy lowers the bottom and top edges alike.
  // With extents from -10 to 10, p 0.01, a left border of 100 pixels, no right border and sx 0.5,
  // left is -10 + 1 - 0.5 = -9.5 and right is 10.5.
  float left = e.xMin() + l - sx, right = e.xMax() - r + sx;
  float bottom = e.yMin() + b - sy, top = e.yMax() - t - sy;
  float centre = (left + right) / 2, middle = (bottom + top) / 2;
  // Starting from the centre gives a value outside the nine names a defined place.
  float x = centre, y = middle;
  switch (_anchorPoint) {
    case Anchor::LowerLeft:
      x = left;
      y = bottom;
      break;
    case Anchor::LowerCenter:
      x = centre;
      y = bottom;
      break;
    case Anchor::LowerRight:
      x = right;
      y = bottom;
      break;
    case Anchor::MiddleLeft:
      x = left;
      y = middle;
      break;
    case Anchor::MiddleCenter:
      x = centre;
      y = middle;
      break;
    case Anchor::MiddleRight:
      x = right;
      y = middle;
      break;
    case Anchor::UpperLeft:
      x = left;
      y = top;
      break;
    case Anchor::UpperCenter:
      x = centre;
      y = top;
      break;
    case Anchor::UpperRight:
      x = right;
      y = top;
      break;
  }
  // Stored without Offset: an enclosing anchor's Offset already reaches its children through the
  // hierarchy, so they must not subtract it.
  _anchoredPosition = {x, y, z};
  float y2 = y + p * Offset.y;
  if (CameraAnchor* parent = _parentAnchor.Get()) {
    float psy = UseSafeZones() && !parent->_ignoreSafeZone ? parent->_safeZoneOffset.y : 0;
    // Makes y relative to the enclosing anchor. Its stored y was already lowered by its safe zone
    // offset, and psy cancels that: a top edge at 5 with an offset of 0.2 is stored as 4.8, and
    // 4.8 + 0.2 subtracts 5.
    y2 -= parent->_anchoredPosition.y + psy;
  }
  transform()->SetLocalPosition({x + p * Offset.x, y2, z});
}

}  // namespace Tarnwick::UI
