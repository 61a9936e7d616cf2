#pragma once
// What a level's templates need before they load, as the game's start-up provides it:
// the render system (sprites and cameras), the effect components and the named layers.
#include "engine/fx/FxComponents.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/camera/LayerHelper.h"

namespace testing_support {

inline void InstallLevelParts() {
  engine::RenderSystem::Install();
  engine::fx::RegisterFxComponents();
  LayerHelper::SetupLayers();
}

}  // namespace testing_support
