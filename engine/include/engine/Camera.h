#pragma once
// An orthographic camera: what it sees (culling mask), in which order (depth) and how.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace gfx {
class RenderTarget;
}

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

class Camera : public Behaviour {
 public:
  float depth = 0;
  bool orthographic = true;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  // Draws the layers of its mask one after another, lowest number first, each whole layer
  // over the ones before whatever its sprites' sorting orders (the depth buffer is cleared
  // between them). For a camera that stacks screens on layers, such as pages under popups.
  bool layersInOrder = false;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  Rect rect{0, 0, 1, 1};  // viewport in screen fractions (of the target texture when set)
  // Null draws to the screen; otherwise the camera renders into this texture.
  std::shared_ptr<gfx::RenderTarget> targetTexture;

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Screen pixels (origin bottom left) to world, and back; z of the input is the distance from the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;

  // The visible world rectangle at the camera's own depth (orthographic).
  Rect ViewRect() const;

  static Camera* main();
  // Enabled cameras on active objects, in scene order.
  static std::vector<Camera*> allCameras();
};

}  // namespace engine
