#pragma once
// A 2D rigid body on Box2D. The colliders on its object and below it (unless a nearer
// body sits between) ride on it. Each physics step the transform is pushed to the body
// when something else moved it, and the body's pose is written back afterwards; there
// is no interpolation between steps.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace detail {
struct BodyState;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Bit flags.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;
  const char* TypeName() const override { return "Rigidbody2D"; }

  // The type can change at run time; leaving Dynamic ends its contacts with static
  // colliders (their exits are dispatched after the next physics step).
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // The mass is set, not derived from the collider areas; the centre of mass and the
  // inertia follow the shapes.
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  // An unsimulated body keeps its colliders but takes part in nothing (contacts end).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The body's pose; the setters teleport the body and its transform.
  Vector2 position() const;
  void SetPosition(Vector2 position);
  float rotation() const;  // degrees
  void SetRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to position during the next physics step, sweeping through what
  // lies between; its velocity is back to what it was afterwards.
  void MovePosition(Vector2 position);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsAccess;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  bool simulated_ = true;
  Vector2 pendingVelocity_{};  // kept while there is no body
  float pendingAngularVelocity_ = 0;
  detail::BodyState* state_ = nullptr;
};

}  // namespace engine
