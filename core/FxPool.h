#pragma once
// The idle effect instances, per name in first-in first-out queues, on the persistent
// object "FXsPool" parked at world (1000, 1000, 0).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Fx.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}
class PoolableFx;

class FxPool : public engine::Behaviour {
 public:
  // The pool component, made with its object on first use.
  static FxPool* Instance();
  static engine::Transform* Root();

  // Keeps the entries and creates each one's InstancesCount instances, one after another,
  // with a frame's pause after the 1st, 11th, 21st ... instance; then runs complete.
  void Init(std::vector<Fx> entries, std::function<void()> complete);
  // An idle instance (or a new one) under parent at world position; null (warned) for an unknown name.
  PoolableFx* Get(const std::string& type, engine::Transform* parent, engine::Vector3 position);
  // Resets the instance and queues it again.
  void Release(PoolableFx* instance);

  // Idle instances queued under a name (dead ones included until they are met).
  int QueuedCount(const std::string& type) const;
  int CreatedCount() const { return created_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine PreCreate(std::vector<Fx> entries, std::function<void()> complete);
  PoolableFx* Create(const std::string& type, engine::Transform* parent, engine::Vector3 position);
  PoolableFx* InstantiatePoolableFx(const Fx& entry, engine::Transform* parent, engine::Vector3 position);

  std::vector<Fx> _objects;
  std::map<std::string, std::deque<engine::Handle<PoolableFx>>> _pool;
  int created_ = 0;
  static engine::Handle<FxPool> _instance;
};
