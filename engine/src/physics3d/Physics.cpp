#include "engine/physics3d/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics3d/BoxCollider.h"

namespace engine {
namespace {

// Slab test in the box's own frame; t is the parameter along the (local) ray. Zero-thickness
// boxes (flat UI quads) still count, so the comparisons include the boundary.
bool IntersectBox(Vector3 o, Vector3 d, Vector3 min, Vector3 max, float& tEnter) {
  float t0 = -std::numeric_limits<float>::infinity();
  float t1 = std::numeric_limits<float>::infinity();
  const float* po = &o.x;
  const float* pd = &d.x;
  const float* pmin = &min.x;
  const float* pmax = &max.x;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(pd[i]) < 1e-12f) {
      if (po[i] < pmin[i] || po[i] > pmax[i]) return false;
      continue;
    }
    float a = (pmin[i] - po[i]) / pd[i];
    float b = (pmax[i] - po[i]) / pd[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  if (t1 < 0) return false;
  tEnter = std::max(t0, 0.0f);
  return true;
}

}  // namespace

void Physics::RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<BoxCollider>("BoxCollider", [](FieldTable<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
  });
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
  Vector3 dir = ray.direction.Normalized();
  if (dir.SqrMagnitude() == 0) return false;
  bool found = false;
  float best = std::numeric_limits<float>::infinity();
  for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
    if (!box->isActiveAndEnabled()) continue;
    int layer = box->gameObject()->layer();
    if (layer < 0 || layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << layer))) continue;
    const Matrix4x4 toLocal = box->transform()->worldToLocalMatrix();
    Vector3 lo = toLocal.MultiplyPoint(ray.origin);
    Vector3 ld = toLocal.MultiplyVector(dir);
    Vector3 half{std::fabs(box->size.x) * 0.5f, std::fabs(box->size.y) * 0.5f, std::fabs(box->size.z) * 0.5f};
    float t;
    if (!IntersectBox(lo, ld, box->center - half, box->center + half, t)) continue;
    // t is in units of the world direction, since ld is the same direction mapped to local space.
    if (t > maxDistance || t >= best) continue;
    best = t;
    hit.collider = box;
    hit.point = ray.origin + dir * t;
    hit.distance = t;
    found = true;
  }
  return found;
}

}  // namespace engine
