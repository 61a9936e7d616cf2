#pragma once
// Lookups on a scene's root objects.
#include <typeinfo>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace Tarnwick::Extensions::Engine {

class SceneExtensions {
 public:
  // The camera of the first root object, in root order, that has one and is on layer.
  static engine::Camera* FindCamera(engine::Scene* scene, int layer);

  // Destroys at once every root object whose component of kind T is of a type strictly
  // derived from Base (Base itself does not count).
  template <typename T, typename Base>
  static void DeleteRootObjectBy(engine::Scene* scene) {
    if (!scene) return;
    std::vector<engine::Handle<engine::GameObject>> doomed;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      T* c = root->GetComponent<T>();
      if (c && dynamic_cast<Base*>(c) && typeid(*c) != typeid(Base)) doomed.emplace_back(root);
    }
    for (auto& h : doomed)
      if (engine::GameObject* g = h.Get()) engine::DestroyImmediate(g);
  }
};

}  // namespace Tarnwick::Extensions::Engine
