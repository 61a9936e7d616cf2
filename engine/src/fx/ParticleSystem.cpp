/*
 * Emits, moves and draws particles as rotated quads. Update feeds frame time to Step, which ages
 * the live particles, then emits new ones through EmitFor, Emit and MakeParticle. Playing moves to
 * Stopping when emission ends, and to Stopped once the last particle is gone. Positions stay in
 * simulation space, so gravity, spawning, bounds and Draw each have to handle the local and world
 * cases consistently. The random stream is reseeded only when play starts from Stopped.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "FxDrawing.h"
#include "FxRandom.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderDevice.h"

namespace engine::fx {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = -9.81f;
// Shortest duration a cycle may have, so a zero duration cannot spin the emitter forever.
constexpr float kMinDuration = 0.05f;
// Shortest repeat interval of a burst, for the same reason.
constexpr float kMinRepeatInterval = 0.001f;
// Each quad takes four vertices of the 16-bit mesh.
constexpr size_t kMaxDrawnParticles = gfx::Mesh::kMaxVertices / 4;

// The generator is shared by the whole process and starts from a constant, so the seeds handed out
// depend only on how many were taken before.
uint32_t NextAutoSeed() {
  static uint64_t state = detail::SeedState(0x5eed);
  return detail::NextRandom32(state);
}
}  // namespace

ParticleSystem::ParticleSystem() : mesh_(std::make_unique<gfx::Mesh>()) {
  mesh_->MarkDynamic();
}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::Update() {
  Step(Time::deltaTime());
}

// A component without a game object yields just itself, so the calls with children still work on
// it.
std::vector<ParticleSystem*> ParticleSystem::SystemsInHierarchy() const {
  if (!gameObject()) return {const_cast<ParticleSystem*>(this)};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlaySelf();
  for (ParticleSystem* s : SystemsInHierarchy()) s->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  if (!withChildren) return StopSelf(behavior);
  for (ParticleSystem* s : SystemsInHierarchy()) s->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  auto clearOne = [](ParticleSystem* s) {
    // This empties a playing system without stopping its emission. The Stopped event is not raised
    // here; only Step raises it.
    s->particles_.clear();
    // A system that was only waiting for its last particles is done now, by request.
    if (s->state_ == State::Stopping) s->state_ = State::Stopped;
  };
  if (!withChildren) return clearOne(this);
  for (ParticleSystem* s : SystemsInHierarchy()) clearOne(s);
}

// Runs each system through the whole of t before starting the next. A system that is stopped gets
// started even without restart, and it is left in whatever state the steps bring it to.
void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  std::vector<ParticleSystem*> systems =
      withChildren ? SystemsInHierarchy() : std::vector<ParticleSystem*>{this};
  for (ParticleSystem* s : systems) {
    if (restart) {
      s->particles_.clear();
      s->state_ = State::Stopped;
    }
    if (s->state_ == State::Stopped) s->PlaySelf();
    // Fixed sub-steps keep the result independent of how t is split.
    constexpr float kStep = 1.0f / 60.0f;
    // For t = 0.04 the steps are 1/60, 1/60 and about 0.0067. The small threshold skips a
    // remainder that is only rounding error.
    for (float left = t; left > 1e-6f; left -= kStep) s->Step(std::min(left, kStep));
  }
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Playing) return;
  // Restarting while the last particles are still fading keeps them, the random stream and the
  // fractional emission. Only a start from Stopped resets the latter two, while the cycle time and
  // burst counts restart in both cases.
  if (state_ == State::Stopped) {
    rng_ = detail::SeedState(useAutoRandomSeed ? NextAutoSeed() : randomSeed);
    emitAccumulator_ = 0;
  }
  time_ = 0;
  burstCycles_.assign(emission.bursts.size(), 0);
  state_ = State::Playing;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
  if (behavior == StopBehavior::StopEmittingAndClear) {
    particles_.clear();
    state_ = State::Stopped;
    return;
  }
  // Live particles go on ageing; Step finishes the change to Stopped when none remain.
  if (state_ == State::Playing) state_ = State::Stopping;
}

void ParticleSystem::SetTime(float t) {
  float duration = std::max(main.duration, kMinDuration);
  t = std::max(t, 0.0f);
  // With a duration of 2, t = 2.5 becomes 0.5 when looping and 2 when not.
  time_ = main.loop ? std::fmod(t, duration) : std::min(t, duration);
  burstCycles_.assign(emission.bursts.size(), 0);
  for (size_t i = 0; i < emission.bursts.size(); ++i) {
    const Burst& b = emission.bursts[i];
    float interval = std::max(b.repeatInterval, kMinRepeatInterval);
    // Marks bursts before the new time as already fired, so that the next step does not release
    // them together. A burst at 0 repeating every 0.5, with time_ at 1.2, counts 0, 0.5 and 1.0,
    // leaving 1.5 as the next. The comparison is strict, so a burst exactly at time_ is still to
    // come.
    while ((b.cycleCount == 0 || burstCycles_[i] < b.cycleCount) &&
           b.time + burstCycles_[i] * interval < time_)
      ++burstCycles_[i];
  }
}

float ParticleSystem::NextRandom() {
  return detail::NextRandom01(rng_);
}

// Local particles are later drawn through the object's matrix, so gravity is first turned into
// local space; otherwise a rotated object would tilt its fall.
Vector3 ParticleSystem::GravityInSimulationSpace() const {
  Vector3 g{0, kGravity * main.gravityModifier, 0};
  if (main.simulationSpace == SimulationSpace::Local && transform())
    g = transform()->worldToLocalMatrix().MultiplyVector(g);
  return g;
}

// Existing particles advance before emission, so a new particle is not aged by the step that
// creates it.
void ParticleSystem::Step(float dt) {
  if (state_ == State::Stopped || dt < 0) return;
  if (!particles_.empty()) {
    const Vector3 g = GravityInSimulationSpace() * dt;
    for (Particle& p : particles_) {
      p.remainingLifetime -= dt;
      // Velocity changes before position, so the move already uses this step's gravity.
      p.velocity += g;
      p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  }
  if (state_ == State::Playing) {
    const float duration = std::max(main.duration, kMinDuration);
    float left = dt;
    while (left > 0) {
      // Splits the step where a cycle ends. With duration 1, time_ at 0.9 and dt = 0.3, it emits
      // for 0.1, wraps to 0 with fresh burst counts, then emits for 0.2.
      float step = std::min(left, duration - time_);
      EmitFor(time_, step);
      time_ += step;
      left -= step;
      // The tolerance treats a time that rounding left just short of the end as the end, instead
      // of leaving a sliver of a cycle.
      if (time_ < duration - 1e-6f) break;
      if (!main.loop) {
        time_ = duration;
        state_ = State::Stopping;
        break;
      }
      time_ = 0;
      burstCycles_.assign(emission.bursts.size(), 0);
    }
  }
  if (state_ == State::Stopping && particles_.empty()) {
    // The state changes before the event, so a handler sees Stopped and can start the system
    // again.
    state_ = State::Stopped;
    Stopped.Raise(this);
  }
}

// Emits for the window from from up to, but not including, from + step. The caller keeps that
// window inside one cycle and advances time_ afterwards, so particles born here share the window's
// start time.
void ParticleSystem::EmitFor(float from, float step) {
  const float to = from + step;
  if (!emission.enabled || step <= 0) return;
  const float duration = std::max(main.duration, kMinDuration);
  float rate = std::max(0.0f, emission.rateOverTime.Evaluate(from / duration, NextRandom()));
  // The step's own length, not to - from: the difference of two rounded times loses particles.
  emitAccumulator_ += static_cast<double>(rate) * step;
  // The fraction carries over between steps: rate 10 at 1/60 s adds about 0.167, giving one
  // particle every six steps. The small bias lets a sum such as 0.9999999 count as one.
  int n = static_cast<int>(emitAccumulator_ + 1e-6);
  emitAccumulator_ -= n;
  // The burst list may be edited while playing; added entries begin with no cycles fired.
  if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
  for (size_t i = 0; i < emission.bursts.size(); ++i) {
    const Burst& b = emission.bursts[i];
    float interval = std::max(b.repeatInterval, kMinRepeatInterval);
    // A cycle count of 0 repeats until the cycle ends, which the break on duration enforces.
    while (b.cycleCount == 0 || burstCycles_[i] < b.cycleCount) {
      float at = b.time + burstCycles_[i] * interval;
      // A burst exactly at the window's end belongs to the next window, so it cannot fire in both.
      if (at >= to || at >= duration) break;
      ++burstCycles_[i];
      n += std::max(0, static_cast<int>(std::lround(b.count.Evaluate(at / duration, NextRandom()))));
    }
  }
  Emit(n);
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the cap are dropped, not postponed, because EmitFor has already taken them
  // off its accumulator.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i)
    particles_.push_back(MakeParticle());
}

// The order of the random draws is part of the result: adding, removing or moving one changes what
// a given seed produces.
Particle ParticleSystem::MakeParticle() {
  const float t = time_ / std::max(main.duration, kMinDuration);
  Particle p;
  p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(t, NextRandom()));
  p.remainingLifetime = p.startLifetime;
  float speed = main.startSpeed.Evaluate(t, NextRandom());
  p.startSize = main.startSize.Evaluate(t, NextRandom());
  p.rotation = main.startRotation.Evaluate(t, NextRandom());
  p.startColor = main.startColor.Evaluate(NextRandom());
  // Gives the particle its own seed, from which Draw derives a random factor without touching
  // rng_.
  p.randomSeed = detail::NextRandom32(rng_);

  Vector3 pos{}, dir{0, 1, 0};
  switch (shape.shapeType) {
    case ShapeType::Point:
      break;
    case ShapeType::Circle: {
      float a = NextRandom() * 2 * kPi;
      // The square root spreads points evenly over the area. A draw of 0.25 gives half the radius,
      // and that inner disc holds a quarter of the area.
      float r = shape.radius * std::sqrt(NextRandom());
      dir = {std::cos(a), std::sin(a), 0};
      pos = dir * r;
      break;
    }
    case ShapeType::Cone: {
      // One number drives both offset and tilt, so particles fan outwards without crossing. At u =
      // 1 and angle 30 the particle starts at the right edge heading (0.5, 0.87).
      float u = NextRandom() * 2 - 1;
      float a = u * shape.angle * kDeg2Rad;
      pos = {u * shape.radius, 0, 0};
      dir = {std::sin(a), std::cos(a), 0};
      break;
    }
    case ShapeType::Box:
      pos = {(NextRandom() - 0.5f) * shape.boxSize.x, (NextRandom() - 0.5f) * shape.boxSize.y,
             (NextRandom() - 0.5f) * shape.boxSize.z};
      break;
  }
  // World particles take the object's transform once, at birth, and do not follow it later.
  // Normalising the direction keeps the object's scale from changing the speed.
  if (main.simulationSpace == SimulationSpace::World && transform()) {
    Matrix4x4 m = transform()->localToWorldMatrix();
    pos = m.MultiplyPoint(pos);
    dir = m.MultiplyVector(dir).Normalized();
  }
  p.position = pos;
  p.velocity = dir * speed;
  return p;
}

// The buffer's current size is the limit: it is not grown, and entries past the returned count
// stay as they were.
int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
  size_t n = std::min(buffer.size(), particles_.size());
  std::copy_n(particles_.begin(), n, buffer.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
  // Negative values are raised to 0 before the cast, which would otherwise turn them into huge
  // sizes.
  size_t n = std::min({buffer.size(), static_cast<size_t>(std::max(count, 0)),
                       static_cast<size_t>(std::max(main.maxParticles, 0))});
  particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

Bounds ParticleSystem::bounds() const {
  Vector3 origin = transform() ? transform()->position() : Vector3{};
  // With no particles the bounds shrink to a point at the object.
  if (particles_.empty()) return {origin, {}};
  const bool local = main.simulationSpace == SimulationSpace::Local && transform();
  Matrix4x4 m = local ? transform()->localToWorldMatrix() : Matrix4x4::Identity();
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  float half = 0;
  for (const Particle& p : particles_) {
    Vector3 w = m.MultiplyPoint(p.position);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    half = std::max(half, std::fabs(p.startSize) * 0.5f);
  }
  // Widens the box from particle centres to half the largest start size; quads are flat, so z
  // needs no padding.
  Vector3 pad{half, half, 0};
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + pad};
}

void ParticleSystem::Draw(gfx::RenderDevice& device, const Camera& camera) {
  (void)camera;
  if (particles_.empty()) return;
  if (!material_) material_ = detail::MakeEffectMaterial(texture);
  if (!material_) return;
  // Particles past the limit still simulate but are not drawn, because 16-bit indices could not
  // reach their vertices.
  const size_t n = std::min(particles_.size(), kMaxDrawnParticles);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  std::vector<uint16_t> triangles;
  vertices.reserve(n * 4);
  uvs.reserve(n * 4);
  colors.reserve(n * 4);
  triangles.reserve(n * 6);
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const float age = p.NormalizedAge();
    float size = p.startSize;
    if (sizeOverLifetime.enabled) {
      // Restarting from the particle's own seed yields the same random factor each frame, so its
      // size does not flicker.
      uint64_t s = detail::SeedState(p.randomSeed);
      size *= sizeOverLifetime.size.Evaluate(age, detail::NextRandom01(s));
    }
    Color c = p.startColor;
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(age);
    const Color32 c32(c);
    const float h = size * 0.5f, cs = std::cos(p.rotation) * h, sn = std::sin(p.rotation) * h;
    // These are the quad's rotated half edges. Size 2 without rotation gives (1, 0) and (0, 1), so
    // the corners lie at -1 and 1 around the centre.
    const Vector3 ax{cs, sn, 0}, ay{-sn, cs, 0};
    const auto base = static_cast<uint16_t>(vertices.size());
    vertices.push_back(p.position - ax - ay);
    vertices.push_back(p.position + ax - ay);
    vertices.push_back(p.position + ax + ay);
    vertices.push_back(p.position - ax + ay);
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    colors.insert(colors.end(), 4, c32);
    triangles.insert(triangles.end(),
                     {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                      static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetUVs(std::move(uvs));
  mesh_->SetColors(std::move(colors));
  mesh_->SetTriangles(std::move(triangles));
  // Vertices are in simulation space, so only local particles need the object's matrix.
  const bool local = main.simulationSpace == SimulationSpace::Local && transform();
  device.Submit(*mesh_, *material_, local ? transform()->localToWorldMatrix() : Matrix4x4::Identity(),
                sortingOrder);
}

}  // namespace engine::fx
