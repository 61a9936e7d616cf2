/*
 * Turns a camera's placement, size and normalised viewport into a pixel rectangle and drawing
 * matrices. ViewProjection joins them, taking the aspect from the pixel viewport when none is set.
 */
#include "engine/gfx/RenderCamera.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

PixelRect RenderCamera::PixelViewport(int targetWidth, int targetHeight) const {
  // Rounds edges rather than sizes, so viewports sharing an edge meet without gap or overlap: at
  // width 101, an edge at 0.5 is pixel 51 for both.
  auto edge = [](float t, int size) { return std::clamp(static_cast<int>(std::lround(t * size)), 0, size); };
  int x0 = edge(viewport.xMin(), targetWidth), x1 = edge(viewport.xMax(), targetWidth);
  int y0 = edge(viewport.yMin(), targetHeight), y1 = edge(viewport.yMax(), targetHeight);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Matrix4x4 RenderCamera::ViewMatrix() const {
  // The camera looks along +z but GL's eye space looks along -z: flip z after the inverse.
  Matrix4x4 flip;
  flip.at(2, 2) = -1;
  return flip * Matrix4x4::TRS(position, rotation, Vector3::one()).Inverse();
}

Matrix4x4 RenderCamera::ProjectionMatrix(float viewAspect) const {
  // orthographicSize is half the height: 5 at aspect 2 shows 20 by 10 units.
  float halfH = orthographicSize, halfW = orthographicSize * viewAspect;
  return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, nearClip, farClip);
}

Matrix4x4 RenderCamera::ViewProjection(int targetWidth, int targetHeight) const {
  float a = aspect;
  if (a <= 0) {
    PixelRect px = PixelViewport(targetWidth, targetHeight);
    a = px.height > 0 ? static_cast<float>(px.width) / px.height : 1.0f;
  }
  return ProjectionMatrix(a) * ViewMatrix();
}

}  // namespace engine::gfx
