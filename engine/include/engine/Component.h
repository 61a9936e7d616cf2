#pragma once
// Components and behaviours. The engine calls a behaviour's hooks in a fixed order
// and, among behaviours, in creation order: Awake (first activation), OnEnable,
// Start (once, before the first Update, in the frame after it became enabled),
// FixedUpdate (each physics step), Update, LateUpdate, OnDisable, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class RoutineHost;
struct RoutineHandle;
class Routine;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // The component type's registered name (templates, messages); "" when unregistered.
  virtual const char* TypeName() const { return ""; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend void DestroyImmediate(Object* object);
  GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines hosted here stop when the behaviour is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

 protected:
  Behaviour() = default;

 private:
  friend class GameObject;
  friend class World;
  friend void DestroyImmediate(Object* object);
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  int64_t eligibleFrame_ = 0;  // first frame whose Update this behaviour may get
  size_t worldIndex_ = SIZE_MAX;
  uint8_t drawList_ = 0;  // which of the world's draw lists holds it (renderers, cameras)
};

}  // namespace engine
