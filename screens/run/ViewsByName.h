#pragma once
// Opens a page or popup of the view tables by its type name, so the run's popups reach
// each view's real class once it is in the game; a view not built yet is logged once.
#include <string>

#include "ui/views/ViewParam.h"

namespace RunViews {

bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr,
               bool closeLast = false);
bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr);

}  // namespace RunViews
