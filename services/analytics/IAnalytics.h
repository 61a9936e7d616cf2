#pragma once
// One analytics service as the game's events reach it.
#include <string>

#include "services/analytics/AnalyticsParams.h"

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  // param is null for an event without parameters (never an empty set). It is only
  // lent for the call: copy what must outlive it.
  virtual void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) = 0;
};
