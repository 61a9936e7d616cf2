/*
 * Forwards motion, forces and settings to a Box2D body while there is one, and otherwise falls
 * back on values kept in the component or on the transform. Type, mass, constraints and the
 * simulated flag are stored here first and then applied through PhysicsWorld, while velocity and
 * pose are written straight to the body. Angles are degrees on this side and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "PhysicsWorld.h"
#include "engine/Transform.h"

namespace engine {
namespace {
constexpr float kDegPerRad = 180.0f / 3.14159265358979323846f;
// Null both without a state and with a state that has no body yet, so callers need a single check.
b2Body* BodyOf(const Rigidbody2D& r) {
  detail::BodyState* s = PhysicsAccess::State(r);
  return s ? s->body : nullptr;
}
}  // namespace

Rigidbody2D::Rigidbody2D() {
  detail::PhysicsWorld::Get();
}

Rigidbody2D::~Rigidbody2D() {
  detail::PhysicsWorld::Get().ReleaseBody(*this);
}

void Rigidbody2D::OnEnable() {
  detail::PhysicsWorld::Get().EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
  detail::PhysicsWorld::Get().DisableBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (state_) detail::PhysicsWorld::Get().ApplyBodySettings(*state_);
}

Vector2 Rigidbody2D::velocity() const {
  if (b2Body* b = BodyOf(*this)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  // Holds the last velocity set while there was no body.
  return pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (b2Body* b = BodyOf(*this)) {
    b->SetLinearVelocity({v.x, v.y});
    // A sleeping body isn't moved by the solver, so a non-zero velocity has to wake it. Setting
    // zero leaves a sleeper asleep.
    if (b->GetType() != b2_staticBody && (v.x != 0 || v.y != 0)) b->SetAwake(true);
  } else {
    pendingVelocity_ = v;
  }
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = BodyOf(*this)) return b->GetAngularVelocity() * kDegPerRad;
  return pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = BodyOf(*this))
    b->SetAngularVelocity(degreesPerSecond / kDegPerRad);
  else
    pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* b = BodyOf(*this)) {
    b->SetGravityScale(scale);
    // Without this a sleeping body would hang where it is under its new gravity; only dynamic
    // bodies feel gravity.
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

void Rigidbody2D::SetMass(float mass) {
  // Zero and negative masses are raised to the floor: SetMass(0) stores 0.0001.
  mass_ = std::max(mass, 1e-4f);
  if (state_) detail::PhysicsWorld::Get().ApplyBodySettings(*state_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Only the rotation bit is cleared, so the other constraints survive the change.
  int k = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  if (freeze) k |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(k));
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  if (state_) detail::PhysicsWorld::Get().ApplyBodySettings(*state_);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (state_) detail::PhysicsWorld::Get().ApplyBodySettings(*state_);
}

Vector2 Rigidbody2D::position() const {
  if (b2Body* b = BodyOf(*this)) return {b->GetPosition().x, b->GetPosition().y};
  Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
  Vector3 cur = transform()->position();
  transform()->SetPosition({p.x, p.y, cur.z});
  // The next sync sees the moved transform and teleports the body; do it now so
  // reads in between agree.
  if (b2Body* b = BodyOf(*this)) {
    b->SetTransform({p.x, p.y}, b->GetAngle());
    // Keeps the stored pose in step with the transform just moved.
    detail::PoseOf(*transform(), state_->transformPos, state_->transformAngle);
  }
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = BodyOf(*this)) return b->GetAngle() * kDegPerRad;
  Vector3 p;
  float angle;
  detail::PoseOf(*transform(), p, angle);
  return angle * kDegPerRad;
}

void Rigidbody2D::SetRotation(float degrees) {
  transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
  if (b2Body* b = BodyOf(*this)) {
    b->SetTransform(b->GetPosition(), degrees / kDegPerRad);
    detail::PoseOf(*transform(), state_->transformPos, state_->transformAngle);
    // The angle changed here, so its stored copy is renewed as well; SetPosition keeps the body's
    // angle and has no need to.
    state_->bodyAngle = b->GetAngle();
  }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = BodyOf(*this);
  // Forces without a body are dropped, not kept for later as a velocity is.
  if (!b) return;
  // An impulse changes a dynamic body's velocity at once, by impulse / mass: 10 on a mass of 2
  // adds 5. A force acts over the next step instead.
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    b->ApplyForceToCenter({force.x, force.y}, true);
}

// A force whose line misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  b2Body* b = BodyOf(*this);
  if (!b) return;
  if (mode == ForceMode2D::Impulse)
    b->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
  else
    b->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = BodyOf(*this);
  if (!b) return;
  if (mode == ForceMode2D::Impulse)
    b->ApplyAngularImpulse(torque, true);
  else
    b->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
  // With no body to carry the move, the transform jumps there at once and keeps its z.
  if (!state_ || !state_->body) {
    Vector3 cur = transform()->position();
    transform()->SetPosition({position.x, position.y, cur.z});
    return;
  }
  // The body doesn't move during this call. A second call before the target is used replaces the
  // first.
  state_->hasMoveTarget = true;
  state_->moveTarget = {position.x, position.y};
}

bool Rigidbody2D::IsSleeping() const {
  b2Body* b = BodyOf(*this);
  // Having no body counts as not sleeping.
  return b && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
  if (b2Body* b = BodyOf(*this)) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = BodyOf(*this)) b->SetAwake(true);
}

}  // namespace engine
