#pragma once
// What a camera hands the renderer: an orthographic view looking along +z (smaller z is
// nearer), what to clear, and where on the target to draw.
#include <memory>

#include "engine/Math.h"
#include "engine/gfx/RenderTarget.h"

namespace engine::gfx {

enum class ClearFlags { SolidColor, Depth, Nothing };

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct RenderCamera {
  // Half the view height in world units.
  float orthographicSize = 5;
  // Width over height; 0 takes it from the viewport's pixels.
  float aspect = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  Vector3 position{0, 0, -10};
  Quaternion rotation;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = Color::black();
  // Normalised, origin at the lower left of the target.
  Rect viewport{0, 0, 1, 1};
  // Null draws to the screen.
  std::shared_ptr<RenderTarget> target;

  PixelRect PixelViewport(int targetWidth, int targetHeight) const;
  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix(float viewAspect) const;
  // Projection × view for a target of that size.
  Matrix4x4 ViewProjection(int targetWidth, int targetHeight) const;
  Vector3 forward() const { return rotation * Vector3::forward(); }
};

}  // namespace engine::gfx
