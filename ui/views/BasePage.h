#pragma once
// The base of every page and, through its statics, the page stack: the table of page
// types and template paths, the loaded pages, the stack of ordinary pages over the main
// page, and one transition at a time (a request during a transition is refused).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "ui/views/View.h"

namespace Tarnwick::UI {

class BasePage : public View, public PageKind {
 public:
  static constexpr const char* SceneName = "Pages";
  // Page type to template path, in load order; assigned whole before the first scene.
  static std::vector<std::pair<Type, std::string>> TypePath;
  static std::string LoadingPagePath;
  static std::string MainPagePath;

  static engine::Event<BasePage*> OpenStart;
  static engine::Event<BasePage*> OpenComplete;
  static engine::Event<BasePage*> CloseStart;
  static engine::Event<BasePage*> CloseComplete;

  static void Open(const Type& type, ViewParamPtr viewParam = nullptr);
  template <typename T>
  static void Open(ViewParamPtr param = nullptr) {
    Open(Type::Of<T>(), std::move(param));
  }
  // Opens the loading page, or restarts it when it is open; the argument is not used.
  static void OpenLoadingPage(ViewParamPtr param = nullptr);
  static void CloseLast();
  // Closes the top page after checks on type.
  static void Close(const Type& type);

  static BasePage* TopPage();
  static bool IsStackEmpty();
  static const std::vector<Type>& Stack();
  static BasePage* BaseMainPage();
  static BasePage* BaseLoadingPage();
  static BasePage* GetPage(const Type& type);
  template <typename T>
  static T* GetPage() {
    return dynamic_cast<T*>(GetPage(Type::Of<T>()));
  }
  static bool IsOpened(const Type& type);
  template <typename T>
  static bool IsOpened() {
    return IsOpened(Type::Of<T>());
  }
  static bool IsPageInStack(const Type& type);
  template <typename T>
  static bool IsPageInStack() {
    return IsPageInStack(Type::Of<T>());
  }
  template <typename T>
  static bool IsRegistered() {
    return View::IsRegistered(Type::Of<T>());
  }
  static bool IsCloseValid(BasePage* basePage);
  static bool IsTransitionInProgress();

  static void Registration(BasePage* basePage);
  static engine::Routine Load(Type type, std::function<void()> complete);
  template <typename T>
  static engine::Routine Load(std::function<void()> complete = nullptr) {
    co_await Load(Type::Of<T>(), std::move(complete));
  }
  static engine::Routine LoadAll(std::function<void()> complete = nullptr);
  static engine::Routine LoadLoadingPage();

  void StartOpenAnimation(View* previousView, const ViewParamPtr& param) final;
  void CompleteAnimationOpen() final;
  void StartCloseAnimation(View* nextView) final;
  void CompleteAnimationClose() final;

 private:
  static BasePage* Find(const Type& type);
  static void StartTransition(BasePage* open, BasePage* close, ViewParamPtr viewParam,
                              std::function<void()> complete);
  static bool IsOpenValid(const Type& type);
  static bool IsCloseValid(const Type& type);
  static void Clear();
  static void CleanUp(const Type& type);
  static void OpenLoadingPageNow();
  static void RestartLoadingPage();
};

}  // namespace Tarnwick::UI
