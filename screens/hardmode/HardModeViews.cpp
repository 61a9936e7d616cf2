/*
 * Looks a view up by type name in the page or popup table and opens the first usable match.
 * Callers can rely on the result: true means the open call was made, false means the name went to
 * the shared warning and nothing was opened.
 */
#include "screens/hardmode/HardModeViews.h"

#include <set>
#include <utility>

#include "engine/Log.h"
#include "ui/views/BasePage.h"
#include "ui/views/BasePopup.h"

namespace HardModeViews {

namespace {
void LogMissingOnce(const std::string& typeName) {
  static std::set<std::string> logged;
  // The insert succeeds only for a new name, which limits the warning to one per name, shared by
  // pages and popups.
  if (logged.insert(typeName).second)
    engine::Log::Warning("[HardMode] " + typeName + " is not in the game yet; nothing opens");
}
}  // namespace

bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param) {
  using Tarnwick::UI::BasePage;
  for (const auto& [type, path] : BasePage::TypePath) {
    // A listed page that has no instance is passed over like an unknown name and ends in the
    // warning.
    if (type.Name() != typeName || !BasePage::GetPage(type)) continue;
    // Moving inside the loop is sound because the function returns right after it.
    BasePage::Open(type, std::move(param));
    return true;
  }
  LogMissingOnce(typeName);
  return false;
}

bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param, bool closeLast) {
  using Tarnwick::UI::BasePopup;
  for (const auto& [type, path] : BasePopup::TypePath) {
    if (type.Name() != typeName || !BasePopup::IsRegistered(type)) continue;
    BasePopup::Open(type, std::move(param), closeLast);
    return true;
  }
  LogMissingOnce(typeName);
  return false;
}

bool IsPopupOpen(const std::string& typeName) {
  for (const auto& type : Tarnwick::UI::BasePopup::Stack())
    if (type.Name() == typeName) return true;
  return false;
}

}  // namespace HardModeViews
