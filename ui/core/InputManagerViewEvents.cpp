// The input manager lets go of the pressed control when a page starts closing or a popup
// starts opening or closing, so a held button under a new popup never clicks; and while a
// popup is up the page under it takes no touch, nor the popups while a message box is up.
// Kept apart from InputManager.cpp so the input pump builds without the view stacks.
#include "engine/Application.h"
#include "ui/core/CameraManager.h"
#include "ui/core/InputManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/LayerManager.h"

namespace Tarnwick::UI {
namespace {

void CancelPressed() {
  InputManager::Instance()->CancelCurrentControl();
}

// Every layer but those of the views under the topmost one.
int TouchableLayers() {
  if (!BaseMessageBox::IsQueueEmpty()) return ~((1 << LayerManager::Page()) | (1 << LayerManager::Popup()));
  if (!BasePopup::IsStackEmpty()) return ~(1 << LayerManager::Page());
  return ~0;
}

}  // namespace

void RegisterInputManagerViewEvents() {
  CameraManager::TouchableLayers = TouchableLayers;
  engine::Application::AddLoadHook(engine::LoadHookTime::AfterSceneLoad, [] {
    BasePage::CloseStart.Add([](BasePage*) { CancelPressed(); });
    BasePopup::OpenStart.Add([](BasePopup*) { CancelPressed(); });
    BasePopup::CloseStart.Add([](BasePopup*) { CancelPressed(); });
  });
}
}  // namespace Tarnwick::UI
