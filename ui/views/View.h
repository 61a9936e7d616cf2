#pragma once
// The common base of pages, popups and message boxes: the show/hide protocol (a start
// operation, an animation the concrete view plays, and a completion the animation must
// call), the hooks screens override, the per-frame back-key poll and the stepwise
// loading of a view's template by resource path.
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/core/Control.h"
#include "ui/core/Element.h"
#include "ui/views/Type.h"
#include "ui/views/ViewParam.h"
#include "ui/views/ViewState.h"

namespace Tarnwick::UI {

class BasePage;
class BasePopup;
class BaseMessageBox;

class View : public Element {
 public:
  UI::ActiveBehaviour ActiveBehaviour = UI::ActiveBehaviour::ActiveOnShow;
  // One-shot continuations: raised once when the animation completes, then emptied.
  engine::Event<> OpenAnimationCompleted{"View.OpenAnimationCompleted"};
  engine::Event<> CloseAnimationComplete{"View.CloseAnimationComplete"};
  ViewState State = ViewState::Close;

  // Types whose registration scan has run; each is scanned at most once per process.
  static std::set<std::type_index>& Registered();
  static bool IsRegistered(const Type& type);

  // The engine's per-frame step runs the view's OnFrame.
  void Update() override { OnFrame(); }

  // The animation of a concrete view ends by calling these (at once, or later).
  virtual void CompleteAnimationOpen();
  virtual void CompleteAnimationClose();

  // A named control the view holds, for the registration scan.
  using ControlField = std::pair<std::string, Core::Control*>;

 protected:
  friend class BasePage;
  friend class BasePopup;
  friend class BaseMessageBox;
  friend class BackManager;

  virtual void HandleCustomAttributes(Core::Control* control, const std::string& field) {
    (void)control;
    (void)field;
  }
  virtual void OpenMenu(const Type& type);
  virtual void OpenWindow(const Type& windowId);
  virtual void OpenPopup(const Type& popupId);
  // The back-key poll; an override calls the base to keep it.
  virtual void OnFrame();
  virtual void OnCreate() {}
  virtual void OnOpenStart(const ViewParamPtr& viewParam) { (void)viewParam; }
  virtual void OnOpenComplete() {}
  virtual void OnCloseStart() {}
  virtual void OnCloseComplete() {}
  virtual void PlayAnimationOpen(View* previousView) { (void)previousView; }
  virtual void PlayAnimationClose(View* nextView) { (void)nextView; }
  virtual void StartOpenAnimation(View* previousView, const ViewParamPtr& param);
  virtual void StartCloseAnimation(View* nextView);
  virtual void BackPressed();

  // C++ has no field reflection: a view lists the controls it holds here, and the
  // registration scan hands each non-null one to HandleCustomAttributes.
  virtual std::vector<ControlField> ControlFields() { return {}; }
  void OnRegistered();

  // Loads a template, parks the copy at (1000, 1000, own z), waits a frame and hands
  // the copy to complete. Run as a nested step of a stack's loading routine.
  static engine::Routine LoadObject(std::string objectPath,
                                    std::function<void(engine::GameObject*)> complete);
  // LoadObject, then the copy moves into the view scene; on failure loadError is logged
  // and out stays null. The stacks' loading routines share it.
  static engine::Routine LoadIntoScene(std::string objectPath, std::string sceneName, std::string loadError,
                                       engine::Handle<engine::GameObject>* out);
};

// Parks a view's node at the hidden position, keeping its z.
void ParkView(engine::Transform* transform);

}  // namespace Tarnwick::UI
