/*
 * Fills a Type from a live view or from type_info: its identity, readable names and marker flags.
 */
#include "ui/views/Type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "ui/views/View.h"

namespace Tarnwick::UI {

void Type::SetNames(const std::type_info& info) {
  int status = 0;
  // The demangler returns malloc'ed memory, hence std::free as the deleter. On failure the raw
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  fullName_ = (status == 0 && demangled) ? demangled.get() : info.name();
  auto colon = fullName_.rfind("::");
  name_ = colon == std::string::npos ? fullName_ : fullName_.substr(colon + 2);
}

Type Type::Of(const View& view) {
  Type t;
  t.id_ = typeid(view);
  t.SetNames(typeid(view));
  t.loadingPage_ = dynamic_cast<const ILoadingPage*>(&view) != nullptr;
  t.mainPage_ = dynamic_cast<const IMainPage*>(&view) != nullptr;
  t.singleMessageBox_ = dynamic_cast<const ISingleMessageBox*>(&view) != nullptr;
  // The kind tags have no virtual functions; the cross-cast works because the source, View, is
  // polymorphic.
  t.page_ = dynamic_cast<const PageKind*>(&view) != nullptr;
  t.popup_ = dynamic_cast<const PopupKind*>(&view) != nullptr;
  t.messageBox_ = dynamic_cast<const MessageBoxKind*>(&view) != nullptr;
  return t;
}

}  // namespace Tarnwick::UI
