#include "services/Registration.h"

#include "core/Registration.h"

namespace Tarnwick {

void RegisterServices() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCore();
}

}  // namespace Tarnwick
