#include "platform/Registration.h"

#include "ui/Registration.h"

namespace Tarnwick {

// One per source file, beside what it registers.
void RegisterAnalyticsProviders();
namespace EngineDebug {
void RegisterFpsMeter();
}
}  // namespace Tarnwick

void RegisterScreenshotManager();
void RegisterSocialManager();

namespace Tarnwick {

void RegisterPlatform() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterUi();
  // In source order: a later registration of a name replaces an earlier one.
  RegisterAnalyticsProviders();
  ::RegisterScreenshotManager();
  ::RegisterSocialManager();
  EngineDebug::RegisterFpsMeter();
}

}  // namespace Tarnwick
