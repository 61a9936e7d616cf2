#pragma once
// The base of everything that draws. Its enabled flag switches drawing on and off;
// sorting layer and order decide what draws over what.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace gfx {
class RenderDevice;
}
class Camera;

struct Bounds {
  Vector3 center;
  Vector3 extents;
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2; }
};

class Renderer : public Behaviour {
 public:
  int sortingOrder = 0;
  // World-space box around what it draws; derived renderers fill it in.
  virtual Bounds bounds() const;
  // Submits its meshes for the camera being drawn. The render system calls it for each
  // camera whose culling mask holds the renderer's layer, while the renderer is enabled
  // and its object active.
  virtual void Draw(gfx::RenderDevice& device, const Camera& camera) {
    (void)device;
    (void)camera;
  }
  bool isVisible() const { return visible_; }

 private:
  friend class RendererVisibility;
  bool visible_ = false;
};

}  // namespace engine
