/*
 * Runs a Box2D world beneath the game's rigid bodies and colliders and carries poses between the
 * two. An enabled collider's fixtures ride on the nearest active rigid body at or above its
 * object, or on a static body of its own. Step takes moved transforms into Box2D, advances the
 * world, then writes the new poses back; queued contacts go out in a later frame phase. Component
 * states outlive a disable and are freed by the Release methods, which first take the fixtures out
 * of Box2D.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ShapeBuilder.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine::detail {
namespace {

void HookEnable(Collider2D& c) {
  PhysicsWorld::Get().EnableCollider(c);
}
void HookDisable(Collider2D& c) {
  PhysicsWorld::Get().DisableCollider(c);
}
void HookDestroyed(Collider2D& c) {
  PhysicsWorld::Get().ColliderDestroyed(c);
}
void HookRelease(Collider2D& c) {
  PhysicsWorld::Get().ReleaseCollider(c);
}
const Collider2DHooks kHooks{&HookEnable, &HookDisable, &HookDestroyed, &HookRelease};

constexpr float kPi = 3.14159265358979323846f;

b2BodyType B2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Takes out the first match and keeps the order of the rest; an absent item is no error, so
// callers need not check.
template <typename T>
void EraseOne(std::vector<T*>& v, T* item) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it != v.end()) v.erase(it);
}

// DisableBody asks this so that it builds no new static body for a collider that is being torn
// down.
bool Dying(const Component& c) {
  return !c.IsAlive() || !c.gameObject() || !c.gameObject()->IsAlive();
}

// Keeps layers usable as an index into ignoreMask and as a shift count below 32: layers -1 and 40
// both count as 0.
int ClampLayer(int layer) {
  return layer >= 0 && layer < 32 ? layer : 0;
}

// Box2D leaves resting bodies asleep when what they rest on moves, goes or appears
// under them; they must notice, so PhysicsWorld::WakeAround wakes every dynamic body
// touching or near a body.
class Waker : public b2QueryCallback {
 public:
  explicit Waker(b2Body* self) : self_(self) {}
  bool ReportFixture(b2Fixture* f) override {
    b2Body* b = f->GetBody();
    if (b != self_ && b->GetType() == b2_dynamicBody) b->SetAwake(true);
    // True asks Box2D for the next fixture; false would end the query at the first hit.
    return true;
  }

 private:
  b2Body* self_;
};

// Whether a fixture box of a overlaps one of b: what the broad-phase tree compares.
bool BoxesOverlap(b2Body* a, b2Body* b) {
  for (b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
    for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i)
      for (b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
        for (int32 j = 0; j < fb->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(fa->GetAABB(i), fb->GetAABB(j))) return true;
  return false;
}

// Up to this many rigid bodies, testing their boxes beats querying the tree.
constexpr size_t kFewRigidbodies = 16;

}  // namespace

// The longer image of the two unit axes: a=0, b=2, c=-3, d=0 gives max(2, 3) = 3.
float Affine2::MaxScale() const {
  return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

// A NaN in either map fails the comparison, so it counts as a move.
bool Affine2::Near(const Affine2& o, float tolerance) const {
  return std::fabs(a - o.a) <= tolerance && std::fabs(b - o.b) <= tolerance &&
         std::fabs(c - o.c) <= tolerance && std::fabs(d - o.d) <= tolerance &&
         std::fabs(tx - o.tx) <= tolerance && std::fabs(ty - o.ty) <= tolerance;
}

// The angle is the direction of the turned x axis seen in the xy plane, so it stays within half a
// turn either way: a body at 190 degrees reads back as -170.
void PoseOf(const Transform& t, Vector3& position, float& angle) {
  position = t.position();
  Vector3 axis = t.rotation() * Vector3(1, 0, 0);
  angle = std::atan2(axis.y, axis.x);
}

// Undoes the body's rotation on the collider's world matrix, leaving scale and relative rotation
// in the map. Example: body at (2, 0) turned 90 degrees, child at (2, 3): dx=0, dy=3, cs=0, sn=-1,
// so tx=3 and ty=0.
Affine2 ColliderToBody(const Collider2D& c, const GameObject* owner, Vector3 position, float angle) {
  Matrix4x4 m = c.transform()->localToWorldMatrix();
  float cs = std::cos(-angle), sn = std::sin(-angle);
  float m00 = m.at(0, 0), m10 = m.at(1, 0), m01 = m.at(0, 1), m11 = m.at(1, 1);
  Affine2 r;
  r.a = cs * m00 - sn * m10;
  r.b = sn * m00 + cs * m10;
  r.c = cs * m01 - sn * m11;
  r.d = sn * m01 + cs * m11;
  // A collider on the body's own object sits at the body origin, so its offset stays exactly zero.
  if (c.gameObject() != owner) {
    float dx = m.at(0, 3) - position.x, dy = m.at(1, 3) - position.y;
    r.tx = cs * dx - sn * dy;
    r.ty = sn * dx + cs * dy;
  }
  return r;
}

PhysicsWorld& PhysicsWorld::Get() {
  // Never freed: objects destroyed while the process exits still reach it.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  world_->SetContactListener(&contacts_);
  world_->SetContactFilter(&contacts_);
  collider2DHooks = &kHooks;
  // The handlers call Get when they run, not here: entering Get again while its static is being
  // initialised is undefined.
  Application::AddPhaseHandler(FramePhase::PhysicsStep, [] { Get().Step(Time::fixedDeltaTime()); });
  Application::AddPhaseHandler(FramePhase::AfterPhysicsStep, [] {
    PhysicsWorld& w = Get();
    w.contacts_.Dispatch(w.stepIndex_);
  });
  Physics2D::RegisterComponents();
}

// Reads a's row and b's bit, so the mask must be symmetric for the order of the pair not to
// matter. Layers 3 and 5 test bit 5 of ignoreMask[3].
bool PhysicsWorld::ShouldCollide(const ColliderState& a, const ColliderState& b) const {
  return (ignoreMask[ClampLayer(a.layer)] & (1u << ClampLayer(b.layer))) == 0;
}

// Walks up from the collider's own object, so the nearest body wins. A body that still has its
// b2Body but is no longer active is passed over.
Rigidbody2D* PhysicsWorld::FindBodyFor(Collider2D& c) const {
  for (Transform* t = c.transform(); t; t = t->parent())
    for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>()) {
      BodyState* s = PhysicsAccess::State(*rb);
      if (s && s->body && rb->isActiveAndEnabled()) return rb;
    }
  return nullptr;
}

// The collider's own object is the owner, which makes the offset in ColliderToBody zero. With
// rigidbody left null, the body stays out of rigidbodies_ and UpdateMass ignores it.
BodyState* PhysicsWorld::MakeImplicitBody(ColliderState& s) {
  auto b = std::make_unique<BodyState>();
  b->owner = s.collider->gameObject();
  PoseOf(*b->owner->transform(), b->transformPos, b->transformAngle);
  b->bodyAngle = b->transformAngle;
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = {b->transformPos.x, b->transformPos.y};
  def.angle = b->transformAngle;
  b->body = world_->CreateBody(&def);
  // The raw pointer stays valid after the move below, since only ownership changes hands, not the
  // address.
  AddBody(b.get());
  s.implicitBody = std::move(b);
  return s.implicitBody.get();
}

// The collider's fixtures must be gone before this call: DestroyBody would free them and leave
// s.fixtures pointing at dead memory.
void PhysicsWorld::DropImplicitBody(ColliderState& s) {
  if (!s.implicitBody) return;
  RemoveBody(s.implicitBody.get());
  world_->DestroyBody(s.implicitBody->body);
  s.implicitBody.reset();
}

void PhysicsWorld::Attach(ColliderState& s, BodyState* body) {
  s.body = body;
  body->colliders.push_back(&s);
}

void PhysicsWorld::DestroyFixtures(ColliderState& s) {
  // Box2D ends the touching contacts here; the queue takes the exits.
  if (s.body && s.body->body && !s.fixtures.empty()) {
    // Must come first, while the contacts and boxes that lead to the neighbours still exist.
    WakeAround(s.body->body);
    for (b2Fixture* f : s.fixtures) s.body->body->DestroyFixture(f);
    if (s.body->body->GetType() != b2_staticBody) dynamicBoxesValid_ = false;
  }
  s.fixtures.clear();
  s.built.clear();
}

// Remakes the fixtures when forced, marked dirty or moved relative to the body. Needs s.body set,
// so Attach comes first; callers force it after a change of body, because the old fixtures are
// gone even if the map is equal.
void PhysicsWorld::BuildFixtures(ColliderState& s, bool force) {
  BodyState& b = *s.body;
  b2Vec2 bp = b.body->GetPosition();
  Affine2 m = ColliderToBody(*s.collider, b.owner, {bp.x, bp.y, 0}, b.body->GetAngle());
  // Float precision falls with distance from the origin, so the tolerance grows with it: at (600,
  // 400) it is 0.00001 + 0.001 = 0.00101. A fixed small one would take rounding for movement.
  float tolerance = 1e-5f + 1e-6f * (std::fabs(bp.x) + std::fabs(bp.y));
  bool moved = !m.Near(s.toBody, tolerance);
  if (!force && !s.dirty && !moved) return;
  std::vector<ColliderShape2D> local;
  s.collider->GetShapes(local);
  std::vector<ColliderShape2D> shapes = TransformShapes(local, m);
  // Stored only once the tolerance is passed, so slow drift adds up against the old map instead of
  // slipping by in small steps.
  s.toBody = m;
  // A transform change that leaves the geometry as it was (a symmetric shape flipped)
  // keeps the fixtures, so the contacts go on without an exit and a new enter.
  if (!force && !s.dirty && SameShapes(shapes, s.built)) return;
  s.dirty = false;
  DestroyFixtures(s);
  b2FixtureDef def;
  // Equal density spreads mass by area; UpdateMass then scales the total to the rigid body's own
  // mass.
  def.density = 1;
  def.friction = s.collider->friction();
  def.restitution = s.collider->bounciness();
  def.isSensor = s.collider->isTrigger();
  // Fixtures carry the state's address, so a state must not be deleted while its fixtures live.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
  for (const ColliderShape2D& shape : shapes) CreateFixtures(b.body, shape, def, s.fixtures);
  if (b.body->GetType() != b2_staticBody) dynamicBoxesValid_ = false;
  s.built = std::move(shapes);
  // DestroyFixtures woke the neighbours of the old shape; this wakes those of the new one.
  WakeAround(b.body);
  if (b.rigidbody) UpdateMass(b);
}

// The first call creates the state; later ones reuse it with its id and order but take a new
// sequence number. A call on an enabled collider changes nothing.
void PhysicsWorld::EnableCollider(Collider2D& c) {
  if (world_->IsLocked() || !c.gameObject()) return;
  ColliderState*& st = PhysicsAccess::State(c);
  if (!st) {
    st = new ColliderState;
    st->collider = &c;
    st->id = c.GetInstanceID();
    st->order = nextOrder_++;
    colliders_.push_back(st);
  }
  if (st->enabled) return;
  st->enabled = true;
  Watch(*st);
  st->sequence = nextSequence_++;
  st->layer = c.gameObject()->layer();
  st->dirty = true;
  Rigidbody2D* rb = FindBodyFor(c);
  Attach(*st, rb ? PhysicsAccess::State(*rb) : MakeImplicitBody(*st));
  BuildFixtures(*st, true);
}

void PhysicsWorld::DisableCollider(Collider2D& c) {
  ColliderState* st = PhysicsAccess::State(c);
  if (!st || !st->enabled) return;
  st->enabled = false;
  Unwatch(*st);
  if (BodyState* b = st->body) {
    DestroyFixtures(*st);
    EraseOne(b->colliders, st);
    st->body = nullptr;
    // The remaining fixtures give a new centre and inertia, while the total mass stays that of the
    // component.
    if (b->rigidbody && b->body) UpdateMass(*b);
  }
  // Comes last because b may be the implicit body, which this frees.
  DropImplicitBody(*st);
}

void PhysicsWorld::ColliderDestroyed(Collider2D& c) {
  if (ColliderState* st = PhysicsAccess::State(c)) contacts_.FlushFor(st->id);
}

// Clears the state out of the lists that hold its address before deleting it, and works whether or
// not the collider was disabled first.
void PhysicsWorld::ReleaseCollider(Collider2D& c) {
  ColliderState*& st = PhysicsAccess::State(c);
  if (!st) return;
  if (st->body) {
    DestroyFixtures(*st);
    EraseOne(st->body->colliders, st);
    st->body = nullptr;
  }
  DropImplicitBody(*st);
  contacts_.FlushFor(st->id, false);
  Unwatch(*st);
  // MarkDirty can add the same state several times between syncs, so all copies must go; EraseOne
  // would leave a dangling pointer.
  std::erase(reshaped_, st);
  EraseOne(colliders_, st);
  delete st;
  st = nullptr;
}

// Leaves the rebuild to the next sync, so several changes in between cost one. A disabled collider
// is skipped because EnableCollider builds afresh anyway.
void PhysicsWorld::MarkDirty(Collider2D& c) {
  if (ColliderState* st = PhysicsAccess::State(c); st && st->enabled) {
    st->dirty = true;
    reshaped_.push_back(st);
  }
}

// Needs owner and rigidbody already set. The watch count raised here lets TakeUp pass over
// subtrees without bodies or colliders, and RemoveBody must lower it again.
void PhysicsWorld::AddBody(BodyState* b) {
  b->order = nextOrder_++;
  bodies_.push_back(b);
  if (b->rigidbody) rigidbodies_.push_back(b);
  watched_[b->owner].bodies.push_back(b);
  b->owner->transform()->AddWatched(1);
}

void PhysicsWorld::RemoveBody(BodyState* b) {
  EraseOne(bodies_, b);
  if (b->rigidbody) EraseOne(rigidbodies_, b);
  // The count drops only if the body was really listed, so a second removal cannot unbalance it.
  if (auto it = watched_.find(b->owner);
      it != watched_.end() &&
      std::find(it->second.bodies.begin(), it->second.bodies.end(), b) != it->second.bodies.end()) {
    EraseOne(it->second.bodies, b);
    if (it->second.bodies.empty() && it->second.colliders.empty()) watched_.erase(it);
    b->owner->transform()->AddWatched(-1);
  }
}

void PhysicsWorld::Watch(ColliderState& s) {
  if (s.watchedOn) return;
  // Remembered so that Unwatch lowers the count on the same object that Watch raised it on.
  s.watchedOn = s.collider->gameObject();
  watched_[s.watchedOn].colliders.push_back(&s);
  s.watchedOn->transform()->AddWatched(1);
}

void PhysicsWorld::Unwatch(ColliderState& s) {
  if (!s.watchedOn) return;
  if (auto it = watched_.find(s.watchedOn); it != watched_.end()) {
    EraseOne(it->second.colliders, &s);
    if (it->second.bodies.empty() && it->second.colliders.empty()) watched_.erase(it);
  }
  s.watchedOn->transform()->AddWatched(-1);
  s.watchedOn = nullptr;
}

namespace {
// Collects the broad-phase (fattened) boxes of one fixture's proxies.
class ProxyBoxes {
 public:
  ProxyBoxes(const b2BroadPhase& phase, b2Fixture* fixture, int32 child, std::vector<b2AABB>& out)
      : phase_(phase), fixture_(fixture), child_(child), out_(out) {}
  // A fixture gives out its tight boxes but not its proxy ids, so the fat box is found by querying
  // with the tight one. Neighbours turn up too, hence the match on fixture and child.
  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(phase_.GetUserData(proxyId));
    if (proxy->fixture == fixture_ && proxy->childIndex == child_) out_.push_back(phase_.GetFatAABB(proxyId));
    return true;
  }

 private:
  const b2BroadPhase& phase_;
  b2Fixture* fixture_;
  int32 child_;
  std::vector<b2AABB>& out_;
};
}  // namespace

// Fills the box cache on first use after it was invalidated, then tests the body's tight boxes
// against the fat ones.
bool PhysicsWorld::NearDynamicBody(b2Body* body) {
  if (!dynamicBoxesValid_) {
    dynamicBoxes_.clear();
    const b2BroadPhase& phase = world_->GetContactManager().m_broadPhase;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
      // A disabled body has no proxies in the broad phase, so there are no boxes to ask for.
      if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
          ProxyBoxes boxes(phase, f, i, dynamicBoxes_);
          phase.Query(&boxes, f->GetAABB(i));  // the tight box lies inside its fat one
        }
    }
    dynamicBoxesValid_ = true;
  }
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      for (const b2AABB& box : dynamicBoxes_)
        if (b2TestOverlap(f->GetAABB(i), box)) return true;
  return false;
}

void PhysicsWorld::WakeAround(b2Body* body) {
  // Contacts cover pairs Box2D already knows; the box tests below find neighbours that have no
  // contact yet, as after a body is moved into place.
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  // Only dynamic bodies wake, and only rigid bodies are dynamic: while they are few,
  // testing their boxes wakes the same bodies as the tree query for a fraction of it.
  if (rigidbodies_.size() <= kFewRigidbodies) {
    for (BodyState* r : rigidbodies_) {
      b2Body* other = r->body;
      if (other && other != body && other->GetType() == b2_dynamicBody && other->IsEnabled() &&
          BoxesOverlap(body, other))
        other->SetAwake(true);
    }
    return;
  }
  // The query below reports exactly the fixtures whose broad-phase box overlaps: when no
  // dynamic body's does, it would wake nothing (a sync moves dozens of bobbing pick-ups
  // far from the runner every step).
  if (syncing_ && !NearDynamicBody(body)) return;
  // Outside a sync the cache is not consulted, since a step moves bodies without invalidating it.
  Waker waker(body);
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
}

// Lets Box2D work out centre and inertia from the fixtures, then scales them to the component's
// mass.
void PhysicsWorld::UpdateMass(BodyState& b) {
  if (!b.rigidbody || !b.body || b.body->GetType() != b2_dynamicBody) return;
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  // Box2D turns a mass of zero or less into 1, so a tiny positive floor keeps a near-massless body
  // light.
  float mass = std::max(b.rigidbody->mass(), 1e-4f);
  b2MassData out;
  out.mass = mass;
  if (md.mass > 0) {
    float c2 = b2Dot(md.center, md.center);
    out.center = md.center;
    // Box2D gives and takes inertia about the body origin, but only the part about the centre
    // scales with mass alone. With md.mass=2, centre (1, 0), md.I=3 and mass=10: (3 - 2) * 5 + 10
    // * 1 = 15.
    out.I = (md.I - md.mass * c2) * (mass / md.mass) + mass * c2;
  } else {
    out.center = {0, 0};
    // Zero inertia means that torque does not turn the body.
    out.I = 0;
  }
  b.body->SetMassData(&out);
}

void PhysicsWorld::ApplyBodySettings(BodyState& s) {
  if (!s.body || !s.rigidbody || world_->IsLocked()) return;
  Rigidbody2D& rb = *s.rigidbody;
  b2BodyType type = B2Type(rb.bodyType());
  // Leaving dynamic ends the contacts at once, outside the step: the queue takes the exits.
  if (s.body->GetType() != type) {
    // Before SetType, which destroys the contacts that lead to the neighbours.
    WakeAround(s.body);
    s.body->SetType(type);
  }
  s.body->SetGravityScale(rb.gravityScale());
  s.body->SetFixedRotation(rb.freezeRotation());
  s.body->SetEnabled(rb.simulated());
  // Must be last: SetType and SetFixedRotation make Box2D recompute the mass from density.
  UpdateMass(s);
}

// Creates the b2Body at the transform's pose with the velocity kept while there was none, then
// gathers colliders from its subtree. Does nothing if the body already exists.
void PhysicsWorld::EnableBody(Rigidbody2D& r) {
  if (world_->IsLocked() || !r.gameObject()) return;
  BodyState*& st = PhysicsAccess::State(r);
  if (!st) {
    st = new BodyState;
    st->rigidbody = &r;
  }
  if (st->body) return;
  st->owner = r.gameObject();
  PoseOf(*st->owner->transform(), st->transformPos, st->transformAngle);
  st->bodyAngle = st->transformAngle;
  b2BodyDef def;
  def.type = B2Type(r.bodyType());
  def.position = {st->transformPos.x, st->transformPos.y};
  def.angle = st->transformAngle;
  def.gravityScale = r.gravityScale();
  def.fixedRotation = r.freezeRotation();
  def.enabled = r.simulated();
  Vector2 v = PhysicsAccess::PendingVelocity(r);
  def.linearVelocity = {v.x, v.y};
  def.angularVelocity = PhysicsAccess::PendingAngularVelocity(r) * kPi / 180;
  st->body = world_->CreateBody(&def);
  AddBody(st);
  // Take over the enabled colliders below that have no nearer body.
  for (Collider2D* c : r.gameObject()->GetComponentsInChildren<Collider2D>(false)) {
    ColliderState* cs = PhysicsAccess::State(*c);
    // st->body is set by now, so FindBodyFor can return r; a collider with a nearer active body
    // gets that one and is left alone.
    if (!cs || !cs->enabled || cs->body == st || FindBodyFor(*c) != &r) continue;
    if (cs->body) {
      DestroyFixtures(*cs);
      EraseOne(cs->body->colliders, cs);
    }
    DropImplicitBody(*cs);
    Attach(*cs, st);
    BuildFixtures(*cs, true);
  }
  // Covers a body without colliders, for which no BuildFixtures call has set the mass.
  UpdateMass(*st);
}

void PhysicsWorld::DisableBody(Rigidbody2D& r) {
  BodyState* st = PhysicsAccess::State(r);
  if (!st || !st->body || world_->IsLocked()) return;
  b2Vec2 v = st->body->GetLinearVelocity();
  // Kept on the component so that EnableBody can restore the motion; the angular part is in
  // degrees, so pi rad/s is stored as 180.
  PhysicsAccess::PendingVelocity(r) = {v.x, v.y};
  PhysicsAccess::PendingAngularVelocity(r) = st->body->GetAngularVelocity() * 180 / kPi;
  // A copy, because the list is cleared below and the riders are needed again once st->body is
  // null and FindBodyFor passes over r.
  std::vector<ColliderState*> riders = st->colliders;
  for (ColliderState* cs : riders) {
    DestroyFixtures(*cs);
    cs->body = nullptr;
  }
  st->colliders.clear();
  RemoveBody(st);
  world_->DestroyBody(st->body);
  st->body = nullptr;
  st->hasMoveTarget = false;
  // Colliders that live on fall back to a body further up, or to a static one.
  for (ColliderState* cs : riders) {
    if (!cs->enabled || Dying(*cs->collider)) continue;
    Rigidbody2D* other = FindBodyFor(*cs->collider);
    Attach(*cs, other ? PhysicsAccess::State(*other) : MakeImplicitBody(*cs));
    BuildFixtures(*cs, true);
  }
}

// Unlike DisableBody, gives the riders no new body: they are left with a null one, which
// SyncTransforms skips.
void PhysicsWorld::ReleaseBody(Rigidbody2D& r) {
  BodyState*& st = PhysicsAccess::State(r);
  if (!st) return;
  if (st->body) {
    for (ColliderState* cs : st->colliders) {
      DestroyFixtures(*cs);
      cs->body = nullptr;
    }
    RemoveBody(st);
    world_->DestroyBody(st->body);
  }
  delete st;
  st = nullptr;
}

void PhysicsWorld::PushTransform(BodyState& b) {
  Vector3 p;
  float angle;
  PoseOf(*b.owner->transform(), p, angle);
  // An exact comparison works because PullTransform stores the pose as read back, so the step's
  // own writes do not look like moves by game code.
  if (p.x == b.transformPos.x && p.y == b.transformPos.y && angle == b.transformAngle) return;
  b.transformPos = p;
  b.transformAngle = angle;
  b.bodyAngle = angle;
  // Wakes what rested on the old place; the second call wakes what is near the new one.
  WakeAround(b.body);
  b.body->SetTransform({p.x, p.y}, angle);
  if (b.body->GetType() != b2_staticBody) dynamicBoxesValid_ = false;
  WakeAround(b.body);
}

void PhysicsWorld::PullTransform(BodyState& b) {
  if (!b.rigidbody || b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) return;
  Transform* t = b.owner->transform();
  b2Vec2 bp = b.body->GetPosition();
  float ba = b.body->GetAngle();
  Vector3 cur = t->position();
  if (bp.x != cur.x || bp.y != cur.y) t->SetPosition({bp.x, bp.y, cur.z});
  // Compares with the raw angle last written, as the transform's own angle wraps at half a turn
  // and would differ from a body that has spun further.
  if (ba != b.bodyAngle) {
    t->SetRotation(Quaternion::Euler(0, 0, ba * 180 / kPi));
    b.bodyAngle = ba;
  }
  // Read back rather than copied from the body: the trip through degrees and a quaternion rounds,
  // and PushTransform compares exactly.
  PoseOf(*t, b.transformPos, b.transformAngle);
}

// Collects the watched bodies and colliders at and below a moved transform. If both a parent and
// its child are in moved_, the child is reached twice; the mark keeps it from being listed twice.
void PhysicsWorld::TakeUp(const Transform* t) {
  if (t->watchedBelow() == 0) return;
  if (t->watchedHere() > 0)
    if (auto it = watched_.find(t->gameObject()); it != watched_.end()) {
      for (BodyState* b : it->second.bodies)
        if (b->syncMark != syncMark_) {
          b->syncMark = syncMark_;
          syncBodies_.push_back(b);
        }
      for (ColliderState* c : it->second.colliders)
        if (c->syncMark != syncMark_) {
          c->syncMark = syncMark_;
          syncColliders_.push_back(c);
        }
    }
  for (int i = 0, n = t->childCount(); i < n; ++i) TakeUp(t->GetChild(i));
}

void PhysicsWorld::SyncTransforms() {
  if (world_->IsLocked()) return;
  // Only what moved (or whose shape or layer changed) since the last sync: a level's
  // hundreds of resting colliders cost nothing here.
  Transform::TakeMoved(moved_);
  if (moved_.empty() && reshaped_.empty()) return;
  // Bodies moved since the last sync (the step, game code): take the boxes afresh.
  dynamicBoxesValid_ = false;
  syncing_ = true;
  // A new number makes all older marks stale at once, so none need resetting. States start at 0
  // and the first sync uses 1.
  ++syncMark_;
  syncBodies_.clear();
  syncColliders_.clear();
  if (!watched_.empty())
    for (Transform* t : moved_) TakeUp(t);
  for (ColliderState* c : reshaped_)
    if (c->syncMark != syncMark_) {
      c->syncMark = syncMark_;
      syncColliders_.push_back(c);
    }
  reshaped_.clear();
  // In creation order, as a sync of everything would take them.
  auto byOrder = [](const auto* a, const auto* b) { return a->order < b->order; };
  std::sort(syncBodies_.begin(), syncBodies_.end(), byOrder);
  std::sort(syncColliders_.begin(), syncColliders_.end(), byOrder);
  // Bodies go first: BuildFixtures measures against the new body pose, so a collider that moved
  // along with its body gets the same map and keeps its fixtures.
  for (BodyState* b : syncBodies_) PushTransform(*b);
  for (ColliderState* s : syncColliders_) {
    if (!s->enabled || !s->body) continue;
    int layer = s->collider->gameObject()->layer();
    if (layer != s->layer) {
      s->layer = layer;
      // The layer lives in the state, not in the fixture, so Box2D must be told to filter the
      // existing pairs again.
      for (b2Fixture* f : s->fixtures) f->Refilter();
    }
    BuildFixtures(*s, false);
  }
  syncing_ = false;
}

void PhysicsWorld::RefilterAll() {
  for (ColliderState* s : colliders_)
    for (b2Fixture* f : s->fixtures) f->Refilter();
}

// Syncs, turns move targets into velocities, steps, undoes drift on frozen axes and writes the
// poses back, in that order. The negated test also turns away a NaN dt.
void PhysicsWorld::Step(float dt) {
  if (!(dt > 0) || world_->IsLocked()) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  SyncTransforms();
  for (BodyState* b : rigidbodies_) {
    if (!b->body->IsEnabled()) continue;
    b2Body* body = b->body;
    b->frozenPos = body->GetPosition();
    if (b->hasMoveTarget) {
      if (body->GetType() == b2_staticBody) {
        body->SetTransform(b->moveTarget, body->GetAngle());
        b->hasMoveTarget = false;
      } else {
        // The velocity set below serves just this step; the saved one is put back afterwards so
        // that the move leaves no momentum.
        b->savedVelocity = body->GetLinearVelocity();
        // Box2D caps a step's travel; a longer move is a teleport.
        if (b2Distance(b->moveTarget, body->GetPosition()) > 0.99f * b2_maxTranslation)
          body->SetTransform(b->moveTarget, body->GetAngle());
        // The speed that covers the gap in one step: 0.5 units at dt=0.02 is 25 units per second.
        // After a teleport the gap, and so the speed, is zero.
        body->SetLinearVelocity((1.0f / dt) * (b->moveTarget - body->GetPosition()));
      }
    }
    RigidbodyConstraints2D k = b->rigidbody->constraints();
    b2Vec2 v = body->GetLinearVelocity();
    if (HasConstraint(k, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasConstraint(k, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    if (v != body->GetLinearVelocity()) body->SetLinearVelocity(v);
  }
  const Clock::time_point box2dStart = Clock::now();
  // Eight velocity and three position iterations.
  world_->Step(dt, 8, 3);
  const Clock::time_point box2dEnd = Clock::now();
  ++stepIndex_;
  for (BodyState* b : rigidbodies_) {
    if (!b->body->IsEnabled()) continue;
    b2Body* body = b->body;
    if (b->hasMoveTarget) {
      body->SetLinearVelocity(b->savedVelocity);
      b->hasMoveTarget = false;
    }
    RigidbodyConstraints2D k = b->rigidbody->constraints();
    bool fx = HasConstraint(k, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasConstraint(k, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
      b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
      // Zero velocity before the step is not enough, since contacts can still push the body, so
      // the frozen coordinate is restored too.
      if (fx) p.x = b->frozenPos.x, v.x = 0;
      if (fy) p.y = b->frozenPos.y, v.y = 0;
      if (p != body->GetPosition()) body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
    }
    // After the constraint fix, so the transform gets the final position.
    PullTransform(*b);
  }
  contacts_.CollectStays(*world_, stepIndex_);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ++stepStats.steps;
  // Covers the whole step with sync and contact collection; box2dSeconds holds the solver's share
  // of it.
  stepStats.seconds += seconds;
  stepStats.box2dSeconds += std::chrono::duration<double>(box2dEnd - box2dStart).count();
  stepStats.worstSeconds = std::max(stepStats.worstSeconds, seconds);
}

}  // namespace engine::detail
