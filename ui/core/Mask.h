#pragma once
// An invisible rectangle that hides what lies behind it: a quad drawn with the depth-mask
// material `Depth` units in front of its node, with a box collider of the quad's size
// (unless told not to) so touches on the covered area are caught.
#include <memory>

#include "engine/Math.h"
#include "engine/gfx/Material.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "ui/core/Anchor.h"
#include "ui/core/Element.h"

namespace Tarnwick::UI {

class Mask : public Element {
 public:
  static constexpr const char* kMaterialPath = "Materials/DepthMask";

  bool _useBoxCollider = true;
  engine::Vector2 _meshSize{1, 1};
  Tarnwick::Anchor Anchor = Tarnwick::Anchor::MiddleCenter;
  float Depth = 1;

  engine::Vector2 MeshSize() const { return _meshSize; }
  void SetMeshSize(engine::Vector2 size) {
    _meshSize = size;
    Build();
  }
  void Build();
  void ReshapeBounds(engine::Vector3 dMin, engine::Vector3 dMax);
  engine::BoxCollider* Collider();

  // The depth-mask material of "Materials/DepthMask", or null (with a warning).
  static std::shared_ptr<engine::gfx::Material> LoadMaterial();

  void Awake() override { Build(); }
  void OnDestroy() override;
  const char* TypeName() const override { return "Mask"; }

 private:
  engine::MeshFilter* Filter();
  engine::MeshRenderer* Renderer();
  engine::Vector2 Origin() const;
  void FillMesh();

  engine::Handle<engine::MeshFilter> _filter;
  engine::Handle<engine::MeshRenderer> _renderer;
  engine::Handle<engine::BoxCollider> _collider;
};

}  // namespace Tarnwick::UI
