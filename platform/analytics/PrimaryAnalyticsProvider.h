#pragma once
// The primary analytics service: typed parameters (doubles to two places, booleans left
// out), sessions, tutorial steps, and on quit a report of this process's levels.
#include <memory>
#include <string>

#include "engine/Event.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "services/analytics/IPrimaryAnalytics.h"

class PrimaryAnalyticsProvider : public IPrimaryAnalytics {
 public:
  // Starts the service with the build's keys and a session, and subscribes the quit report.
  explicit PrimaryAnalyticsProvider(std::shared_ptr<IPrimaryAnalyticsSdk> sdk = nullptr);
  ~PrimaryAnalyticsProvider() override;
  PrimaryAnalyticsProvider(const PrimaryAnalyticsProvider&) = delete;
  PrimaryAnalyticsProvider& operator=(const PrimaryAnalyticsProvider&) = delete;

  void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) override;
  void ReportTutorialStep(int step) override;

  // The service's in-game purchase report for coin spends (revivals, characters,
  // upgrades), sent directly through the latest primary provider made.
  static void ReportPurchase(const std::string& purchaseId, const std::string& purchaseType, int amount,
                             double price, const std::string& currency);

  // Two places, a half to the even neighbour.
  static double RoundToCents(double value);

 private:
  void OnQuit();

  std::shared_ptr<IPrimaryAnalyticsSdk> sdk_;
  engine::Subscription quit_;
};
