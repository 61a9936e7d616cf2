#pragma once
// Base of everything the engine owns (objects and components), and the weak,
// generation-checked handle that the rest of the code keeps instead of raw pointers.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Slot table of live objects: a handle is (slot, generation); a destroyed object bumps
// its slot's generation, so every handle to it reads null afterwards.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
uint32_t RegisterObject(Object* object, uint32_t& generationOut);
void UnregisterObject(uint32_t slot);
Object* LookupObject(uint32_t slot, uint32_t generation);
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the life of the process (never reused).
  int64_t GetInstanceID() const { return (static_cast<int64_t>(generation_) << 32) | slot_; }
  // False once destruction has begun (objects waiting for the end-of-frame destroy are still alive).
  bool IsAlive() const { return !destroying_; }

 private:
  template <typename T>
  friend class Handle;
  friend class GameObject;
  friend class Component;
  friend class World;
  friend void Destroy(Object* object);
  friend void DestroyImmediate(Object* object);
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool destroying_ = false;
  bool destroyQueued_ = false;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {  // NOLINT: implicit by design, like a pointer
    if (object) {
      const Object* o = object;
      slot_ = o->slot_;
      generation_ = o->generation_;
    }
  }
  template <typename U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const {
    if (!slot_) return nullptr;
    return static_cast<T*>(detail::LookupObject(slot_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { slot_ = generation_ = 0; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Destroy at the end of the current frame (after every callback of the frame).
void Destroy(Object* object);
// Destroy at once: OnDisable then OnDestroy, depth first, then the memory is freed.
void DestroyImmediate(Object* object);
// Runs the end-of-frame destroys now (the frame loop calls it).
void FlushPendingDestroys();

}  // namespace engine
