#pragma once
// A service that keeps a copy of every event it is lent, and the set's address.
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/IPrimaryAnalytics.h"

namespace analytics_test {

struct Received {
  std::string name;
  const AnalyticsParams* lent = nullptr;
  std::optional<AnalyticsParams> params;  // a copy; nothing when none was lent
};

class RecordingProvider : public IPrimaryAnalytics {
 public:
  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override {
    Received r;
    r.name = eventName;
    r.lent = param;
    if (param) r.params = *param;
    events.push_back(std::move(r));
  }
  void ReportTutorialStep(int step) override { steps.push_back(step); }

  std::vector<Received> events;
  std::vector<int> steps;
};

}  // namespace analytics_test
