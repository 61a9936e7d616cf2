#include "screens/views/GlobalEventHandlers.h"

#include "engine/Application.h"
#include "gameplay/music/MusicManager.h"

namespace Tarnwick::UI {

bool GlobalEventHandlers::_subscribed = false;

void RegisterGlobalEventHandlers() {
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad,
                                   [] { GlobalEventHandlers::Initialize(); });
}

void GlobalEventHandlers::Initialize() {
  // The application may be started more than once in a process (tests); one handler
  // keeps it to one sound per click.
  if (_subscribed) return;
  _subscribed = true;
  Button::StaticClick.Add(&GlobalEventHandlers::ButtonClickHandler);
}

void GlobalEventHandlers::ButtonClickHandler(Button*) {
  MusicManager::PlaySFX(SfxType::CLICK_POSITIVE);
}

}  // namespace Tarnwick::UI
