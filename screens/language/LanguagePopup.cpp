/*
 * Registers the popup with its container and close button, both of them fields it inherits from
 * its base classes.
 */
#include "screens/language/LanguagePopup.h"

#include "engine/Template.h"

void RegisterLanguagePopup() {
  engine::ComponentRegistry::Register<LanguagePopup>(
      "LanguagePopup", [](engine::FieldTable<LanguagePopup>& t) {
        t.Field("_container", &LanguagePopup::_container).Field("CloseButton", &LanguagePopup::CloseButton);
      });
}
