#pragma once
// The 2D physics world: gravity, the layer collision matrix and the queries.
// It steps on the application's physics phase (FramePhase::PhysicsStep) with the
// fixed delta time; contacts found during a step are queued and the hooks run after
// it (FramePhase::AfterPhysicsStep), since Box2D forbids changing bodies inside its
// callbacks. Ends of contact raised outside a step (a disable, a body-type change)
// join the same queue. Destroying a collider delivers its pending exits at once, so
// the survivor never holds a pointer to a freed collider.
#include <limits>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the asked distance (of the search length when unbounded)
  Transform* transform() const { return collider ? collider->transform() : nullptr; }
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  // How far an unbounded ray looks.
  static constexpr float MaxRayLength = 100000.0f;

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  // Whether queries report trigger colliders (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The nearest hit along the ray, or an empty hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                              int layerMask = DefaultRaycastLayers);
  // One hit per collider, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
  // The collider containing point that is nearest the camera (smallest world z);
  // among equal z, the one enabled first.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  // Every collider containing point, nearest the camera first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);

  // The layer collision matrix (all pairs collide by default).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that layer collides with, as a mask.
  static int GetLayerCollisionMask(int layer);

  // Pushes moved transforms to the bodies now (queries do it themselves).
  static void SyncTransforms();

  // What the physics steps have cost since the last reset: the whole step (transform
  // sync, Box2D, write-back, contact collection) and Box2D's own part of it.
  struct StepStats {
    long long steps = 0;
    double seconds = 0;
    double box2dSeconds = 0;
    double worstSeconds = 0;
  };
  static StepStats stepStats();
  static void ResetStepStats();
  // Registers every physics component type with the template registry. The module
  // does it when it starts; calling it again is harmless.
  static void RegisterComponents();
};

}  // namespace engine
