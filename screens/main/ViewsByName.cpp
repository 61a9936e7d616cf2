/*
 * Finds a view by comparing the given name with the type names in the popup or page table, and
 * opens the first registered match. When none is found the caller gets false, and a warning is
 * logged unless the same line was logged before.
 */
#include "screens/main/ViewsByName.h"

#include <set>

#include "engine/Log.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace ViewsByName {
namespace {

// A function-local static is built on first use, so the set is ready whenever the first caller
// comes.
std::set<std::string>& Logged() {
  static std::set<std::string> logged;
  return logged;
}

void LogMissing(const std::string& typeName, const std::string& who) {
  const std::string line = "[" + who + "] " + typeName + " is not in the game yet; nothing opens";
  // insert reports true just for a new line. The whole line is the key, so two askers missing the
  // same view give two warnings.
  if (Logged().insert(line).second) engine::Log::Warning(line);
}

}  // namespace

bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, bool closeLast,
               const std::string& who) {
  using Tarnwick::UI::BasePopup;
  for (const auto& [type, path] : BasePopup::TypePath) {
    // A matching name that is not registered is passed over like any other, and the search ends in
    // the warning.
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    BasePopup::Open(type, std::move(param), closeLast);
    return true;
  }
  LogMissing(typeName, who);
  return false;
}

bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, const std::string& who) {
  using Tarnwick::UI::BasePage;
  for (const auto& [type, path] : BasePage::TypePath) {
    if (type.Name() != typeName || !Tarnwick::UI::View::IsRegistered(type)) continue;
    BasePage::Open(type, std::move(param));
    return true;
  }
  LogMissing(typeName, who);
  return false;
}

void ForgetLogged() {
  Logged().clear();
}

}  // namespace ViewsByName
