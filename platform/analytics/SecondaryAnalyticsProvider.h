#pragma once
// The secondary analytics service: sessions, and events with their parameters unchanged.
#include <memory>
#include <string>

#include "engine/Event.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/IAnalytics.h"

class SecondaryAnalyticsProvider : public IAnalytics {
 public:
  // Starts a session with the build's key and channel, and stops it when the game quits.
  explicit SecondaryAnalyticsProvider(std::shared_ptr<ISecondaryAnalyticsSdk> sdk = nullptr);
  ~SecondaryAnalyticsProvider() override;
  SecondaryAnalyticsProvider(const SecondaryAnalyticsProvider&) = delete;
  SecondaryAnalyticsProvider& operator=(const SecondaryAnalyticsProvider&) = delete;

  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;

 private:
  std::shared_ptr<ISecondaryAnalyticsSdk> sdk_;
  engine::Subscription quit_;
};
