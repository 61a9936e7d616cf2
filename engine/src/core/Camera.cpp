/*
 * Maps between world space and pixels for an orthographic camera. Half the view height is
 * orthographicSize and half the width is that times aspect(), so projection, view rectangle and
 * point conversions share one pair of extents. Pixel sizes come from the target texture when there
 * is one and from Screen otherwise, scaled by the normalized rect. Lookups of cameras and
 * renderers go to World.
 */
#include "engine/Camera.h"

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/gfx/RenderTarget.h"

namespace engine {

Bounds Renderer::bounds() const {
  return {transform()->position(), {}};
}

// A zero height gives 1 instead of a division by zero. A 540 by 960 view gives 0.5625.
float Camera::aspect() const {
  float h = static_cast<float>(pixelHeight());
  return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}
namespace {
// Header-only reads of the target's size: the core library does not link the renderer.
int TargetWidth(const Camera& c) {
  return c.targetTexture ? c.targetTexture->width() : Screen::width();
}
int TargetHeight(const Camera& c) {
  return c.targetTexture ? c.targetTexture->height() : Screen::height();
}
}  // namespace

int Camera::pixelWidth() const {
  return static_cast<int>(TargetWidth(*this) * rect.width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(TargetHeight(*this) * rect.height);
}

Rect Camera::ViewRect() const {
  float h = orthographicSize;
  float w = h * aspect();
  Vector3 p = transform()->position();
  return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Matrix4x4 Camera::projectionMatrix() const {
  float h = orthographicSize;
  float w = h * aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The camera looks along +z; view space looks along -z, so flip z.
  Matrix4x4 flip;
  flip.at(2, 2) = -1;
  Transform* t = transform();
  // Scale is fixed at one so that a scaled camera object doesn't zoom the view.
  Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
  return flip * world.Inverse();
}

// s.z is the distance along the camera's forward axis. With a full rect 540 pixels wide, x = 270
// gives px 0.5 and local x 0, while x = 540 gives +w. An empty viewport falls back to the centre.
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  float px = pixelWidth() > 0 ? (s.x - rect.x * TargetWidth(*this)) / pixelWidth() : 0.5f;
  float py = pixelHeight() > 0 ? (s.y - rect.y * TargetHeight(*this)) / pixelHeight() : 0.5f;
  float h = orthographicSize;
  float w = h * aspect();
  Vector3 local{(px * 2 - 1) * w, (py * 2 - 1) * h, s.z};
  Transform* t = transform();
  return t->position() + t->rotation() * local;
}

// Reverses ScreenToWorldPoint with the same extents, so a change to one must be mirrored in the
// other.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Transform* t = transform();
  Vector3 local = t->rotation().Inverse() * (world - t->position());
  float h = orthographicSize;
  float w = h * aspect();
  float px = w != 0 ? (local.x / w + 1) / 2 : 0.5f;
  float py = h != 0 ? (local.y / h + 1) / 2 : 0.5f;
  return {rect.x * TargetWidth(*this) + px * pixelWidth(), rect.y * TargetHeight(*this) + py * pixelHeight(),
          local.z};
}

// The projection is orthographic, so the direction is the same for every pixel and only the
// origin, on the near plane, moves.
Ray Camera::ScreenPointToRay(Vector3 s) const {
  Vector3 origin = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
  return {origin, transform()->rotation() * Vector3::forward()};
}

std::vector<Camera*> Camera::allCameras() {
  return World::Get().EnabledCameras();
}

// Returns the first enabled camera with the tag, or null, so callers must check.
Camera* Camera::main() {
  for (Camera* c : World::Get().EnabledCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
  return World::Get().EnabledRenderers();
}

}  // namespace engine
