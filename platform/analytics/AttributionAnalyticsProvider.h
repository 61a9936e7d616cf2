#pragma once
// An analytics service over the attribution SDK, with placeholder configuration; the game
// makes none.
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/IAnalytics.h"

class AttributionAnalyticsProvider : public IAnalytics {
 public:
  explicit AttributionAnalyticsProvider(std::shared_ptr<IAttributionSdk> sdk);
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;

 private:
  std::shared_ptr<IAttributionSdk> sdk_;
};
