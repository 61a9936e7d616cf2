/*
 * Builds a quad mesh from a size, an anchor and a depth, gives it a shared material and fits a box
 * collider to it. Awake and SetMeshSize lead to Build, which fills the mesh, refreshes the
 * element's cached box and then adds, resizes or removes the collider. ReshapeBounds moves the
 * node first and ends in the same rebuild.
 */
#include "ui/core/Mask.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace Tarnwick::UI {
namespace {

const std::vector<engine::Vector2> kUv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// Corners are numbered lower left, lower right, upper left, upper right. The two triangles share
// the diagonal from 0 to 3 and wind the same way, so both face the same side.
const std::vector<uint16_t> kIndices{0, 3, 1, 2, 3, 0};

// Where the anchor point lies as a fraction of the quad.
engine::Vector2 AnchorFraction(Tarnwick::Anchor a) {
  switch (a) {
    case Tarnwick::Anchor::LowerLeft:
      return {0, 0};
    case Tarnwick::Anchor::LowerCenter:
      return {0.5f, 0};
    case Tarnwick::Anchor::LowerRight:
      return {1, 0};
    case Tarnwick::Anchor::MiddleLeft:
      return {0, 0.5f};
    case Tarnwick::Anchor::MiddleCenter:
      return {0.5f, 0.5f};
    case Tarnwick::Anchor::MiddleRight:
      return {1, 0.5f};
    case Tarnwick::Anchor::UpperLeft:
      return {0, 1};
    case Tarnwick::Anchor::UpperCenter:
      return {0.5f, 1};
    case Tarnwick::Anchor::UpperRight:
      return {1, 1};
  }
  return {0, 0};
}

}  // namespace

void RegisterMask() {
  engine::ComponentRegistry::Register<Mask>("Mask", [](engine::FieldTable<Mask>& t) {
    RegisterAnchorNames();
    t.Field("_useBoxCollider", &Mask::_useBoxCollider)
        .Field("_meshSize", &Mask::_meshSize)
        .Field("Anchor", &Mask::Anchor)
        .Field("Depth", &Mask::Depth);
  });
}

std::shared_ptr<engine::gfx::Material> Mask::LoadMaterial() {
  auto asset = engine::Resources::Load<engine::JsonAsset>(kMaterialPath);
  if (!asset || !asset->json.is_object() || !asset->json.contains("shader") ||
      !asset->json["shader"].is_string())
    return nullptr;
  // One material shared by every mask, like an asset loaded by path.
  static std::shared_ptr<engine::gfx::Material> shared;
  // A failed Create leaves this null, so the next mask to ask tries again.
  if (!shared) {
    shared = engine::gfx::Material::Create(asset->json["shader"].get<std::string>());
    if (shared) shared->name = "DepthMask";
  }
  return shared;
}

engine::MeshFilter* Mask::Filter() {
  if (!_filter) _filter = GetComponent<engine::MeshFilter>();
  return _filter.Get();
}

engine::MeshRenderer* Mask::Renderer() {
  if (!_renderer) _renderer = GetComponent<engine::MeshRenderer>();
  return _renderer.Get();
}

engine::BoxCollider* Mask::Collider() {
  if (!_collider) _collider = GetComponent<engine::BoxCollider>();
  return _collider.Get();
}

engine::Vector2 Mask::Origin() const {
  engine::Vector2 f = AnchorFraction(Anchor);
  // The quad's lower-left corner relative to the node. A 4 by 2 mask anchored MiddleRight has the
  // fraction (1, 0.5), so the corner is at (-4, -1) and the node lies on the middle of the right
  // edge.
  return {-f.x * _meshSize.x, -f.y * _meshSize.y};
}

void Mask::FillMesh() {
  // Needs a mesh filter that already has a mesh; Build makes sure of both before calling.
  engine::gfx::Mesh& mesh = *Filter()->sharedMesh;
  engine::Vector2 o = Origin();
  float w = _meshSize.x, h = _meshSize.y, d = Depth;
  mesh.SetVertices({{o.x, o.y, -d}, {o.x + w, o.y, -d}, {o.x, o.y + h, -d}, {o.x + w, o.y + h, -d}});
  mesh.SetUVs(kUv);
  mesh.SetTriangles(kIndices);
  // The bounds lie in the node plane, from the origin to the far corner.
  engine::gfx::Bounds b;
  b.center = {o.x + w / 2, o.y + h / 2, 0};
  b.size = {w, h, 0};
  mesh.set_bounds(b);
}

void Mask::Build() {
  engine::MeshRenderer* r = Renderer();
  if (r && !r->sharedMaterial) {
    r->sharedMaterial = LoadMaterial();
    if (!r->sharedMaterial) engine::Log::Warning("DepthMask is missing");
  }
  engine::MeshFilter* filter = Filter();
  if (filter) {
    if (!filter->sharedMesh) {
      // Made here, owned here: never saved with a template.
      filter->sharedMesh = std::make_shared<engine::gfx::Mesh>();
      filter->sharedMesh->MarkDynamic();
      filter->sharedMesh->set_name("Mask");
    }
    FillMesh();
  }
  // Must follow FillMesh: the element's box is cached, and without this Size would go on reporting
  // the old quad.
  RecalculateBounds();
  engine::BoxCollider* collider = Collider();
  if (_useBoxCollider) {
    if (!collider) {
      collider = gameObject()->AddComponent<engine::BoxCollider>();
      collider->size.z = 0;
      _collider = collider;
    }
    if (filter && filter->sharedMesh) {
      const auto& b = filter->sharedMesh->bounds();
      // Only x and y follow the mesh. The collider keeps its own z centre and thickness, which is
      // 0 for one added here.
      collider->center = {b.center.x, b.center.y, collider->center.z};
      collider->size = {b.size.x, b.size.y, collider->size.z};
    }
  } else if (collider) {
    engine::DestroyImmediate(collider);
    _collider.Reset();
  }
}

// Moves the lower-left corner by dMin and the upper-right by dMax, in local units, and shifts the
// node so the anchor still fits. For a centred 4-wide mask with dMax.x 2 and dMin.x 0, the width
// becomes 6 and the origin goes from -2 to -3, so the node shifts by 1: the left edge stays put
// and the right one moves by 2.
void Mask::ReshapeBounds(engine::Vector3 dMin, engine::Vector3 dMax) {
  engine::Vector2 p = AnchorFraction(Anchor);
  engine::Vector2 s = _meshSize;
  engine::Vector2 o{-p.x * s.x, -p.y * s.y};
  engine::Vector2 n{s.x + dMax.x - dMin.x, s.y + dMax.y - dMin.y};
  // A size near zero would make the ratio divide by zero, so the new origin is taken as 0 on that
  // axis.
  engine::Vector2 no{std::fabs(s.x) < 1e-5f ? 0 : o.x * n.x / s.x,
                     std::fabs(s.y) < 1e-5f ? 0 : o.y * n.y / s.y};
  engine::Vector2 shift{o.x + dMin.x - no.x, o.y + dMin.y - no.y};
  // TransformPoint brings the node's rotation and scale into the shift. The move comes before
  // SetMeshSize because that rebuild caches a world-space box, which has to see the new position.
  transform()->SetPosition(transform()->TransformPoint({shift.x, shift.y, 0}));
  SetMeshSize(n);
}

void Mask::OnDestroy() {
  // The mask owns its mesh.
  if (engine::MeshFilter* filter = Filter()) filter->sharedMesh.reset();
}

}  // namespace Tarnwick::UI
