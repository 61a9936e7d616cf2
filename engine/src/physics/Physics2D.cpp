/*
 * Answers ray and point queries against the 2D physics world and exposes its gravity, layer and
 * statistics settings. A query first syncs transforms, so objects moved since the last step are
 * found where they are now, then lets a Box2D callback gather fixtures that pass the filter.
 * Results are reduced to one entry per collider and sorted, and the single-result calls take the
 * first. The settings live in the shared PhysicsWorld, so a change affects later queries and
 * contacts alike.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "PhysicsWorld.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {
namespace {

detail::ColliderState* StateOf(b2Fixture* f) {
  return reinterpret_cast<detail::ColliderState*>(f->GetUserData().pointer);
}

bool Passes(const detail::ColliderState* s, int layerMask) {
  if (!s || !s->enabled) return false;
  int layer = s->collider->gameObject()->layer();
  // Bit n of the mask admits layer n: a mask of 5 admits layers 0 and 2. The range check also
  // keeps the shift within 32 bits.
  if (layer < 0 || layer > 31 || !(static_cast<uint32_t>(layerMask) & (1u << layer))) return false;
  return !s->collider->isTrigger() || detail::PhysicsWorld::Get().queriesHitTriggers;
}

class RayCollector : public b2RayCastCallback {
 public:
  explicit RayCollector(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    detail::ColliderState* s = StateOf(f);
    if (!Passes(s, mask_)) return 1;  // go on: the ray must not stop at what it ignores
    // A collider made of several fixtures is reported once for each one the ray meets, in no set
    // order, so the smallest fraction is kept. Returning 1 leaves the ray unclipped, which
    // RaycastAll needs.
    auto [it, fresh] = hits.try_emplace(s, Hit{point, normal, fraction});
    if (!fresh && fraction < it->second.fraction) it->second = Hit{point, normal, fraction};
    return 1;
  }
  struct Hit {
    b2Vec2 point, normal;
    float fraction;
  };
  std::map<detail::ColliderState*, Hit> hits;

 private:
  int mask_;
};

class PointCollector : public b2QueryCallback {
 public:
  PointCollector(b2Vec2 p, int mask) : p_(p), mask_(mask) {}
  bool ReportFixture(b2Fixture* f) override {
    detail::ColliderState* s = StateOf(f);
    // The box query offers candidates by bounding box, so TestPoint makes the real decision. The
    // search keeps a collider with overlapping fixtures from being listed twice.
    if (Passes(s, mask_) && f->TestPoint(p_) && std::find(found.begin(), found.end(), s) == found.end())
      found.push_back(s);
    return true;
  }
  std::vector<detail::ColliderState*> found;

 private:
  b2Vec2 p_;
  int mask_;
};

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, bool all) {
  std::vector<RaycastHit2D> out;
  Vector2 dir = direction.Normalized();
  // Infinity and NaN both become MaxRayLength, which keeps the end point finite.
  float length = std::isfinite(distance) ? distance : Physics2D::MaxRayLength;
  // A zero direction or a length of zero or less gives no hits, and the world is not touched.
  if (dir.SqrMagnitude() == 0 || !(length > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
    return out;
  detail::PhysicsWorld& w = detail::PhysicsWorld::Get();
  w.SyncTransforms();
  RayCollector cb(layerMask);
  b2Vec2 p1{origin.x, origin.y};
  b2Vec2 p2{origin.x + dir.x * length, origin.y + dir.y * length};
  w.world().RayCast(&cb, p1, p2);
  for (auto& [s, h] : cb.hits) {
    RaycastHit2D r;
    r.collider = s->collider;
    r.rigidbody = s->collider->attachedRigidbody();
    r.point = {h.point.x, h.point.y};
    r.normal = {h.normal.x, h.normal.y};
    r.fraction = h.fraction;
    // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 20 is a distance of 5.
    r.distance = h.fraction * length;
    out.push_back(r);
  }
  std::sort(out.begin(), out.end(),
            [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  if (!all && out.size() > 1) out.resize(1);
  return out;
}

std::vector<Collider2D*> Overlap(Vector2 point, int layerMask) {
  detail::PhysicsWorld& w = detail::PhysicsWorld::Get();
  w.SyncTransforms();
  b2Vec2 p{point.x, point.y};
  PointCollector cb(p, layerMask);
  b2AABB box;
  box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
  box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
  w.world().QueryAABB(&cb, box);
  std::vector<std::pair<detail::ColliderState*, float>> sorted;
  for (detail::ColliderState* s : cb.found) sorted.emplace_back(s, s->collider->transform()->position().z);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    // Lowest z comes first, so OverlapPoint returns that collider; equal z falls back to the lower
    // sequence, which keeps the order repeatable.
    return a.second != b.second ? a.second < b.second : a.first->sequence < b.first->sequence;
  });
  std::vector<Collider2D*> out;
  for (auto& [s, z] : sorted) out.push_back(s->collider);
  return out;
}

bool ValidLayer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  Log::Error(Str("[Physics2D] Layer ", layer, " is out of range (0-31)"));
  return false;
}

}  // namespace

Vector2 Physics2D::gravity() {
  b2Vec2 g = detail::PhysicsWorld::Get().world().GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) {
  b2World& w = detail::PhysicsWorld::Get().world();
  w.SetGravity({gravity.x, gravity.y});
  // Box2D doesn't apply gravity to sleeping bodies, so without this a resting body would hang on
  // under the old gravity until something woke it.
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool Physics2D::queriesHitTriggers() {
  return detail::PhysicsWorld::Get().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  detail::PhysicsWorld::Get().queriesHitTriggers = hit;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = Cast(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = Overlap(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return Overlap(point, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  detail::PhysicsWorld& w = detail::PhysicsWorld::Get();
  // The relation is kept symmetric, so either layer's row can answer for the pair. Ignoring 3 and
  // 5 sets bit 5 in row 3 and bit 3 in row 5.
  uint32_t b1 = 1u << layer1, b2 = 1u << layer2;
  if (ignore) {
    w.ignoreMask[layer1] |= b2;
    w.ignoreMask[layer2] |= b1;
  } else {
    w.ignoreMask[layer1] &= ~b2;
    w.ignoreMask[layer2] &= ~b1;
  }
  w.RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (detail::PhysicsWorld::Get().ignoreMask[layer1] & (1u << layer2)) != 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
  if (!ValidLayer(layer)) return 0;
  // The stored rows hold ignored layers, so the inverse gives those that collide: a layer ignoring
  // just layer 0 returns every bit but the lowest, -2 as an int.
  return static_cast<int>(~detail::PhysicsWorld::Get().ignoreMask[layer]);
}

void Physics2D::SyncTransforms() {
  detail::PhysicsWorld::Get().SyncTransforms();
}

Physics2D::StepStats Physics2D::stepStats() {
  return detail::PhysicsWorld::Get().stepStats;
}

void Physics2D::ResetStepStats() {
  detail::PhysicsWorld::Get().stepStats = {};
}

}  // namespace engine
