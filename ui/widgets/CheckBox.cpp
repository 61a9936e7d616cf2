/*
 * Registers CheckBox with the component registry, exposing its flag as the field "_value".
 */
#include "ui/widgets/CheckBox.h"

#include "engine/Template.h"

namespace Tarnwick::UI {

void RegisterCheckBox() {
  engine::ComponentRegistry::Register<CheckBox>(
      "CheckBox", [](engine::FieldTable<CheckBox>& t) { t.Field("_value", &CheckBox::_value); });
}

}  // namespace Tarnwick::UI
