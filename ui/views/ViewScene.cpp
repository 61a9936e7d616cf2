/*
 * Finds or creates a layer's scene by name and moves view objects into it.
 */
#include "ui/views/ViewScene.h"

namespace Tarnwick::UI {

engine::Scene* GetOrCreateViewScene(const std::string& name) {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
  // A scene found but not loaded is not reused; a new one is created under that name.
  if (scene && scene->isLoaded()) return scene;
  return engine::SceneManager::CreateScene(name);
}

void MoveToViewScene(engine::GameObject* object, const std::string& sceneName) {
  if (!object) return;
  if (engine::Scene* scene = GetOrCreateViewScene(sceneName))
    engine::SceneManager::MoveGameObjectToScene(object, scene);
}

}  // namespace Tarnwick::UI
