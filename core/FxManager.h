#pragma once
// The effect catalogue (resource "FXs") and the registry of effects handed out. Effects
// are asked for by name and come from the pool on "FXsPool"; they go back on Release,
// after ReleaseAfter, or by themselves when a non-looping effect with AutoRelease stops.
//
// "FXs" is JSON: { "Groups": [{ "Name": "Coins" }],
//                  "Effects": [{ "TemplateObject": "FX/FlightCoins", "Group": { "Name": "Coins" },
//                                "InstancesCount": 14 }] }
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Fx.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class PoolableFx;

class FxManager {
 public:
  // The catalogue, loaded from "FXs" on first use (an empty one, logged, when it is missing).
  static FxManager* Instance();
  // Raised whenever an instance is reset on its way back to the pool.
  static engine::Event<PoolableFx*> ResetFx;

  std::vector<EffectGroup> Groups;
  std::vector<Fx> Effects;

  // Indexes the catalogue and starts creating the instances ahead, over several frames.
  static void Init();

  static PoolableFx* Get(const std::string& type, engine::Transform* parent);
  // Not playing; null (warned) for an unknown name.
  static PoolableFx* Get(const std::string& type, engine::Transform* parent, engine::Vector3 localPosition,
                         bool autoRelease);
  static PoolableFx* GetAndPlay(const std::string& type, engine::Transform* parent);
  static PoolableFx* GetAndPlay(const std::string& type, engine::Transform* parent,
                                engine::Vector3 localPosition, bool autoRelease);
  // Returns the instance to the pool when it was handed out by Get; otherwise nothing.
  static void Release(PoolableFx* poolableFx);
  // Returns every handed-out instance of the group's effects.
  static void Release(const EffectGroup& group);

  // Handed out and not yet released (live ones only).
  static int UsedCount();
  // Forgets the loaded catalogue, so the next Instance() reads "FXs" again.
  static void Unload();

 private:
  std::map<std::string, std::vector<const Fx*>> _effectsByGroup;
  std::map<std::string, const Fx*> _effectsByType;
  std::vector<engine::Handle<PoolableFx>> _usedEffects;
  static std::unique_ptr<FxManager> _instance;
};
