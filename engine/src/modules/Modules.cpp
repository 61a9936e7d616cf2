#include "engine/Modules.h"

#include "engine/fx/FxComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"

namespace engine {

void InstallEngineModules() {
  RenderSystem::Install();
  Physics2D::RegisterComponents();
  fx::RegisterFxComponents();
  Tweens::Install();
}

}  // namespace engine
