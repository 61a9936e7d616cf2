#pragma once
// Opening the views of other areas by their type names through the view tables, so each
// real view takes its stand-in's place as it lands; one that is not in the game yet is
// logged once by name and nothing opens.
#include <string>

#include "ui/views/ViewParam.h"

namespace ViewsByName {

// True when a view of that name was loaded and asked to open. With closeLast the popup
// takes the place of the one on top, which closes. A missing view is logged once per
// asker, named in the log line as who.
bool OpenPopup(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr,
               bool closeLast = false, const std::string& who = "MainPage");
bool OpenPage(const std::string& typeName, Tarnwick::UI::ViewParamPtr param = nullptr,
              const std::string& who = "MainPage");
// The names already logged as missing (tests clear it).
void ForgetLogged();

}  // namespace ViewsByName
