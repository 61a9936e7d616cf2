/*
 * Turns Box2D's contact callbacks into enter, stay and exit hooks on behaviours. BeginContact and
 * EndContact count the contacts of each collider pair and queue an event when the count leaves or
 * returns to zero, and CollectStays adds merged events for lasting pairs. Dispatch passes each
 * event through Admit, which tracks in the pair what has been announced, and Deliver hands it to
 * both sides. Hooks may destroy colliders or queue more events, so the code holds handles and
 * walks the queue by index.
 */
#include "ContactQueue.h"

#include <exception>

#include "PhysicsWorld.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine::detail {
namespace {

ColliderState* StateOf(b2Fixture* f) {
  return reinterpret_cast<ColliderState*>(f->GetUserData().pointer);
}

Vector2 V(const b2Vec2& v) {
  return {v.x, v.y};
}

bool IsSensor(b2Contact* c) {
  return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

// A runaway chain of hooks that keep raising contacts must not hang the frame.
constexpr size_t kMaxEventsPerDispatch = 1000000;

// Asked again right before each hook, because an earlier hook for the same event may have
// destroyed or disabled this behaviour or its object.
bool Receives(Behaviour* b) {
  return b->IsAlive() && b->gameObject() && b->gameObject()->IsAlive() && b->isActiveAndEnabled();
}

template <typename F>
void Guarded(Behaviour* b, const char* hook, F&& f) {
  // An exception is logged and swallowed here, so one failing hook doesn't keep the event from the
  // remaining receivers.
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(Str("Exception in ", b->gameObject()->name(), ".", hook, ": ", e.what()));
  } catch (...) {
    Log::Exception(Str("Exception in ", b->gameObject()->name(), ".", hook));
  }
}

Handle<Rigidbody2D> BodyOf(const ColliderState& s) {
  return s.body && s.body->rigidbody ? Handle<Rigidbody2D>(s.body->rigidbody) : Handle<Rigidbody2D>();
}

}  // namespace

ContactQueue::Event ContactQueue::MakeEvent(Kind kind, const Key& key, Handle<Collider2D> a,
                                            Handle<Collider2D> b) {
  Event e;
  e.kind = kind;
  e.key = key;
  e.a = a;
  e.b = b;
  return e;
}

// Puts the smaller id first, so a pair has one key whichever fixture Box2D lists first: ids 7 and
// 3 give {3, 7} both ways.
ContactQueue::Key ContactQueue::KeyOf(const ColliderState& a, const ColliderState& b) {
  return a.id < b.id ? Key{a.id, b.id} : Key{b.id, a.id};
}

bool ContactQueue::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  ColliderState* sa = StateOf(a);
  ColliderState* sb = StateOf(b);
  if (!sa || !sb) return false;
  return PhysicsWorld::Get().ShouldCollide(*sa, *sb);
}

void ContactQueue::BeginContact(b2Contact* contact) {
  ColliderState* sa = StateOf(contact->GetFixtureA());
  ColliderState* sb = StateOf(contact->GetFixtureB());
  if (!sa || !sb) return;
  bool swap = sa->id > sb->id;
  ColliderState* lo = swap ? sb : sa;
  ColliderState* hi = swap ? sa : sb;
  Key key = KeyOf(*sa, *sb);
  Pair& p = pairs_[key];
  if (p.touching == 0 && !p.entered) {
    p.a = lo->collider;
    p.b = hi->collider;
  }
  // Only the first contact of a pair queues an Enter. A body resting on two chain segments takes
  // the count to 1, then 2, and the second contact stops here.
  if (++p.touching != 1) return;
  bool sensor = IsSensor(contact);
  p.trigger = sensor;
  Event e = MakeEvent(Kind::Enter, key, p.a, p.b);
  e.trigger = sensor;
  e.bodyA = BodyOf(*lo);
  e.bodyB = BodyOf(*hi);
  if (!sensor) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vector2 n = V(wm.normal);
    // Box2D's normal points from fixture A to fixture B. When A has the higher id it is flipped,
    // so stored normals run from the lower id to the higher.
    if (swap) n = -n;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      e.points.push_back({V(wm.points[i]), n, wm.separations[i]});
  }
  b2Body* ba = (swap ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
  b2Body* bb = (swap ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
  e.relativeVelocity = V(bb->GetLinearVelocity() - ba->GetLinearVelocity());
  queue_.push_back(std::move(e));
}

void ContactQueue::EndContact(b2Contact* contact) {
  ColliderState* sa = StateOf(contact->GetFixtureA());
  ColliderState* sb = StateOf(contact->GetFixtureB());
  if (!sa || !sb) return;
  auto it = pairs_.find(KeyOf(*sa, *sb));
  if (it == pairs_.end() || it->second.touching == 0) return;
  Pair& p = it->second;
  // While other contacts of the pair remain, losing one is no exit: going from 2 to 1 queues
  // nothing.
  if (--p.touching != 0) return;
  bool swap = sa->id > sb->id;
  Event e = MakeEvent(Kind::Exit, it->first, p.a, p.b);
  // The flag comes from the pair as recorded at its Enter, so the exit goes to the same family of
  // hooks, trigger or collision.
  e.trigger = p.trigger;
  e.bodyA = BodyOf(swap ? *sb : *sa);
  e.bodyB = BodyOf(swap ? *sa : *sb);
  queue_.push_back(std::move(e));
}

void ContactQueue::CollectStays(b2World& world, int64_t step) {
  std::map<Key, Event> stays;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    ColliderState* sa = StateOf(c->GetFixtureA());
    ColliderState* sb = StateOf(c->GetFixtureB());
    if (!sa || !sb) continue;
    Key key = KeyOf(*sa, *sb);
    auto it = pairs_.find(key);
    // The pair must have had its Enter delivered in an earlier step. One entered in step 5 gets
    // its first Stay in step 6, not a second event in step 5.
    if (it == pairs_.end() || !it->second.entered || it->second.enteredStep >= step) continue;
    b2Body* ba = c->GetFixtureA()->GetBody();
    b2Body* bb = c->GetFixtureB()->GetBody();
    if (!ba->IsAwake() && !bb->IsAwake()) continue;  // resting pairs report nothing
    bool swap = sa->id > sb->id;
    // Several contacts of one pair merge into a single Stay: the first sets the flag, bodies and
    // velocity, and each non-sensor contact adds its points.
    auto [st, fresh] = stays.try_emplace(key, MakeEvent(Kind::Stay, key, it->second.a, it->second.b));
    Event& e = st->second;
    if (fresh) {
      e.trigger = it->second.trigger;
      e.bodyA = BodyOf(swap ? *sb : *sa);
      e.bodyB = BodyOf(swap ? *sa : *sb);
      e.relativeVelocity = V((swap ? ba : bb)->GetLinearVelocity() - (swap ? bb : ba)->GetLinearVelocity());
    }
    if (IsSensor(c)) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    Vector2 n = V(wm.normal);
    if (swap) n = -n;
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      e.points.push_back({V(wm.points[i]), n, wm.separations[i]});
  }
  for (auto& [key, e] : stays) queue_.push_back(std::move(e));
}

// Events are judged when they are dispatched, not when queued, so the pair's touching count may
// already reflect later contacts, while entered reflects the events handled so far.
bool ContactQueue::Admit(const Event& e, int64_t step) {
  auto it = pairs_.find(e.key);
  if (it == pairs_.end()) return false;
  Pair& p = it->second;
  switch (e.kind) {
    case Kind::Enter:
      if (p.entered) return false;
      p.entered = true;
      p.enteredStep = step;
      return true;
    case Kind::Stay:
      return p.entered && p.touching > 0;
    case Kind::Exit: {
      bool was = p.entered;
      p.entered = false;
      // A count above zero means a newer contact began after this exit was queued, and its Enter
      // still needs the pair. If an entered pair parts, touches and parts again before dispatch,
      // the count is 0: the first Exit erases the pair, and the later Enter and Exit find none and
      // are dropped.
      if (p.touching == 0) pairs_.erase(it);
      return was;
    }
  }
  return false;
}

void ContactQueue::Dispatch(int64_t step) {
  size_t i = 0;
  for (; i < queue_.size() && i < kMaxEventsPerDispatch; ++i) {
    if (queue_[i].consumed) continue;
    // Marked before the hooks run, so a FlushFor called from inside one skips this event instead
    // of handling it again.
    queue_[i].consumed = true;
    Event e = queue_[i];  // a hook may grow the queue
    if (Admit(e, step)) Deliver(e);
  }
  if (i < queue_.size())
    Log::Error(
        Str("[Physics2D] Contact hooks kept raising contacts; dropped ", queue_.size() - i, " events"));
  queue_.clear();
}

// Marks entries as consumed rather than removing them, which keeps the index of a Dispatch loop in
// progress valid.
void ContactQueue::FlushFor(int64_t id, bool deliver) {
  auto involves = [id](const Key& k) { return k.first == id || k.second == id; };
  for (size_t i = 0; i < queue_.size(); ++i) {
    if (queue_[i].consumed || !involves(queue_[i].key)) continue;
    queue_[i].consumed = true;
    if (queue_[i].kind != Kind::Exit) continue;  // never delivered: nothing to end
    Event e = queue_[i];
    if (Admit(e, -1) && deliver) Deliver(e);
  }
  // Pairs still touching (their fixtures went without Box2D noticing) end here.
  std::vector<Event> ends;
  // The exits are gathered first and delivered once the walk is over, because a hook could change
  // pairs_ and invalidate the iterator.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (!involves(it->first)) {
      ++it;
      continue;
    }
    if (it->second.entered) {
      Event e = MakeEvent(Kind::Exit, it->first, it->second.a, it->second.b);
      e.trigger = it->second.trigger;
      ends.push_back(std::move(e));
    }
    it = pairs_.erase(it);
  }
  if (deliver)
    for (auto& e : ends) Deliver(e);
}

void ContactQueue::Deliver(const Event& e) {
  Collider2D* a = e.a.Get();
  Collider2D* b = e.b.Get();
  if (!a || !b) return;
  DeliverSide(e, a, b, true);
  // The first side's hooks may have destroyed either collider, so both pointers are fetched again
  // before the second side is told.
  a = e.a.Get();
  b = e.b.Get();
  if (!a || !b) return;
  DeliverSide(e, b, a, false);
}

void ContactQueue::DeliverSide(const Event& e, Collider2D* self, Collider2D* other, bool selfIsA) {
  Handle<Collider2D> hSelf(self), hOther(other);
  Rigidbody2D* selfBody = (selfIsA ? e.bodyA : e.bodyB).Get();
  Rigidbody2D* otherBody = (selfIsA ? e.bodyB : e.bodyA).Get();

  // A snapshot of handles: hooks may add or remove components, which would upset a loop over the
  // live list.
  std::vector<Handle<Behaviour>> receivers;
  auto collect = [&receivers](GameObject* g) {
    if (!g) return;
    for (auto& c : g->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  };
  collect(self->gameObject());
  // A collider's body may sit on another object, whose behaviours hear of the contact too. The
  // comparison stops a shared object from being collected twice.
  if (selfBody && selfBody->gameObject() != self->gameObject()) collect(selfBody->gameObject());

  Collision2D col;
  if (!e.trigger) {
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = otherBody;
    col.otherRigidbody = selfBody;
    // Gives the other side's velocity relative to self, so the stored value, b relative to a,
    // changes sign when self is b.
    col.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
    for (const PointData& p : e.points) {
      ContactPoint2D cp;
      cp.point = p.point;
      // The normal handed to a hook points from the other collider towards self. For a ball (a) on
      // a floor (b) the stored normal is (0, -1), so the ball sees (0, 1) and the floor (0, -1).
      cp.normal = selfIsA ? -p.normal : p.normal;
      cp.separation = p.separation;
      cp.collider = other;
      cp.otherCollider = self;
      cp.rigidbody = otherBody;
      cp.otherRigidbody = selfBody;
      cp.relativeVelocity = col.relativeVelocity;
      col.contacts.push_back(cp);
    }
  }

  for (auto& h : receivers) {
    if (!hSelf || !hOther) return;  // a hook destroyed one side: its exit went out already
    Behaviour* b = h.Get();
    if (!b || !Receives(b)) continue;
    if (e.trigger) {
      switch (e.kind) {
        case Kind::Enter:
          Guarded(b, "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(other); });
          break;
        case Kind::Stay:
          Guarded(b, "OnTriggerStay2D", [&] { b->OnTriggerStay2D(other); });
          break;
        case Kind::Exit:
          Guarded(b, "OnTriggerExit2D", [&] { b->OnTriggerExit2D(other); });
          break;
      }
    } else {
      switch (e.kind) {
        case Kind::Enter:
          Guarded(b, "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(col); });
          break;
        case Kind::Stay:
          Guarded(b, "OnCollisionStay2D", [&] { b->OnCollisionStay2D(col); });
          break;
        case Kind::Exit:
          Guarded(b, "OnCollisionExit2D", [&] { b->OnCollisionExit2D(col); });
          break;
      }
    }
  }
}

}  // namespace engine::detail
