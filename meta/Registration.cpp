#include "meta/Registration.h"

#include "platform/Registration.h"

// One per source file, beside the component it registers.
void RegisterCharacterView();
void RegisterUnlockingCharacters();
void RegisterLivesIndicator();

namespace Tarnwick {

void RegisterMeta() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPlatform();
  // In source order: a later registration of a name replaces an earlier one.
  ::RegisterCharacterView();
  ::RegisterUnlockingCharacters();
  ::RegisterLivesIndicator();
}

}  // namespace Tarnwick
