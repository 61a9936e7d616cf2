#include "services/Registration.h"

namespace Tarnwick {

void RegisterServices() {
  static bool done = false;
  if (done) return;
  done = true;
  // Nothing of this folder is read from templates yet.
}

}  // namespace Tarnwick
