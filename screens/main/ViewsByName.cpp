#include "screens/main/ViewsByName.h"

#include <set>

#include "engine/Log.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace ViewsByName {
namespace {

std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

void LogMissing(const std::string& typeName) {
  if (Logged().insert(typeName).second)
    engine::Log::Warning("[MainPage] " + typeName + " is not in the game yet; nothing opens");
}

}  // namespace

bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, bool closeLast) {
  using Tarnwick::UI::BasePopup;
  for (const auto& [type, path] : BasePopup::TypePath) {
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    BasePopup::Open(type, std::move(param), closeLast);
    return true;
  }
  LogMissing(typeName);
  return false;
}

bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param) {
  using Tarnwick::UI::BasePage;
  for (const auto& [type, path] : BasePage::TypePath) {
    if (type.Name() != typeName || !Tarnwick::UI::View::IsRegistered(type)) continue;
    BasePage::Open(type, std::move(param));
    return true;
  }
  LogMissing(typeName);
  return false;
}

void ForgetLogged() {
  Logged().clear();
}

}  // namespace ViewsByName
