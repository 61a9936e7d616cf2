#include "platform/analytics/AnalyticsProviders.h"

#include <memory>

#include "platform/analytics/PrimaryAnalyticsProvider.h"
#include "platform/analytics/SecondaryAnalyticsProvider.h"
#include "services/analytics/Analytics.h"

namespace Tarnwick {

void InitAnalyticsProviders() {
  Analytics::RegisterPrimaryProvider(std::make_shared<PrimaryAnalyticsProvider>());
  Analytics::RegisterProvider(std::make_shared<SecondaryAnalyticsProvider>());
}

// A tutorial step before the splash made the providers makes the primary one.
void RegisterAnalyticsProviders() {
  Analytics::SetPrimaryProviderFactory([] { return std::make_shared<PrimaryAnalyticsProvider>(); });
}

}  // namespace Tarnwick
