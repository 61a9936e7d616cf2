#include "core/Registration.h"

#include "engine/fx/FxComponents.h"

namespace Tarnwick {

void RegisterCore() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::fx::RegisterFxComponents();
}

}  // namespace Tarnwick
