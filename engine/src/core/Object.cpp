#include "engine/Object.h"

#include <vector>

#include "World.h"
#include "engine/Log.h"

namespace engine {
namespace detail {
namespace {
// Never destroyed, like the world: objects may outlive static teardown (std::exit with
// scenes alive) and still unregister.
std::vector<ObjectSlot>& Slots() {
  static auto* slots = new std::vector<ObjectSlot>(1);  // slot 0 is never used: a null handle
  return *slots;
}
std::vector<uint32_t>& FreeSlots() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
}  // namespace

uint32_t RegisterObject(Object* object, uint32_t& generationOut) {
  auto& slots = Slots();
  uint32_t slot;
  if (!FreeSlots().empty()) {
    slot = FreeSlots().back();
    FreeSlots().pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[slot].object = object;
  generationOut = slots[slot].generation;
  return slot;
}

void UnregisterObject(uint32_t slot) {
  auto& slots = Slots();
  if (slot == 0 || slot >= slots.size()) return;
  slots[slot].object = nullptr;
  ++slots[slot].generation;
  FreeSlots().push_back(slot);
}

Object* LookupObject(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const ObjectSlot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

Object::Object() {
  slot_ = detail::RegisterObject(this, generation_);
}

Object::~Object() {
  detail::UnregisterObject(slot_);
}

void Destroy(Object* object) {
  if (!object || object->destroying_ || object->destroyQueued_) return;
  object->destroyQueued_ = true;
  World::Get().pendingDestroy.push_back(Handle<Object>(object));
}

void FlushPendingDestroys() {
  auto& w = World::Get();
  // Destroys may queue more destroys (OnDestroy handlers): loop until quiet.
  while (!w.pendingDestroy.empty()) {
    auto batch = std::move(w.pendingDestroy);
    w.pendingDestroy.clear();
    for (auto& h : batch)
      if (Object* o = h.Get()) DestroyImmediate(o);
  }
}

}  // namespace engine
