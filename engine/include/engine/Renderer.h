#pragma once
// The base of everything that draws. Its enabled flag switches drawing on and off;
// sorting order decides what draws over what among transparent draws of one camera
// (of one layer, where the camera draws its layers in order).
#include <cstdint>
#include <vector>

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
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
  }
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

class Renderer : public Behaviour {
 public:
  int sortingOrder = 0;
  // World-space box around what it draws, computed from its geometry even while the
  // object is inactive; derived renderers fill it in.
  virtual Bounds bounds() const;
  // Submits its meshes for the camera being drawn. The render system calls it for each
  // camera whose culling mask holds the renderer's layer, while the renderer is enabled
  // and its object active.
  virtual void Draw(gfx::RenderDevice& device, const Camera& camera) {
    (void)device;
    (void)camera;
  }
  // Seen by at least one camera at the last visibility pass.
  bool isVisible() const { return visible_; }

  // Enabled renderers on active objects in draw order (scene, hierarchy, component).
  // Kept as they enable and disable; valid until the next enable or disable.
  static const std::vector<Renderer*>& enabledRenderers();

  // The world box of a renderer whose box is its mesh's carried by its transform, kept
  // until the transform's world matrix or the mesh's bounds change (visibility asks for
  // every renderer's box every frame; most of them never move).
  struct KeptBox {
    uint64_t worldStamp = 0;
    uint64_t meshVersion = 0;
    Bounds box;
  };

 protected:
  mutable KeptBox keptBox_;

 private:
  friend class RendererVisibility;
  bool visible_ = false;
  // Visibility pass bookkeeping: the last pass that found it on the list of the pass
  // before, and the last pass that found it seen.
  uint64_t seenBefore_ = 0;
  uint64_t seenNow_ = 0;
};

}  // namespace engine
