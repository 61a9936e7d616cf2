#pragma once
// The module's side of the bodies and colliders: the Box2D world, which body each
// collider rides on, the transform sync and the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ContactQueue.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The one place that reads the components' private state pointers.
class PhysicsAccess {
 public:
  static detail::ColliderState*& State(Collider2D& c) { return c.state_; }
  static detail::ColliderState* State(const Collider2D& c) { return c.state_; }
  static detail::BodyState*& State(Rigidbody2D& r) { return r.state_; }
  static detail::BodyState* State(const Rigidbody2D& r) { return r.state_; }
  static Vector2& PendingVelocity(Rigidbody2D& r) { return r.pendingVelocity_; }
  static float& PendingAngularVelocity(Rigidbody2D& r) { return r.pendingAngularVelocity_; }
};

namespace detail {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Det() const { return a * d - b * c; }
  float MaxScale() const;
  bool Near(const Affine2& o, float tolerance) const;
};

struct BodyState {
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for an implicit static body
  GameObject* owner = nullptr;       // whose transform drives the body
  std::vector<ColliderState*> colliders;
  Vector3 transformPos;  // the transform as last synced, read back
  float transformAngle = 0;
  float bodyAngle = 0;  // the body angle last written to the transform
  bool hasMoveTarget = false;
  b2Vec2 moveTarget{0, 0};
  b2Vec2 savedVelocity{0, 0};
  b2Vec2 frozenPos{0, 0};
  uint64_t order = 0;     // creation order, the order the sync handles bodies in
  uint64_t syncMark = 0;  // the last sync that took it up
};

struct ColliderState {
  Collider2D* collider = nullptr;
  int64_t id = 0;
  uint64_t sequence = 0;  // enable order, the tie-break of point queries
  bool enabled = false;
  BodyState* body = nullptr;
  std::unique_ptr<BodyState> implicitBody;
  std::vector<b2Fixture*> fixtures;
  std::vector<ColliderShape2D> built;  // body-space shapes the fixtures were made from
  Affine2 toBody;
  bool dirty = true;
  int layer = 0;
  uint64_t order = 0;
  uint64_t syncMark = 0;
  const GameObject* watchedOn = nullptr;  // the object whose moves it is found by
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  b2World& world() { return *world_; }
  ContactQueue& contacts() { return contacts_; }
  int64_t stepIndex() const { return stepIndex_; }

  void EnableCollider(Collider2D& c);
  void DisableCollider(Collider2D& c);
  void ColliderDestroyed(Collider2D& c);
  void ReleaseCollider(Collider2D& c);
  void MarkDirty(Collider2D& c);

  void EnableBody(Rigidbody2D& r);
  void DisableBody(Rigidbody2D& r);
  void ReleaseBody(Rigidbody2D& r);
  void ApplyBodySettings(BodyState& s);  // type, gravity, constraints, mass

  void SyncTransforms();
  void Step(float dt);
  void RefilterAll();

  bool ShouldCollide(const ColliderState& a, const ColliderState& b) const;
  uint32_t ignoreMask[32] = {};
  bool queriesHitTriggers = true;
  Physics2D::StepStats stepStats;

 private:
  PhysicsWorld();
  Rigidbody2D* FindBodyFor(Collider2D& c) const;
  void Attach(ColliderState& s, BodyState* body);
  void DestroyFixtures(ColliderState& s);
  void BuildFixtures(ColliderState& s, bool force);
  void DropImplicitBody(ColliderState& s);
  BodyState* MakeImplicitBody(ColliderState& s);
  void UpdateMass(BodyState& b);
  void PushTransform(BodyState& b);
  void PullTransform(BodyState& b);
  void WakeAround(b2Body* body);
  // The broad-phase boxes of every dynamic body's fixtures, the only ones a wake query can
  // act on: a moved body far from all of them needs no query. Taken once per sync, and
  // again after anything moves or rebuilds a body that is not static.
  bool NearDynamicBody(b2Body* body);
  std::vector<b2AABB> dynamicBoxes_;
  bool dynamicBoxesValid_ = false;
  bool syncing_ = false;

  // Bodies and enabled colliders by the object whose transform drives them, so a sync
  // finds what moved from the moved transforms alone.
  struct Watched {
    std::vector<BodyState*> bodies;
    std::vector<ColliderState*> colliders;
  };
  void AddBody(BodyState* b);
  void RemoveBody(BodyState* b);
  void Watch(ColliderState& s);
  void Unwatch(ColliderState& s);
  void TakeUp(const Transform* t);

  std::unique_ptr<b2World> world_;
  ContactQueue contacts_;
  std::vector<ColliderState*> colliders_;
  std::vector<BodyState*> bodies_;
  std::vector<BodyState*> rigidbodies_;  // the bodies of Rigidbody2D components
  std::unordered_map<const GameObject*, Watched> watched_;
  std::vector<ColliderState*> reshaped_;  // marked dirty since the last sync
  std::vector<Transform*> moved_;
  std::vector<BodyState*> syncBodies_;
  std::vector<ColliderState*> syncColliders_;
  uint64_t syncMark_ = 0;
  uint64_t nextOrder_ = 1;
  int64_t stepIndex_ = 0;
  uint64_t nextSequence_ = 1;
};

// World pose of a transform for Box2D: position and the angle of its x axis.
void PoseOf(const Transform& t, Vector3& position, float& angleRadians);
// The collider's local-to-body map for a body posed at (position, angle).
Affine2 ColliderToBody(const Collider2D& c, const GameObject* owner, Vector3 position, float angle);

// A collider's outline points moved by its offset.
inline std::vector<Vector2> Shifted(const std::vector<Vector2>& points, Vector2 offset) {
  std::vector<Vector2> out(points);
  for (Vector2& p : out) p += offset;
  return out;
}

}  // namespace detail
}  // namespace engine
