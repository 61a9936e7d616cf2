#pragma once
// The base of every message box and, through its statics, their queue: boxes are shown
// one at a time in request order; the head of the queue is the box on screen.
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

class BaseMessageBox : public StackedView, public MessageBoxKind {
 public:
  static constexpr const char* SceneName = "MessageBox";
  static std::vector<std::pair<Type, std::string>> TypePath;

  static engine::Event<BaseMessageBox*> OpenStart;
  static engine::Event<BaseMessageBox*> OpenComplete;
  static engine::Event<BaseMessageBox*> CloseStart;
  static engine::Event<BaseMessageBox*> CloseComplete;

  // Set in the template; the base does nothing with it.
  engine::Handle<Button> TouchArea;
  ViewParamPtr _viewParamPrevious;

  static void Open(const Type& type, ViewParamPtr viewParam = nullptr);
  template <typename T>
  static void Open(ViewParamPtr viewParam = nullptr) {
    Open(Type::Of<T>(), std::move(viewParam));
  }
  static void CloseLast();
  static void CloseAll(std::function<void()> complete);
  static void CloaseAll(std::function<void()> complete) { CloseAll(std::move(complete)); }
  static bool IsQueueEmpty();
  static bool ContainsInQueue(const Type& type);
  static const std::deque<PopupContainer>& Queue();
  template <typename T>
  static T* Get() {
    return dynamic_cast<T*>(Find(Type::Of<T>()));
  }

  static void Registration(BaseMessageBox* box);
  static engine::Routine Load(Type type, std::function<void()> complete);
  template <typename T>
  static engine::Routine Load(std::function<void()> complete = nullptr) {
    co_await Load(Type::Of<T>(), std::move(complete));
  }
  static engine::Routine LoadAll(std::function<void()> complete = nullptr);

  void StartOpenAnimation(View* previousView, const ViewParamPtr& param) final;
  void CompleteAnimationOpen() final;
  void StartCloseAnimation(View* nextView) final;
  void CompleteAnimationClose() final;

 private:
  static BaseMessageBox* Find(const Type& type);
};

// No behaviour of its own (it does not make a type single).
class SingleBaseMessageBox : public BaseMessageBox {};

class MessageBoxManager {
 public:
  template <typename T>
  static void Open(ViewParamPtr param) {
    BaseMessageBox::Open(Type::Of<T>(), std::move(param));
  }
  static engine::Routine LoadAll(std::function<void()> complete = nullptr) {
    return BaseMessageBox::LoadAll(std::move(complete));
  }
};

}  // namespace Tarnwick::UI
