#pragma once
// The base of the services that exist once for the life of the process. The first
// access finds the one live component of type T or creates it on a new object named
// after T that survives scene loads; once T's instance has seen the application quit,
// it hands out nothing.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace detail {
// "Tarnwick::ApplicationObserver" -> "ApplicationObserver".
inline std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  auto lt = name.find('<');
  auto colon = name.rfind("::", lt);
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The find-or-create lookup both singleton bases share: the stored instance if alive,
// else the one live T in the loaded scenes, else a new persistent object named after T.
template <typename T>
T* FindOrCreateSingleton(engine::Handle<T>& stored) {
  if (T* live = stored.Get()) return live;
  const std::string name = SimpleTypeName(typeid(T));
  auto found = engine::FindObjectsOfType<T>();
  if (found.size() == 1) {
    stored = found.front();
    found.front()->gameObject()->SetName(name);
    return found.front();
  }
  if (found.size() > 1) {
    engine::Log::Error("You have more than one " + name +
                       " in the scene. You only need 1, it's a singleton!");
    for (T* t : found) engine::Destroy(t->gameObject());
  }
  engine::GameObject* g = engine::GameObject::Create(name);
  T* created = g->AddComponent<T>();
  stored = created;
  engine::DontDestroyOnLoad(g);
  return created;
}
}  // namespace detail

template <typename T>
class SingletonBehaviour : public engine::Behaviour {
 public:
  static bool IsApplicationClosing;

  static T* MInstance() {
    if (IsApplicationClosing) return nullptr;
    return detail::FindOrCreateSingleton(instance);
  }
  static void SetMInstance(T* value) { instance = value; }

 protected:
  void OnDestroy() override {}
  void OnApplicationQuit() override { IsApplicationClosing = true; }

 private:
  static engine::Handle<T> instance;
};

template <typename T>
bool SingletonBehaviour<T>::IsApplicationClosing = false;
template <typename T>
engine::Handle<T> SingletonBehaviour<T>::instance;

namespace Tarnwick::DesignPatterns {

// The simpler twin: the same find-or-create lookup, no closing flag.
template <typename T>
class SingletonBehaviour : public engine::Behaviour {
 public:
  static T* MInstance() { return ::detail::FindOrCreateSingleton(mInstance); }
  static void SetMInstance(T* value) { mInstance = value; }

 private:
  static engine::Handle<T> mInstance;
};

template <typename T>
engine::Handle<T> SingletonBehaviour<T>::mInstance;

}  // namespace Tarnwick::DesignPatterns
