/*
 * Pools UI pieces in queues keyed by the run-time class of their recyclable component. Templates
 * come from a JSON asset, from Add and from a built-in text; GetTable maps each class to its
 * template once, on first use, from the list as it stands then. GetObject takes the piece parked
 * longest or makes a new one, and ReleaseObject parks it again under a distant root. PrePool fills
 * the queues ahead of need, one clone per frame.
 */
#include "ui/core/Recycler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Tarnwick::UI {
namespace {

const char* StateName(Recycler::State s) {
  switch (s) {
    case Recycler::State::None:
      return "None";
    case Recycler::State::Initialization:
      return "Initialization";
    case Recycler::State::Initialized:
      return "Initialized";
  }
  return "?";
}

// "Tarnwick::UI::LoadingBlocker" rather than the mangled name.
std::string ClassName(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails. The demangled buffer is allocated with
  // malloc and belongs to the caller, hence the free; freeing null does nothing.
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

std::unique_ptr<Recycler>& InstanceSlot() {
  static std::unique_ptr<Recycler> instance;
  return instance;
}

// {"recyclables": [{"Count": 2, "Template": "UI/Pool/LoadingIndicator"}, ...]}
void ReadAsset(const engine::JsonAsset& asset, std::vector<Recycler::Recyclable>& out) {
  const auto& j = asset.json;
  if (!j.is_object() || !j.contains("recyclables") || !j["recyclables"].is_array()) {
    engine::Log::Error(
        engine::Str("[Recycler] ", asset.file, ": expected an object with a \"recyclables\" array"));
    return;
  }
  for (const auto& e : j["recyclables"]) {
    Recycler::Recyclable r;
    if (e.contains("Count") && e["Count"].is_number_integer()) r.Count = e["Count"].get<int>();
    if (e.contains("Template") && e["Template"].is_string()) {
      std::string path = e["Template"].get<std::string>();
      r.Template = engine::Resources::Load<engine::Prefab>(path);
      if (!r.Template) engine::Log::Error(engine::Str("[Recycler] Template not found: ", path));
    }
    // An entry whose template is missing is listed all the same. GetTable and PrePoolInternal skip
    // it, and Trim removes it.
    out.push_back(std::move(r));
  }
}

const char* kBlockerTemplate = R"({
  "name": "Blocker", "active": false,
  "components": [ { "type": "BoxCollider" }, { "type": "Blocker" }, { "type": "BoxCollider2DScaler" } ]
})";

}  // namespace

void RegisterRecycler() {
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad,
                                   [] { Recycler::RegisterBuiltInBlocker(); });
}

// Finds the class by creating a throwaway component of each registered type in the template until
// one proves recyclable. The first match wins, unregistered types are skipped, and `type` is left
// untouched when the result is false.
bool RecyclableClassOf(const engine::Prefab& prefab, std::type_index& type) {
  const auto& comps = prefab.json().value("components", engine::Json::array());
  for (const auto& c : comps) {
    const auto* entry = engine::ComponentRegistry::Find(c.value("type", std::string()));
    if (!entry) continue;
    std::unique_ptr<engine::Component> probe = entry->create();
    if (dynamic_cast<IRecyclable*>(probe.get())) {
      // typeid on a reference to a polymorphic object gives its run-time class rather than
      // engine::Component.
      const engine::Component& made = *probe;
      type = typeid(made);
      return true;
    }
  }
  return false;
}

Recycler& Recycler::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) {
    slot = std::make_unique<Recycler>();
    // Without the asset the pool starts with an empty list, and templates can still be added from
    // code.
    if (auto asset = engine::Resources::Load<engine::JsonAsset>(kAssetPath))
      ReadAsset(*asset, slot->_recyclelables);
    else
      engine::Log::Error("Created new Recycler");
  }
  return *slot;
}

Recycler::Table& Recycler::GetTable() {
  if (!_table) {
    _table = std::make_unique<Table>();
    for (auto& r : _recyclelables) {
      if (!r.Template) continue;
      // A placeholder: std::type_index has no default constructor.
      std::type_index type = typeid(void);
      if (RecyclableClassOf(*r.Template, type))
        _table->emplace(type, r.Template);  // a class listed twice keeps its first template
      else
        engine::Log::Error(engine::Str("Missing IRecyclable component on ", r.Template->name()));
    }
  }
  return *_table;
}

engine::Transform* Recycler::Root() {
  // Made on demand, and made again if the node was destroyed. It persists across scene loads, and
  // the parked children persist with it.
  if (!_root) {
    auto* go = engine::GameObject::Create(kRootName);
    go->transform()->SetPosition({1000, 1000, 0});
    engine::DontDestroyOnLoad(go);
    _root = go->transform();
  }
  return _root.Get();
}

size_t Recycler::ParkedCount(std::type_index type) const {
  auto it = _queues.find(type);
  return it == _queues.end() ? 0 : it->second.size();
}

void Recycler::RegisterBuiltInBlocker() {
  Recycler& r = Instance();
  if (!engine::ComponentRegistry::Find("Blocker")) {
    engine::Log::Error("[Recycler] The Blocker component is not registered; no built-in blocker");
    return;
  }
  auto prefab = engine::Prefab::FromText(kBlockerTemplate, "built-in Blocker");
  if (!prefab) return;
  std::type_index type = typeid(void);
  if (!RecyclableClassOf(*prefab, type)) {
    engine::Log::Error("Missing IRecyclable component on Blocker");
    return;
  }
  // Assignment replaces a template the asset gave for the same class, whereas the emplace in
  // GetTable keeps the first.
  r.GetTable()[type] = prefab;
}

engine::GameObject* Recycler::GetObject(std::type_index key) {
  auto it = _queues.find(key);
  if (it != _queues.end()) {
    auto& queue = it->second;
    while (!queue.empty()) {
      Element* element = queue.front().Get();
      queue.pop_front();
      if (!element) continue;  // destroyed while parked
      // The world position is kept, so the piece comes out where it was parked and the caller has
      // to place it. Scale is reset after unparenting because keeping the world transform may
      // alter the local scale.
      element->transform()->SetParent(nullptr, true);
      element->transform()->SetLocalScale({1, 1, 1});
      element->gameObject()->SetActive(true);
      return element->gameObject();
    }
  }
  return CreateObject(key);
}

engine::GameObject* Recycler::CreateObject(std::type_index key) {
  auto& table = GetTable();
  auto it = table.find(key);
  if (it == table.end()) {
    engine::Log::Error(engine::Str("[Recycler] No template of type ", ClassName(key)));
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*it->second);
  if (!go) return nullptr;
  go->SetName(it->second->name() + " [Recyclable]");
  // OnCreate runs once in a piece's life, here or in PrePoolInternal; a piece reused from a queue
  // does not get it again.
  if (auto* creatable = go->GetComponent<ICreatable>()) creatable->OnCreate();
  go->transform()->SetParent(Root(), true);
  return go;
}

void Recycler::ReleaseObject(Element* element, std::type_index key) {
  // Null and already destroyed elements are ignored without a log. The key should be the one later
  // passed to GetObject, since the queue is chosen by it alone.
  if (!element || !element->IsAlive()) return;
  auto& queue = _queues[key];
  // A second release would hand one piece to two owners later.
  for (auto& h : queue) {
    if (h.Get() == element) {
      engine::Log::Error(engine::Str("[Recycler] ", element->gameObject()->name(), " is already released"));
      return;
    }
  }
  // OnReleased runs while the piece is still active and under its old parent, before it is moved,
  // queued and switched off.
  if (auto* releasable = dynamic_cast<IReleasable*>(element)) releasable->OnReleased();
  element->transform()->SetParent(Root(), true);
  element->transform()->SetLocalPosition({0, 0, 0});
  queue.push_back(element);
  element->gameObject()->SetActive(false);
}

void Recycler::Add(std::shared_ptr<engine::Prefab> prefab, std::type_index type) {
  auto& list = Instance()._recyclelables;
  for (auto& r : list) {
    std::type_index t = typeid(void);
    // A class already listed keeps its template and the new prefab is dropped. Entries without a
    // template never match.
    if (r.Template && RecyclableClassOf(*r.Template, t) && t == type) return;
  }
  list.emplace_back(std::move(prefab));
}

void Recycler::Trim() {
  auto& list = Instance()._recyclelables;
  std::erase_if(list, [](const Recyclable& r) { return !r.Template; });
}

engine::Routine Recycler::PrePool(std::function<void()> complete) {
  co_await PrePoolInternal(std::move(complete));
}

engine::Routine Recycler::PrePoolInternal(std::function<void()> complete) {
  Recycler& r = Instance();
  // The pool is filled once per instance. A call during or after that logs a warning and ends
  // without running `complete`.
  if (r._state != State::None) {
    engine::Log::Warning(
        engine::Str("[Recycler] Not necessary many call, current state is ", StateName(r._state)));
    co_return;
  }
  r._state = State::Initialization;
  // By index: Add may grow the list while copies are being made.
  for (size_t i = 0; i < r._recyclelables.size(); ++i) {
    // Holding its own pointer keeps the template alive across the waits below, during which the
    // list may be reallocated.
    std::shared_ptr<engine::Prefab> prefab = r._recyclelables[i].Template;
    if (!prefab) continue;
    for (int n = 0; n < r._recyclelables[i].Count; ++n) {
      engine::GameObject* clone = engine::Instantiate(*prefab);
      if (!clone) {
        engine::Log::Error("[Recycler] Some game object is missing");
        // A failed instantiation gives up on this template's other copies, while a clone that is
        // not an element is destroyed and the next copy is still tried.
        break;
      }
      IRecyclable* recyclable = clone->GetComponent<IRecyclable>();
      // IRecyclable and Element are unrelated bases, so the cast has to go through the run-time
      // object. It also gives null when no recyclable was found.
      auto* element = dynamic_cast<Element*>(recyclable);
      if (!element) {
        engine::Log::Error(engine::Str("[Recycler] ", clone->name(), " is not an element"));
        engine::DestroyImmediate(clone);
        continue;
      }
      engine::Vector3 p = clone->transform()->position();
      // Moved before it is parented, since SetParent keeps the world position: the clone stays out
      // at 1000, 1000 with its own z.
      clone->transform()->SetPosition({1000, 1000, p.z});
      if (auto* creatable = dynamic_cast<ICreatable*>(recyclable)) creatable->OnCreate();
      element->SetParent(r.Root());
      clone->SetName(prefab->name() + " [Recyclable]");
      clone->SetActive(false);
      // The key is the run-time class, just as RecyclableClassOf reports it, so GetObject finds
      // these clones under the same key.
      r._queues[typeid(*recyclable)].push_back(element);
      // One clone per frame spreads the cost: a Count of 3 takes three frames, the last wait
      // coming before the state changes.
      co_await engine::NextFrame{};
    }
  }
  // Set before the callback, so a PrePool call made from there is turned away as already
  // initialized.
  r._state = State::Initialized;
  if (complete) complete();
}

}  // namespace Tarnwick::UI
