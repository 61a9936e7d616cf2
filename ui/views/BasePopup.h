#pragma once
// The base of every popup and, through its statics, the popup stack: only the top popup
// is shown; open requests that arrive while the top one animates wait in a queue.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "ui/core/Button.h"
#include "ui/views/PopupContainer.h"
#include "ui/views/StackedView.h"

namespace Tarnwick::UI {

class BasePopup : public StackedView, public PopupKind {
 public:
  static constexpr const char* SceneName = "Popup";
  static std::vector<std::pair<Type, std::string>> TypePath;

  static engine::Event<BasePopup*> OpenStart;
  static engine::Event<BasePopup*> OpenComplete;
  static engine::Event<BasePopup*> CloseStart;
  static engine::Event<BasePopup*> CloseComplete;
  static engine::Event<> AllClosed;

  engine::Handle<Button> CloseButton;
  // While false the popup refuses Close and CloseLast (the back key, its close button).
  bool CanClose = true;

  static void Open(const Type& type, ViewParamPtr viewParam = nullptr, bool closeLast = false);
  template <typename T>
  static void Open(ViewParamPtr viewParam = nullptr, bool closeLast = false) {
    Open(Type::Of<T>(), std::move(viewParam), closeLast);
  }
  static void Close(const Type& type);
  static void CloseLast();
  static void CloseAll(std::function<void()> complete);
  static bool IsStackEmpty();
  // A popup of this type was loaded and can be opened.
  static bool IsRegistered(const Type& type) { return Find(type) != nullptr; }
  static const std::vector<Type>& Stack();
  static const std::deque<PopupContainer>& Queue();
  template <typename T>
  static T* Get() {
    return dynamic_cast<T*>(Find(Type::Of<T>()));
  }
  template <typename T>
  static bool IsOpen() {
    BasePopup* p = Find(Type::Of<T>());
    return p && p->State == ViewState::Open;
  }

  static void Registration(BasePopup* basePopup);
  static engine::Routine Load(Type type, std::function<void()> complete);
  template <typename T>
  static engine::Routine Load(std::function<void()> complete = nullptr) {
    co_await Load(Type::Of<T>(), std::move(complete));
  }
  static engine::Routine LoadAll(std::function<void()> complete = nullptr);

  void Awake() override;
  void StartOpenAnimation(View* previousView, const ViewParamPtr& param) final;
  void CompleteAnimationOpen() final;
  void StartCloseAnimation(View* nextView) final;
  void CompleteAnimationClose() final;

 private:
  static BasePopup* Find(const Type& type);
  static void OpenOnTop(BasePopup* popup, const Type& type, const ViewParamPtr& viewParam);
  bool _closeButtonBound = false;
  // Between the start and the end of a close animation.
  bool _closing = false;
};

class PopupManager {
 public:
  template <typename T>
  static void Open(ViewParamPtr param = nullptr, bool closeLast = false) {
    BasePopup::Open(Type::Of<T>(), std::move(param), closeLast);
  }
  // The popup argument is not used; the new popup replaces the top one.
  template <typename T>
  static void Open(BasePopup* basePopup, ViewParamPtr viewParam = nullptr) {
    (void)basePopup;
    BasePopup::Open(Type::Of<T>(), std::move(viewParam), true);
  }
  static engine::Routine LoadAll(std::function<void()> complete = nullptr) {
    return BasePopup::LoadAll(std::move(complete));
  }
};

}  // namespace Tarnwick::UI
