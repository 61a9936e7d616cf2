#pragma once
// The component on every pooled effect instance: play, stop, flip, layer, lifetime and
// release, including release when its non-looping particle system stops by itself.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

class PoolableFx : public engine::Behaviour {
 public:
  ~PoolableFx() override;

  std::string Name;
  bool AutoRelease = false;
  engine::Event<bool> StateChanged{"PoolableFx.StateChanged"};
  engine::Handle<engine::Transform> CachedTransform;

  // The live particle systems, in the order Init found them.
  std::vector<engine::fx::ParticleSystem*> ParticleSystems() const;
  // There is a particle system and the first one is emitting.
  bool IsPlaying() const;
  bool InUse() const { return _inUse; }
  void SetInUse(bool value);

  PoolableFx* Play();
  void Stop(engine::fx::StopBehavior behavior);
  void Release();
  // Switches AutoRelease off and releases after `duration` seconds of game time.
  engine::RoutineHandle ReleaseAfter(float duration);
  PoolableFx* AppendLifetime(float lifetime);
  float GetLifeTime() const;
  PoolableFx* Flip();
  PoolableFx* Flip(bool needFlip);
  bool isFlipped() const { return _isFlipped; }
  // The object and everything below it.
  PoolableFx* SetLayer(int layer);
  // Stops emitting and unparents, so the effect finishes in place.
  void DetachFromObject();
  void ClearTrails();

  // Used by the pool.
  void Reset();
  void Init();

 protected:
  void OnDestroy() override;

 private:
  void OnParticleSystemStopped(engine::fx::ParticleSystem* system);
  void SetTrailsEnabled(bool enabled);

  struct System {
    engine::Handle<engine::fx::ParticleSystem> system;
    float defaultLifetime = 0;
  };
  std::vector<engine::Handle<engine::fx::TrailRenderer>> _trails;
  std::vector<System> _particleSystems;
  bool _isFlipped = false;
  engine::Vector3 _startScale{1, 1, 1};
  bool _inUse = true;
};
