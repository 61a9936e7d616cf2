// The input manager lets go of the pressed control when a page starts closing or a popup
// starts opening or closing, so a held button under a new popup never clicks. Kept apart
// from InputManager.cpp so the input pump builds without the view stacks.
#include "engine/Application.h"
#include "ui/core/InputManager.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace Tarnwick::UI {
namespace {

void CancelPressed() {
  InputManager::Instance()->CancelCurrentControl();
}

}  // namespace

void RegisterInputManagerViewEvents() {
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad, [] {
    BasePage::CloseStart.Add([](BasePage*) { CancelPressed(); });
    BasePopup::OpenStart.Add([](BasePopup*) { CancelPressed(); });
    BasePopup::CloseStart.Add([](BasePopup*) { CancelPressed(); });
  });
}
}  // namespace Tarnwick::UI
