#pragma once
// Pins its node to one of nine points of its UI camera's screen, inside the safe area,
// with an offset in screen pixels. Refits every frame, so tweening Offset slides it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/SpriteCamera.h"
#include "ui/core/Anchor.h"

namespace Tarnwick::UI {

class CameraAnchor : public engine::Behaviour {
 public:
  Anchor _anchorPoint = Anchor::MiddleCenter;
  bool _ignoreSafeZone = false;
  engine::Vector2 _safeZoneOffset;  // world units, only while UseSafeZones
  engine::Vector2 Offset;           // screen pixels

  float OffsetX() const { return Offset.x; }
  void SetOffsetX(float x) { Offset.x = x; }
  float OffsetY() const { return Offset.y; }
  void SetOffsetY(float y) { Offset.y = y; }

  void ForceUpdateTransform() { UpdateTransform(); }
  void UpdateTransform();
  static CameraAnchor* GetParentAnchor(engine::Transform* node);

  // Screen pixels, read from the engine's safe area each time. Vertical insets count a third.
  static engine::Rect SafeArea();
  static float BottomBorder();
  static float TopBorder();
  static float LeftBorder();
  static float RightBorder();
  static bool UseSafeZones();

  engine::Vector2 SafeZoneOffset() const { return UseSafeZones() ? _safeZoneOffset : engine::Vector2{}; }
  engine::SpriteCamera* Camera();
  engine::Vector3 AnchoredPosition() const { return _anchoredPosition; }

  void OnEnable() override;
  void Update() override { UpdateTransform(); }
  const char* TypeName() const override { return "CameraAnchor"; }

 private:
  engine::Handle<engine::SpriteCamera> _camera;
  engine::Handle<CameraAnchor> _parentAnchor;
  engine::Vector3 _anchoredPosition;
};

}  // namespace Tarnwick::UI
