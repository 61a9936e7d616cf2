/*
 * Runs the steps every view shares: start hooks and animation, completion hooks and one-shot
 * events, the Escape poll, and loading a prefab into a scene. A start call ends in
 * PlayAnimationOpen or PlayAnimationClose, and the concrete view must later call the matching
 * completion. Loading is a coroutine chain: LoadIntoScene awaits LoadObject, which delivers the
 * copy through a callback.
 */
#include "ui/views/View.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "ui/views/BackManager.h"
#include "ui/views/BaseMessageBox.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"
#include "ui/views/ViewScene.h"

namespace Tarnwick::UI {

std::set<std::type_index>& View::Registered() {
  static std::set<std::type_index> registered;
  return registered;
}

bool View::IsRegistered(const Type& type) {
  return Registered().count(type.Id()) > 0;
}

void View::OpenMenu(const Type& type) {
  BasePage::Open(type, nullptr);
}
void View::OpenWindow(const Type& windowId) {
  BasePopup::Open(windowId, nullptr, false);
}
void View::OpenPopup(const Type& popupId) {
  BaseMessageBox::Open(popupId, nullptr);
}

void View::OnFrame() {
  // Only an Open view answers Escape, so a press during the opening animation is ignored.
  if (State == ViewState::Open && engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackPressed();
}

void View::StartOpenAnimation(View* previousView, const ViewParamPtr& param) {
  OnOpenStart(param);
  PlayAnimationOpen(previousView);
}

void View::StartCloseAnimation(View* nextView) {
  OnCloseStart();
  PlayAnimationClose(nextView);
}

void View::CompleteAnimationOpen() {
  // The view's own hook runs before the one-shot handlers here; closing uses the reverse order, so
  // OnCloseComplete comes last.
  OnOpenComplete();
  OpenAnimationCompleted.Raise();
  // Handlers added during the raise are dropped with the rest.
  OpenAnimationCompleted.Clear();
}

void View::CompleteAnimationClose() {
  CloseAnimationComplete.Raise();
  CloseAnimationComplete.Clear();
  OnCloseComplete();
}

void View::BackPressed() {
  BackManager::Back(this);
}

void View::OnRegistered() {
  for (auto& [field, control] : ControlFields())
    if (control) HandleCustomAttributes(control, field);
}

// The parameters are taken by value because they must live in the coroutine frame across its
// suspensions.
engine::Routine View::LoadObject(std::string objectPath, std::function<void(engine::GameObject*)> complete) {
  auto request = engine::Resources::LoadAsync<engine::Prefab>(objectPath);
  while (!request.isDone()) co_await engine::NextFrame{};
  std::shared_ptr<engine::Prefab> prefab = request.asset();
  engine::GameObject* copy = prefab ? engine::Instantiate(*prefab) : nullptr;
  if (!copy) {
    engine::Log::Error(engine::Str("[View] Can't instantiate view, path: ", objectPath));
    co_return;
  }
  ParkView(copy->transform());
  // The copy can be destroyed during the awaited frame; the handle then tests as null where a raw
  // pointer would dangle.
  engine::Handle<engine::GameObject> handle(copy);
  co_await engine::NextFrame{};
  // Destroyed while waiting (a scene unloaded under it): nothing to hand over.
  if (!handle) co_return;
  if (complete) complete(handle.Get());
}

void ParkView(engine::Transform* transform) {
  if (!transform) return;
  engine::Vector3 p = transform->position();
  // A view at (5, -3, 7) goes to (1000, 1000, 7).
  transform->SetPosition({1000, 1000, p.z});
}

// out is written after suspensions, so it must stay valid until the routine has finished.
engine::Routine View::LoadIntoScene(std::string objectPath, std::string sceneName, std::string loadError,
                                    engine::Handle<engine::GameObject>* out) {
  *out = nullptr;
  engine::Handle<engine::GameObject> loaded;
  // Capturing the local by reference works because this frame stays suspended, and alive, until
  // LoadObject ends.
  co_await LoadObject(objectPath, [&loaded](engine::GameObject* g) { loaded = g; });
  engine::GameObject* object = loaded.Get();
  // Covers both a failed load and a copy destroyed while LoadObject waited, since complete is not
  // called in either case.
  if (!object) {
    engine::Log::Error(loadError);
    co_return;
  }
  MoveToViewScene(object, sceneName);
  *out = object;
}

}  // namespace Tarnwick::UI
