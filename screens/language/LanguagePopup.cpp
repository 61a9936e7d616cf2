#include "screens/language/LanguagePopup.h"

#include "engine/Template.h"

namespace {
engine::RegisterComponent<LanguagePopup> registerLanguagePopup(
    "LanguagePopup", [](engine::FieldTable<LanguagePopup>& t) {
      t.Field("_container", &LanguagePopup::_container).Field("CloseButton", &LanguagePopup::CloseButton);
    });
}  // namespace
