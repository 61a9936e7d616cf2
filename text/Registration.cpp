#include "text/Registration.h"

#include "core/Registration.h"

// One per source file, beside the component it registers.
namespace Tarnwick::UI {
void RegisterTextComponent();
void RegisterTextFields();
void RegisterFontChanger();
void RegisterTextLocalizer();
}  // namespace Tarnwick::UI

namespace Tarnwick {

void RegisterText() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCore();
  // In source order: a later registration of a name replaces an earlier one.
  UI::RegisterTextComponent();
  UI::RegisterTextFields();
  UI::RegisterFontChanger();
  UI::RegisterTextLocalizer();
}

}  // namespace Tarnwick
