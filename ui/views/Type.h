#pragma once
// The run-time identity of a view class: what the stacks key their tables by and name in
// their messages, with the marker interfaces the stacks test on a type before any
// instance of it exists.
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "ui/views/ViewInterfaces.h"

namespace Tarnwick::UI {

class View;

class Type {
 public:
  Type() : id_(typeid(void)) {}

  template <typename T>
  static Type Of();
  // The run-time class of a live view.
  static Type Of(const View& view);

  std::type_index Id() const { return id_; }
  // "GamePage" and "Tarnwick::UI::GamePage" (the namespaces included).
  const std::string& Name() const { return name_; }
  const std::string& FullName() const { return fullName_; }
  bool IsLoadingPage() const { return loadingPage_; }
  bool IsMainPage() const { return mainPage_; }
  bool IsSystemPage() const { return loadingPage_ || mainPage_; }
  bool IsSingleMessageBox() const { return singleMessageBox_; }
  bool IsPage() const { return page_; }
  bool IsPopup() const { return popup_; }
  bool IsMessageBox() const { return messageBox_; }
  bool IsNull() const { return id_ == std::type_index(typeid(void)); }

  bool operator==(const Type& o) const { return id_ == o.id_; }
  bool operator<(const Type& o) const { return id_ < o.id_; }

 private:
  void SetNames(const std::type_info& info);

  std::type_index id_;
  std::string name_;
  std::string fullName_;
  bool loadingPage_ = false, mainPage_ = false, singleMessageBox_ = false;
  bool page_ = false, popup_ = false, messageBox_ = false;
};

}  // namespace Tarnwick::UI

namespace Tarnwick::UI {

template <typename T>
Type Type::Of() {
  Type t;
  t.id_ = typeid(T);
  t.SetNames(typeid(T));
  t.loadingPage_ = std::is_base_of_v<ILoadingPage, T>;
  t.mainPage_ = std::is_base_of_v<IMainPage, T>;
  t.singleMessageBox_ = std::is_base_of_v<ISingleMessageBox, T>;
  t.page_ = std::is_base_of_v<PageKind, T>;
  t.popup_ = std::is_base_of_v<PopupKind, T>;
  t.messageBox_ = std::is_base_of_v<MessageBoxKind, T>;
  return t;
}

}  // namespace Tarnwick::UI
