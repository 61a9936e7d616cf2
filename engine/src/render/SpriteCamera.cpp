/*
 * Reads the view rectangle and the world size of one screen pixel from the Camera on the same
 * object.
 */
#include "engine/render/SpriteCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace engine {

Camera* SpriteCamera::camera() const {
  return GetComponent<Camera>();
}

Rect SpriteCamera::ScreenExtents() const {
  Camera* c = camera();
  return c ? c->ViewRect() : Rect{};
}

float SpriteCamera::orthographicPixelSize() const {
  Camera* c = camera();
  if (!c || c->pixelHeight() <= 0) return 0;
  // A size of 5 on 1000 pixels gives 0.01 units a pixel.
  return 2 * c->orthographicSize / static_cast<float>(c->pixelHeight());
}

}  // namespace engine
