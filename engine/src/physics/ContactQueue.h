#pragma once
// Contacts between colliders, counted per collider pair (a chain or a split polygon
// touches through several Box2D contacts at once, and sliding along a chain starts
// and ends them at every joint), queued while Box2D runs and dispatched to the
// behaviours afterwards.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

struct ColliderState;

struct PointData {
  Vector2 point;
  Vector2 normal;  // from the lower-id collider (a) towards the other (b)
  float separation = 0;
};

class ContactQueue : public b2ContactListener, public b2ContactFilter {
 public:
  enum class Kind { Enter, Stay, Exit };

  // Box2D's callbacks (inside a step, or at once for contacts destroyed outside it).
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // After a step: a stay for every pair touching since an earlier step.
  void CollectStays(b2World& world, int64_t step);
  // Runs the hooks for everything queued, including what the hooks queue meanwhile.
  void Dispatch(int64_t step);
  // A collider is being destroyed: its exits go out now, the rest of its events are dropped.
  // With deliver false (the collider's memory is going) everything is dropped quietly.
  void FlushFor(int64_t colliderId, bool deliver = true);

  size_t pending() const { return queue_.size(); }

 private:
  using Key = std::pair<int64_t, int64_t>;
  struct Pair {
    Handle<Collider2D> a, b;
    int touching = 0;
    bool trigger = false;
    bool entered = false;
    int64_t enteredStep = -1;
  };
  struct Event {
    Kind kind = Kind::Enter;
    Key key;
    Handle<Collider2D> a, b;
    bool trigger = false;
    Handle<Rigidbody2D> bodyA, bodyB;  // the bodies the colliders rode on at the time
    std::vector<PointData> points;
    Vector2 relativeVelocity;  // of b relative to a
    bool consumed = false;
  };

  static Event MakeEvent(Kind kind, const Key& key, Handle<Collider2D> a, Handle<Collider2D> b);
  static Key KeyOf(const ColliderState& a, const ColliderState& b);
  void Deliver(const Event& e);
  void DeliverSide(const Event& e, Collider2D* self, Collider2D* other, bool selfIsA);
  // Applies an event to its pair; true when it should reach the hooks.
  bool Admit(const Event& e, int64_t step);

  std::map<Key, Pair> pairs_;
  std::vector<Event> queue_;
};

}  // namespace engine::detail
