/*
 * Runs one pooled effect instance. Init must come first: it gathers the trails and particle
 * systems at and below the object and records the scale and lifetimes that Reset later restores.
 * Play and Stop act on the systems still alive, as handles to destroyed ones are skipped. The
 * first system found has a special role, deciding IsPlaying and whether the effect counts as
 * looping for automatic release.
 */
#include "core/PoolableFx.h"

#include <algorithm>

#include "core/DelayedCall.h"
#include "core/FxManager.h"
#include "core/FxPool.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"

using engine::fx::ParticleSystem;
using engine::fx::StopBehavior;
using engine::fx::TrailRenderer;

namespace {
constexpr float kPi = 3.1415927f;

// Visits a parent before its children, so a particle system on the effect's own object becomes the
// first one.
void CollectDepthFirst(engine::GameObject* g, std::vector<engine::Handle<TrailRenderer>>& trails,
                       std::vector<ParticleSystem*>& systems) {
  if (auto* t = g->GetComponent<TrailRenderer>()) trails.push_back(t);
  if (auto* p = g->GetComponent<ParticleSystem>()) systems.push_back(p);
  for (engine::Transform* child : g->transform()->children())
    CollectDepthFirst(child->gameObject(), trails, systems);
}

void SetLayerRecursive(engine::GameObject* g, int layer) {
  g->SetLayer(layer);
  for (engine::Transform* child : g->transform()->children()) SetLayerRecursive(child->gameObject(), layer);
}
}  // namespace

PoolableFx::~PoolableFx() = default;

void PoolableFx::OnDestroy() {
  for (auto& s : _particleSystems)
    if (ParticleSystem* p = s.system.Get()) p->Stopped.RemoveAllOf(this);
}

std::vector<ParticleSystem*> PoolableFx::ParticleSystems() const {
  std::vector<ParticleSystem*> out;
  for (const auto& s : _particleSystems)
    if (ParticleSystem* p = s.system.Get()) out.push_back(p);
  return out;
}

// Other systems are not consulted: if the first was destroyed, the answer is false even while
// another emits.
bool PoolableFx::IsPlaying() const {
  if (_particleSystems.empty()) return false;
  ParticleSystem* first = _particleSystems.front().system.Get();
  return first && first->isEmitting();
}

// Raises StateChanged on each call, even when the value stays the same.
void PoolableFx::SetInUse(bool value) {
  _inUse = value;
  StateChanged.Raise(value);
}

void PoolableFx::Init() {
  CachedTransform = transform();
  _startScale = transform()->localScale();
  _trails.clear();
  _particleSystems.clear();
  std::vector<ParticleSystem*> systems;
  CollectDepthFirst(gameObject(), _trails, systems);
  for (ParticleSystem* p : systems) {
    p->main.playOnAwake = false;
    _particleSystems.push_back({p, p->main.startLifetime.constant});
    p->Stop(true, StopBehavior::StopEmittingAndClear);
    // Subscribed after the Stop above, so a Stopped event raised during that call does not reach
    // the handler.
    p->Stopped.Add(this, &PoolableFx::OnParticleSystemStopped);
  }
}

void PoolableFx::OnParticleSystemStopped(ParticleSystem*) {
  if (_particleSystems.empty() || !AutoRelease) return;
  ParticleSystem* first = _particleSystems.front().system.Get();
  if (first && !first->main.loop) FxManager::Release(this);
}

void PoolableFx::SetTrailsEnabled(bool enabled) {
  for (auto& t : _trails)
    if (TrailRenderer* trail = t.Get()) trail->SetEnabled(enabled);
}

PoolableFx* PoolableFx::Play() {
  for (ParticleSystem* p : ParticleSystems()) p->Play(true);
  SetTrailsEnabled(true);
  return this;
}

void PoolableFx::Stop(StopBehavior behavior) {
  for (ParticleSystem* p : ParticleSystems()) p->Stop(true, behavior);
}

void PoolableFx::Release() {
  FxManager::Release(this);
}

engine::RoutineHandle PoolableFx::ReleaseAfter(float duration) {
  // Otherwise a particle system stopping early could release the effect before the delay is over.
  AutoRelease = false;
  engine::Handle<PoolableFx> self(this);
  // The instance may be destroyed with a parent before the call comes.
  return DelayedCall::Run(duration, [self] {
    if (PoolableFx* fx = self.Get()) fx->Release();
  });
}

// Calls add up until Reset: a lifetime of 2 extended twice by 0.5 becomes 3.
PoolableFx* PoolableFx::AppendLifetime(float lifetime) {
  for (ParticleSystem* p : ParticleSystems())
    p->main.startLifetime = p->main.startLifetime.constant + lifetime;
  return this;
}

// Gives 0 when no particle system is alive.
float PoolableFx::GetLifeTime() const {
  float longest = 0;
  for (ParticleSystem* p : ParticleSystems()) longest = std::max(longest, p->main.startLifetime.constant);
  return longest;
}

PoolableFx* PoolableFx::Flip() {
  return Flip(!_isFlipped);
}

// Adds half a turn to the start rotation and mirrors the local y position. Flipping back adds
// another half turn, so a constant 0 goes to pi and then 2 pi, which looks the same as 0. Asking
// for the current state changes nothing.
PoolableFx* PoolableFx::Flip(bool needFlip) {
  if (needFlip == _isFlipped) return this;
  for (ParticleSystem* p : ParticleSystems()) {
    auto& rotation = p->main.startRotation;
    if (rotation.mode == engine::fx::CurveMode::Constant) {
      rotation.constant += kPi;
    } else if (rotation.mode == engine::fx::CurveMode::TwoConstants) {
      // The two ends trade places, so the old minimum is kept before it is overwritten: 0 and 1
      // become 1 + pi and pi.
      float oldMin = rotation.constantMin;
      rotation.constantMin = rotation.constantMax + kPi;
      rotation.constantMax = oldMin + kPi;
    }
    engine::Vector3 pos = p->transform()->localPosition();
    pos.y = -pos.y;
    p->transform()->SetLocalPosition(pos);
    _isFlipped = needFlip;
  }
  return this;
}

PoolableFx* PoolableFx::SetLayer(int layer) {
  SetLayerRecursive(gameObject(), layer);
  return this;
}

void PoolableFx::DetachFromObject() {
  Stop(StopBehavior::StopEmitting);
  transform()->SetParent(nullptr, true);
}

// The trails stay off until the next Play.
void PoolableFx::ClearTrails() {
  SetTrailsEnabled(false);
}

void PoolableFx::Reset() {
  Stop(StopBehavior::StopEmittingAndClear);
  // Trails go off before the object jumps to the pool root, since an enabled trail would draw a
  // streak along the way.
  ClearTrails();
  // Listeners run while the effect still has its old parent, scale and layer.
  FxManager::ResetFx.Raise(this);
  transform()->SetParent(FxPool::Root(), false);
  transform()->SetLocalPosition({0, 0, 0});
  transform()->SetLocalScale(_startScale);
  int defaultLayer = engine::LayerMask::NameToLayer("Default");
  SetLayer(defaultLayer < 0 ? 0 : defaultLayer);
  // Undoes AppendLifetime, so extensions do not carry over to the next use.
  for (auto& s : _particleSystems)
    if (ParticleSystem* p = s.system.Get()) p->main.startLifetime = s.defaultLifetime;
  SetInUse(false);
  Flip(false);
}
