#pragma once
// The sprite toolkit's face of a camera: what the screen shows in world units. It sits on
// the same object as an engine Camera and reads it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;

class SpriteCamera : public Behaviour {
 public:
  const char* TypeName() const override { return "SpriteCamera"; }
  // The engine camera on the same object (null when there is none).
  Camera* camera() const;
  // The visible world rectangle (xMin, yMin, width, height); empty without a camera.
  Rect ScreenExtents() const;
  // World units per screen pixel; 0 without a camera or pixels.
  float orthographicPixelSize() const;
  // Extents are computed from the camera on every call, so there is nothing to refresh;
  // kept for callers that ask for a refresh after moving or resizing.
  void UpdateCameraMatrices() {}
};

}  // namespace engine
