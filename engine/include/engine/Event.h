#pragma once
// Multicast event. A raise calls a snapshot of the handlers in subscription order:
// a handler added during a raise waits for the next raise, one removed during it
// still runs. A handler added twice runs twice; Remove takes out one occurrence
// (the last one added). A handler that throws is logged with the event's name and
// the remaining handlers still run, so one faulty subscriber cannot silence the rest.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

struct Subscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
uint64_t NextSubscriptionId();
void LogHandlerException(const char* eventName, const char* what);

// Identity of a handler given as (object, member) or a free function, for Remove.
struct HandlerKey {
  const void* object = nullptr;
  std::array<unsigned char, 32> bytes{};
  const std::type_info* type = nullptr;
  bool valid = false;
  bool operator==(const HandlerKey& o) const {
    return valid && o.valid && object == o.object && *type == *o.type && bytes == o.bytes;
  }
  template <typename M>
  static HandlerKey Of(const void* object, M member) {
    static_assert(sizeof(M) <= 32);
    HandlerKey k;
    k.object = object;
    std::memcpy(k.bytes.data(), &member, sizeof(M));
    k.type = &typeid(M);
    k.valid = true;
    return k;
  }
};
}  // namespace detail

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Event(const char* name = "event") : name_(name) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Any callable; remove it with the returned subscription.
  template <typename F>
  requires std::invocable<F&, Args...> Subscription Add(F&& handler) {
    Entry e{detail::NextSubscriptionId(), Handler(std::forward<F>(handler)), {}};
    Subscription s{e.id};
    Mutate([&](std::vector<Entry>& v) { v.push_back(std::move(e)); });
    return s;
  }

  template <typename T, typename R>
  void Add(T* object, R (T::*member)(Args...)) {
    Entry e{detail::NextSubscriptionId(), [object, member](Args... a) { (object->*member)(a...); },
            detail::HandlerKey::Of(object, member)};
    Mutate([&](std::vector<Entry>& v) { v.push_back(std::move(e)); });
  }

  void Add(void (*fn)(Args...)) {
    Entry e{detail::NextSubscriptionId(), fn, detail::HandlerKey::Of(nullptr, fn)};
    Mutate([&](std::vector<Entry>& v) { v.push_back(std::move(e)); });
  }

  bool Remove(Subscription s) {
    return RemoveLast([&](const Entry& e) { return e.id == s.id; });
  }
  template <typename T, typename R>
  bool Remove(T* object, R (T::*member)(Args...)) {
    auto key = detail::HandlerKey::Of(object, member);
    return RemoveLast([&](const Entry& e) { return e.key == key; });
  }
  bool Remove(void (*fn)(Args...)) {
    auto key = detail::HandlerKey::Of(nullptr, fn);
    return RemoveLast([&](const Entry& e) { return e.key == key; });
  }

  // Drops every handler bound to this object (for components going away).
  void RemoveAllOf(const void* object) {
    if (!list_) return;
    Mutate([&](std::vector<Entry>& v) {
      std::erase_if(v, [&](const Entry& e) { return e.key.valid && e.key.object == object; });
    });
  }

  void Clear() { list_.reset(); }
  bool Empty() const { return !list_ || list_->empty(); }
  size_t Count() const { return list_ ? list_->size() : 0; }

  void Raise(Args... args) const {
    auto snapshot = list_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        detail::LogHandlerException(name_, ex.what());
      } catch (...) {
        detail::LogHandlerException(name_, "unknown exception");
      }
    }
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    uint64_t id;
    Handler fn;
    detail::HandlerKey key;
  };

  template <typename F>
  void Mutate(F&& f) {
    auto next = list_ ? std::make_shared<std::vector<Entry>>(*list_) : std::make_shared<std::vector<Entry>>();
    f(*next);
    list_ = std::move(next);
  }
  template <typename P>
  bool RemoveLast(P&& match) {
    if (!list_) return false;
    for (size_t i = list_->size(); i-- > 0;) {
      if (match((*list_)[i])) {
        Mutate([&](std::vector<Entry>& v) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(i)); });
        return true;
      }
    }
    return false;
  }

  const char* name_;
  std::shared_ptr<const std::vector<Entry>> list_;
};

}  // namespace engine
