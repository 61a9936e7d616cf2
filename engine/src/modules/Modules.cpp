/*
 * Gives the engine one start-up call that installs rendering first, then registers the physics,
 * audio listener and effects components, and installs tweens last.
 */
#include "engine/Modules.h"

#include "engine/audio/AudioListener.h"
#include "engine/fx/FxComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"

namespace engine {

void InstallEngineModules() {
  RenderSystem::Install();
  Physics2D::RegisterComponents();
  Physics::RegisterComponents();
  AudioListener::RegisterComponents();
  fx::RegisterFxComponents();
  Tweens::Install();
}

}  // namespace engine
