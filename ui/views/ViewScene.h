#pragma once
// The additive scene of one view layer, made empty the first time it is needed.
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Tarnwick::UI {

engine::Scene* GetOrCreateViewScene(const std::string& name);
// Moves a loaded view's root into its layer's scene.
void MoveToViewScene(engine::GameObject* object, const std::string& sceneName);

}  // namespace Tarnwick::UI
