#include "ui/widgets/CheckBox.h"

#include "engine/Template.h"

namespace Tarnwick::UI {

namespace {
engine::RegisterComponent<CheckBox> registerCheckBox("CheckBox", [](engine::FieldTable<CheckBox>& t) {
  t.Field("_value", &CheckBox::_value);
});
}

}  // namespace Tarnwick::UI
