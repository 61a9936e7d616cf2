#pragma once
// One queued open request of the popup and message-box stacks.
#include "ui/views/Type.h"
#include "ui/views/ViewParam.h"

namespace Tarnwick::UI {

class PopupContainer {
 public:
  UI::Type Type;
  ViewParamPtr Param;
  PopupContainer(UI::Type type, ViewParamPtr param) : Type(std::move(type)), Param(std::move(param)) {}
};

}  // namespace Tarnwick::UI
