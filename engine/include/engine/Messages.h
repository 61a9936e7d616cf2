#pragma once
// By-name message dispatch. A component type registers the names it answers to;
// there is no reflection beyond that table.
#include <functional>
#include <string>
#include <variant>

#include "engine/Math.h"

namespace engine {

class Component;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Messages {
 public:
  using Handler = std::function<bool(Component&, const MessageArg&)>;  // false: not this type

  // Registers T::method under name; the argument is converted from the message's
  // value (int and float convert to each other; a missing value gives the default).
  template <typename T>
  static void Register(const std::string& name, void (T::*method)()) {
    Add(name, [method](Component& c, const MessageArg&) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*method)();
      return true;
    });
  }
  template <typename T, typename A>
  static void Register(const std::string& name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    Add(name, [method](Component& c, const MessageArg& arg) {
      auto* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*method)(Convert<Arg>(arg));
      return true;
    });
  }

  // Calls every matching handler on c; returns how many answered.
  static int Dispatch(Component& c, const std::string& name, const MessageArg& arg);

  template <typename Arg>
  static Arg Convert(const MessageArg& arg) {
    if (auto* v = std::get_if<Arg>(&arg)) return *v;
    if constexpr (std::is_same_v<Arg, float>) {
      if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<Arg, int>) {
      if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    } else if constexpr (std::is_same_v<Arg, Vector3>) {
      if (auto* v2 = std::get_if<Vector2>(&arg)) return Vector3(*v2);
    }
    return Arg{};
  }

 private:
  static void Add(const std::string& name, Handler handler);
};

}  // namespace engine
