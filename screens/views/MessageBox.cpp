#include "screens/views/MessageBox.h"

#include "engine/Application.h"

namespace Tarnwick::UI {

void RegisterMessageBox() {
  engine::Application::AddLoadHook(engine::LoadHookTime::BeforeSceneLoad,
                                   [] { MessageBox::Initialization(); });
}

void MessageBox::Initialization() {
  // No message box of the game exists yet; their rows come with them.
  BaseMessageBox::TypePath = {};
}

void MessageBox::PlayAnimationOpen(View*) {
  engine::Vector3 p = transform()->position();
  transform()->SetPosition({0, 0, p.z});
  CompleteAnimationOpen();
}

void MessageBox::PlayAnimationClose(View*) {
  ParkView(transform());
  CompleteAnimationClose();
}

}  // namespace Tarnwick::UI
