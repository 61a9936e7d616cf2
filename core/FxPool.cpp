/*
 * Hands out effect instances by name and takes them back into queues. Init stores the entries and
 * creates instances over several frames; Get reuses the front of a queue or falls back to Create,
 * which looks the name up in the stored entries. Release resets an instance before it queues it.
 * The queues hold handles, so an instance destroyed while idle is noticed when it reaches the
 * front.
 */
#include "core/FxPool.h"

#include "core/PoolableFx.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

engine::Handle<FxPool> FxPool::_instance;

namespace {
const engine::Vector3 kParking{1000, 1000, 0};
}

FxPool* FxPool::Instance() {
  if (FxPool* live = _instance.Get()) return live;
  engine::GameObject* host = engine::GameObject::Create("FXsPool");
  engine::DontDestroyOnLoad(host);
  host->transform()->SetPosition(kParking);
  FxPool* pool = host->AddComponent<FxPool>();
  _instance = pool;
  return pool;
}

engine::Transform* FxPool::Root() {
  return Instance()->transform();
}

void FxPool::OnDestroy() {
  // Clears the handle only when it refers to this pool, so destroying another FxPool leaves the
  // shared one reachable.
  if (_instance == this) _instance.Reset();
}

void FxPool::Init(std::vector<Fx> entries, std::function<void()> complete) {
  StartRoutine(PreCreate(std::move(entries), std::move(complete)));
}

engine::Routine FxPool::PreCreate(std::vector<Fx> entries, std::function<void()> complete) {
  // Stored before the first pause, so Get can already create any known effect while the rest are
  // still being made.
  _objects = entries;
  int count = 0;
  for (const Fx& entry : entries) {
    if (!entry.TemplateObject) {
      engine::Log::Error("FX is missing");
      continue;
    }
    for (int i = 0; i < entry.InstancesCount; ++i) {
      if (PoolableFx* fx = InstantiatePoolableFx(entry, transform(), engine::Vector3{}))
        _pool[entry.Name()].push_back(fx);
      // The count runs on across entries. With entries of 3, 4 and 5 instances, the second pause
      // comes after the 11th, which is the fourth of the last entry.
      if (count % 10 == 0) co_await engine::NextFrame{};
      ++count;
    }
  }
  if (complete) complete();
}

PoolableFx* FxPool::InstantiatePoolableFx(const Fx& entry, engine::Transform* parent,
                                          engine::Vector3 position) {
  engine::GameObject* go = engine::Instantiate(*entry.TemplateObject, parent);
  if (!go) return nullptr;
  PoolableFx* fx = go->AddComponent<PoolableFx>();
  fx->Name = entry.Name();
  fx->Init();
  fx->SetInUse(true);
  go->transform()->SetPosition(position);
  fx->ClearTrails();
  ++created_;
  return fx;
}

PoolableFx* FxPool::Get(const std::string& type, engine::Transform* parent, engine::Vector3 position) {
  auto q = _pool.find(type);
  if (q != _pool.end() && !q->second.empty()) {
    engine::Handle<PoolableFx> handle = q->second.front();
    q->second.pop_front();
    // One queued handle is tried per call. A dead one is dropped and a new instance made, even if
    // live ones wait behind it.
    if (PoolableFx* fx = handle.Get(); fx && fx->IsAlive()) {
      fx->SetInUse(true);
      fx->transform()->SetParent(parent, true);
      fx->transform()->SetPosition(position);
      fx->ClearTrails();
      return fx;
    }
  }
  return Create(type, parent, position);
}

PoolableFx* FxPool::Create(const std::string& type, engine::Transform* parent, engine::Vector3 position) {
  for (const Fx& entry : _objects)
    if (entry.TemplateObject && entry.Name() == type) return InstantiatePoolableFx(entry, parent, position);
  engine::Log::Warning("FX " + type + " not exist");
  return nullptr;
}

void FxPool::Release(PoolableFx* instance) {
  if (!instance || !instance->IsAlive()) return;
  instance->Reset();
  // Queued under the name given at creation, which is the key Get searches by; changing Name in
  // between would file it under another effect.
  _pool[instance->Name].push_back(instance);
}

int FxPool::QueuedCount(const std::string& type) const {
  auto q = _pool.find(type);
  return q == _pool.end() ? 0 : static_cast<int>(q->second.size());
}
