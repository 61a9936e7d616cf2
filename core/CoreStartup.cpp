/*
 * Registers the main-thread helper's initialisation to run before scene load, not at this call.
 */
#include "core/CoreStartup.h"

#include "core/MainThreadHelper.h"
#include "engine/Application.h"

namespace Tarnwick {
void InstallCoreLoadHooks() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad, [] { MainThreadHelper::Init(); });
}
}  // namespace Tarnwick
