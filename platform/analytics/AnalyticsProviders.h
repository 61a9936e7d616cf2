#pragma once
// The analytics services the game reports to, made and registered at the splash.

namespace Tarnwick {

// Makes the primary then the secondary provider and registers them in that order.
void InitAnalyticsProviders();

}  // namespace Tarnwick
