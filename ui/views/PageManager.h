/*
 * Gives screens a stateless front to the page stack, forwarding each call to BasePage. Open<T>
 * first turns the class into its run-time Type.
 */
#pragma once
// What the screens call to open pages and to load them.
#include <functional>

#include "ui/views/BasePage.h"

namespace Tarnwick::UI {

class PageManager {
 public:
  template <typename T>
  static void Open(ViewParamPtr param = nullptr) {
    BasePage::Open(Type::Of<T>(), std::move(param));
  }
  static void OpenLoadingPage(ViewParamPtr param = nullptr) { BasePage::OpenLoadingPage(std::move(param)); }
  // The routine is only handed back; complete travels with it, and the caller has to run it.
  static engine::Routine LoadAll(std::function<void()> complete = nullptr) {
    return BasePage::LoadAll(std::move(complete));
  }
  static engine::Routine LoadLoadingPage() { return BasePage::LoadLoadingPage(); }
  template <typename T>
  static engine::Routine Load(std::function<void()> complete = nullptr) {
    return BasePage::Load<T>(std::move(complete));
  }
};

}  // namespace Tarnwick::UI
