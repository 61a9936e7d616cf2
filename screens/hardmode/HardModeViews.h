#pragma once
// Opening the views the hard mode leads to by their type names in the view tables, so
// each real view takes its stand-in's place as it lands; one not in the game yet is
// logged once and nothing opens.
#include <string>

#include "ui/views/ViewParam.h"

namespace HardModeViews {

// False (logged once per name) when no loaded page or popup has that name.
bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr);
bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr,
               bool closeLast = false);
// Whether a popup of that name is open or opening.
bool IsPopupOpen(const std::string& typeName);

}  // namespace HardModeViews
