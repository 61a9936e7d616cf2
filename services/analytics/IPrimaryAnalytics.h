#pragma once
// The primary analytics service: it also takes the numbered tutorial steps, which no
// other service receives.
#include "services/analytics/IAnalytics.h"

class IPrimaryAnalytics : public IAnalytics {
 public:
  virtual void ReportTutorialStep(int step) = 0;
};
