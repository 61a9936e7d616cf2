#include "ui/views/BackManager.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace Tarnwick::UI {

bool BackManager::IsLocked = false;

namespace {
// Every open view polls the back key, so one press reaches them all in one frame. Once a
// press has closed something, the requests the same press sends from the views polled
// after it are dropped: otherwise a view that closes at once (a message box) would
// uncover the layer below and let it answer the same press.
int64_t lastClosingPressFrame = -1;

bool PressAlreadyAnswered() {
  return engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
         lastClosingPressFrame == engine::Time::frameCount();
}
void NoteClosing() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) lastClosingPressFrame = engine::Time::frameCount();
}
}  // namespace

void BackManager::Back(View* instigator) {
  if (!instigator) return;
  if (PressAlreadyAnswered()) return;
  const bool boxQueued = !BaseMessageBox::IsQueueEmpty();
  if (dynamic_cast<BaseMessageBox*>(instigator) && boxQueued) {
    NoteClosing();
    BaseMessageBox::CloseLast();
    return;
  }
  if (IsLocked) return;
  if (dynamic_cast<BasePopup*>(instigator)) {
    if (boxQueued) return;
    if (!BasePopup::IsStackEmpty()) {
      NoteClosing();
      BasePopup::CloseLast();
    }
    return;
  }
  if (dynamic_cast<BasePage*>(instigator) && !boxQueued && BasePopup::IsStackEmpty() &&
      !BasePage::IsStackEmpty()) {
    NoteClosing();
    BasePage::CloseLast();
  }
}

bool BackManager::PageLayerActive() {
  return BaseMessageBox::IsQueueEmpty() && BasePopup::IsStackEmpty();
}
bool BackManager::PopupLayerActive() {
  return BaseMessageBox::IsQueueEmpty();
}
bool BackManager::IsEmpty() {
  return BaseMessageBox::IsQueueEmpty() && BasePopup::IsStackEmpty() && BasePage::IsStackEmpty();
}

}  // namespace Tarnwick::UI
