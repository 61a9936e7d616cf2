/*
 * Loads the effect catalogue on first use, indexes it and keeps a register of the instances that
 * are out. Init hands the entries to FxPool; until then the pool has nothing to create from and
 * Get returns null. Get takes an instance from the pool, attaches it to its parent and registers
 * it, and Release strikes it off and sends it back. Release and UsedCount look at _instance
 * directly, so a late call never loads the catalogue.
 */
#include "core/FxManager.h"

#include <algorithm>

#include "core/FxPool.h"
#include "core/PoolableFx.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/fx/FxComponents.h"

std::unique_ptr<FxManager> FxManager::_instance;
engine::Event<PoolableFx*> FxManager::ResetFx{"FxManager.ResetFx"};

namespace {
// Reads the catalogue; an entry whose template cannot be loaded stays in the list empty,
// so Init reports it as missing and the rest still work.
void ReadCatalogue(const engine::JsonAsset& asset, FxManager& m) {
  const auto& j = asset.json;
  if (!j.is_object()) {
    engine::Log::Error("[FX] " + asset.file + ": the catalogue is not an object");
    return;
  }
  if (auto g = j.find("Groups"); g != j.end() && g->is_array())
    for (const auto& e : *g)
      if (e.is_object() && e.contains("Name") && e["Name"].is_string())
        m.Groups.push_back({e["Name"].get<std::string>()});
  auto effects = j.find("Effects");
  if (effects == j.end() || !effects->is_array()) return;
  for (size_t i = 0; i < effects->size(); ++i) {
    const auto& e = (*effects)[i];
    Fx fx;
    if (!e.is_object()) {
      engine::Log::Error(engine::Str("[FX] ", asset.file, ": Effects/", i, " is not an object"));
      // The default entry holds the place, so positions in Effects match the indices named in the
      // log.
      m.Effects.push_back(fx);
      continue;
    }
    if (auto t = e.find("TemplateObject"); t != e.end() && t->is_string()) {
      fx.TemplateObject = engine::Resources::Load<engine::Prefab>(t->get<std::string>());
      if (!fx.TemplateObject)
        engine::Log::Error(
            engine::Str("[FX] ", asset.file, ": Effects/", i, ": no template '", t->get<std::string>(), "'"));
    }
    if (auto g = e.find("Group");
        g != e.end() && g->is_object() && g->contains("Name") && (*g)["Name"].is_string())
      fx.Group.Name = (*g)["Name"].get<std::string>();
    // A missing or non-integer count keeps the default of 1. A negative one becomes 0: nothing is
    // made ahead, but the pool can still create the effect on demand.
    if (auto n = e.find("InstancesCount"); n != e.end() && n->is_number_integer())
      fx.InstancesCount = std::max(0, n->get<int>());
    m.Effects.push_back(std::move(fx));
  }
}
}  // namespace

FxManager* FxManager::Instance() {
  if (_instance) return _instance.get();
  // Effect templates name the effect components; they must be known before the first load.
  engine::fx::RegisterFxComponents();
  // Set before the load, so a missing "FXs" leaves an empty manager in place and the load is not
  // tried again until Unload.
  _instance = std::make_unique<FxManager>();
  auto asset = engine::Resources::Load<engine::JsonAsset>("FXs");
  if (!asset) {
    engine::Log::Info("Created new FXs");
    return _instance.get();
  }
  ReadCatalogue(*asset, *_instance);
  return _instance.get();
}

void FxManager::Unload() {
  // The indexes go with the catalogue. Until the next Instance() every Release does nothing, and
  // group releases find no group until Init has run again.
  _instance.reset();
}

void FxManager::Init() {
  FxManager* m = Instance();
  if (!m) {
    engine::Log::Error("Ошибка загрузки FXManager");
    return;
  }
  // Instances handed out before this call drop off the register, and a later Release of them does
  // nothing.
  m->_usedEffects.clear();
  m->_effectsByGroup.clear();
  m->_effectsByType.clear();
  for (const Fx& fx : m->Effects) {
    // The indexes point into Effects, so adding or removing entries after Init would leave them
    // dangling until Init runs again.
    m->_effectsByGroup[fx.Group.Name].push_back(&fx);
    const std::string name = fx.Name();
    // Of two entries with one name the first is kept, which is also the one FxPool::Create finds
    // first.
    if (m->_effectsByType.count(name)) {
      engine::Log::Error("[FX] Эффект " + name + "уже присутствует.");
    } else {
      m->_effectsByType[name] = &fx;
    }
  }
  // The pool receives its own copy of the entries, so it can go on creating effects after Unload.
  FxPool::Instance()->Init(m->Effects, nullptr);
}

PoolableFx* FxManager::Get(const std::string& type, engine::Transform* parent) {
  return Get(type, parent, engine::Vector3{}, true);
}

PoolableFx* FxManager::Get(const std::string& type, engine::Transform* parent, engine::Vector3 localPosition,
                           bool autoRelease) {
  FxManager* m = Instance();
  PoolableFx* fx = FxPool::Instance()->Get(type, parent, localPosition);
  if (!fx) return nullptr;
  fx->transform()->SetParent(parent, true);
  // The pool used the same vector as a world position; this makes it relative to the parent. Under
  // an unrotated, unscaled parent at (10, 0, 0), asking for (1, 0, 0) ends at world x = 11.
  fx->transform()->SetLocalPosition(localPosition);
  fx->AutoRelease = autoRelease;
  m->_usedEffects.push_back(fx);
  return fx;
}

PoolableFx* FxManager::GetAndPlay(const std::string& type, engine::Transform* parent) {
  PoolableFx* fx = Get(type, parent);
  return fx ? fx->Play() : nullptr;
}

PoolableFx* FxManager::GetAndPlay(const std::string& type, engine::Transform* parent,
                                  engine::Vector3 localPosition, bool autoRelease) {
  PoolableFx* fx = Get(type, parent, localPosition, autoRelease);
  return fx ? fx->Play() : nullptr;
}

void FxManager::Release(PoolableFx* poolableFx) {
  if (!poolableFx || !_instance) return;
  auto& used = _instance->_usedEffects;
  auto it = std::find(used.begin(), used.end(), engine::Handle<PoolableFx>(poolableFx));
  // Only registered instances go back, so a second Release of the same one cannot queue it twice.
  if (it == used.end()) return;
  used.erase(it);
  // An instance destroyed with its parent has nothing left to return.
  if (!poolableFx->IsAlive()) return;
  FxPool::Instance()->Release(poolableFx);
}

void FxManager::Release(const EffectGroup& group) {
  if (!_instance) return;
  auto g = _instance->_effectsByGroup.find(group.Name);
  if (g == _instance->_effectsByGroup.end()) return;
  // Instances carry a name but no group, so each entry of the group is matched by its name against
  // the whole register.
  for (const Fx* entry : g->second) {
    const std::string name = entry->Name();
    auto& used = _instance->_usedEffects;
    for (size_t i = 0; i < used.size();) {
      PoolableFx* fx = used[i].Get();
      if (!fx) {
        // After an erase the next handle slides into slot i, so i must not advance here. Handles
        // of destroyed instances are dropped along the way.
        used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (fx->Name != name) {
        ++i;
        continue;
      }
      fx->ClearTrails();
      // Struck off before the pool resets it, so a Release of the same instance made during that
      // reset finds nothing to do.
      used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
      FxPool::Instance()->Release(fx);
    }
  }
}

int FxManager::UsedCount() {
  if (!_instance) return 0;
  return static_cast<int>(
      std::count_if(_instance->_usedEffects.begin(), _instance->_usedEffects.end(),
                    [](const engine::Handle<PoolableFx>& h) { return static_cast<bool>(h); }));
}
