#pragma once
// The pool of reusable UI and level pieces, keyed by their concrete class. Templates come
// from the configuration asset "UI/Recycler"; given-back pieces are deactivated and parked
// under one persistent root at world (1000, 1000, 0).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

namespace Tarnwick::UI {

class Recycler {
 public:
  struct Recyclable {
    int Count = 1;
    std::shared_ptr<engine::Prefab> Template;
    Recyclable() = default;
    explicit Recyclable(std::shared_ptr<engine::Prefab> t) : Template(std::move(t)) {}
  };
  enum class State { None = 0, Initialization = 1, Initialized = 2 };

  static constexpr const char* kAssetPath = "UI/Recycler";
  static constexpr const char* kRootName = "Recycler";

  // Loads "UI/Recycler" on first use; an empty pool (and an error) when there is none.
  static Recycler& Instance();

  template <typename T>
  static T* Get() {
    engine::GameObject* go = Instance().GetObject(typeid(T));
    if (!go) return nullptr;
    T* piece = go->GetComponent<T>();
    if (auto* receivable = dynamic_cast<IReceivable*>(piece)) receivable->OnReceived();
    return piece;
  }
  // The queue is chosen by the piece's run-time class, so any base type will do.
  template <typename T>
  static void Release(T* recyclableObject) {
    if (!recyclableObject) return;
    Instance().ReleaseObject(dynamic_cast<Element*>(recyclableObject), typeid(*recyclableObject));
  }

  // Stepwise pre-filling, one copy per frame; nothing happens until the routine runs.
  static engine::Routine PrePool(std::function<void()> complete);
  static engine::Routine Initialize(std::function<void()> complete) { return PrePool(std::move(complete)); }

  static std::vector<Recyclable>& Recyclables() { return Instance()._recyclelables; }
  static void Add(std::shared_ptr<engine::Prefab> prefab, std::type_index type);
  static void Trim();

  State GetState() const { return _state; }
  // The parking node, made again when missing.
  engine::Transform* Root();
  size_t ParkedCount(std::type_index type) const;

  // Runs once after the first scene: registers the built-in blocker template.
  static void RegisterBuiltInBlocker();

 private:
  using Table = std::map<std::type_index, std::shared_ptr<engine::Prefab>>;
  Table& GetTable();
  engine::GameObject* GetObject(std::type_index key);
  engine::GameObject* CreateObject(std::type_index key);
  void ReleaseObject(Element* element, std::type_index key);
  static engine::Routine PrePoolInternal(std::function<void()> complete);

  std::vector<Recyclable> _recyclelables;
  std::map<std::type_index, std::deque<engine::Handle<Element>>> _queues;
  std::unique_ptr<Table> _table;
  engine::Handle<engine::Transform> _root;
  State _state = State::None;
};

// The first component of a template's root that is poolable, made to learn its class.
// False when there is none.
bool RecyclableClassOf(const engine::Prefab& prefab, std::type_index& type);

}  // namespace Tarnwick::UI
