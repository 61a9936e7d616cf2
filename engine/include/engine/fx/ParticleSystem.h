#pragma once
// A particle system: emits by rate and bursts, moves particles with gravity, colours and
// sizes them over their lifetime, and draws each as a textured quad facing the camera.
// It steps in Update with Time::deltaTime and is deterministic for a given randomSeed.
//
// States: stopped (nothing alive, not emitting) -> playing (emitting) -> stopping (not
// emitting, particles still alive) -> stopped. A system that reaches stopped by itself
// (a non-looping system past its duration, or one told to stop emitting, once its last
// particle dies) raises Stopped; stopping and clearing at once does not.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Renderer.h"
#include "engine/fx/MinMaxCurve.h"
#include "engine/fx/Particle.h"

namespace engine {
namespace gfx {
class Material;
class Mesh;
}  // namespace gfx

namespace fx {

enum class SimulationSpace { Local, World };
enum class StopBehavior { StopEmittingAndClear, StopEmitting };
enum class ShapeType { Point, Circle, Cone, Box };

struct Burst {
  float time = 0;
  MinMaxCurve count = 10.0f;  // rounded to a whole number when it fires
  int cycleCount = 1;         // 0 repeats for as long as the system emits
  float repeatInterval = 0.01f;
};

struct MainModule {
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startRotation = 0.0f;  // radians
  MinMaxGradient startColor;
  float gravityModifier = 0;  // times (0, -9.81)
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
};

struct EmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;  // per second; curves run over the duration
  std::vector<Burst> bursts;
};

struct ShapeModule {
  ShapeType shapeType = ShapeType::Cone;
  float radius = 1;  // circle and cone base
  float angle = 25;  // cone half-angle in degrees, around +y
  Vector3 boxSize{1, 1, 0};
};

struct ColorOverLifetimeModule {
  bool enabled = false;
  fx::Gradient color;
};

struct SizeOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve size{1.0f, AnimationCurve::Linear(0, 1, 1, 0)};
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  // Resource path of the particle texture ("FX/Dot" is assets/FX/Dot.png); empty draws a soft round dot.
  std::string texture;
  // With useAutoRandomSeed each play draws a new seed; otherwise every play repeats exactly.
  bool useAutoRandomSeed = true;
  uint32_t randomSeed = 0;

  // Raised when the system comes to a stop by itself (see above).
  Event<ParticleSystem*> Stopped{"ParticleSystem.Stopped"};

  // With children, the systems on objects below this one do the same.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Advances by t seconds at once (as if that time had passed), playing if it was stopped.
  void Simulate(float t, bool withChildren = true, bool restart = false);

  bool isPlaying() const { return state_ != State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing; }
  bool isStopped() const { return state_ == State::Stopped; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle of the duration.
  float time() const { return time_; }
  void SetTime(float t);

  // Copies up to buffer size live particles into buffer; returns how many.
  int GetParticles(std::vector<Particle>& buffer) const;
  // Replaces the live particles by the first count of buffer (extra ones beyond maxParticles are dropped).
  void SetParticles(const std::vector<Particle>& buffer, int count);

  // The systems on this object and every object below it, this one first, depth first.
  std::vector<ParticleSystem*> SystemsInHierarchy() const;

  Bounds bounds() const override;
  void Draw(gfx::RenderDevice& device, const Camera& camera) override;
  const char* TypeName() const override { return "ParticleSystem"; }

  // One step of the simulation; Update calls it with Time::deltaTime.
  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Stopping };
  void PlaySelf();
  void StopSelf(StopBehavior behavior);
  void Emit(int count);
  void EmitFor(float from, float step);
  float NextRandom();
  Particle MakeParticle();
  Vector3 GravityInSimulationSpace() const;

  State state_ = State::Stopped;
  float time_ = 0;
  double emitAccumulator_ = 0;    // double: sixty small steps must add up to a whole particle
  std::vector<int> burstCycles_;  // cycles fired per burst in the current loop
  std::vector<Particle> particles_;
  uint64_t rng_ = 0;
  std::unique_ptr<gfx::Mesh> mesh_;
  std::shared_ptr<gfx::Material> material_;
};

}  // namespace fx
}  // namespace engine
