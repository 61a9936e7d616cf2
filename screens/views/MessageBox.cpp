#include "screens/views/MessageBox.h"

#include "engine/Application.h"

namespace Tarnwick::UI {

namespace {
engine::LoadHook initialization(engine::LoadHookTime::BeforeSceneLoad, [] { MessageBox::Initialization(); });
}  // namespace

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
