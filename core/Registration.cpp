/*
 * Registers services, then effect components, once; done is set first, so nested calls return too.
 */
#include "core/Registration.h"

#include "engine/fx/FxComponents.h"
#include "services/Registration.h"

namespace Tarnwick {

void RegisterCore() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterServices();
  engine::fx::RegisterFxComponents();
}

}  // namespace Tarnwick
