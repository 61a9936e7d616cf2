/*
 * Fills the table of message-box templates before the first scene loads, and opens or closes a box
 * by moving it within a single call.
 */
#include "screens/views/MessageBox.h"

#include "engine/Application.h"
#include "screens/messages/Dialog.h"
#include "screens/messages/Monolog.h"
#include "screens/messages/SimpleMonolog.h"

namespace Tarnwick::UI {

void RegisterMessageBox() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad,
                                   [] { MessageBox::Initialization(); });
}

void MessageBox::Initialization() {
  // Each path is the kind's folder and the exact type name.
  BaseMessageBox::TypePath = {
      {Type::Of<::Dialog>(), "UI/MessageBox/Dialog"},
      {Type::Of<::Monolog>(), "UI/MessageBox/Monolog"},
      {Type::Of<::SimpleMonolog>(), "UI/MessageBox/SimpleMonolog"},
  };
}

void MessageBox::PlayAnimationOpen(View*) {
  engine::Vector3 p = transform()->position();
  // Only x and y change; the box keeps its depth.
  transform()->SetPosition({0, 0, p.z});
  // Reported before this call returns, as no tween will do it later.
  CompleteAnimationOpen();
}

void MessageBox::PlayAnimationClose(View*) {
  ParkView(transform());
  CompleteAnimationClose();
}

}  // namespace Tarnwick::UI
