#pragma once
// The fan-out of analytics events to every registered service, in registration order.
// Only the AnalyticsEvents methods send; nothing removes a service. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "services/analytics/IPrimaryAnalytics.h"

class Analytics {
 public:
  // Appends; a service registered twice receives every event twice.
  static void RegisterProvider(std::shared_ptr<IAnalytics> provider);
  // Appends, and makes it the one that receives tutorial steps.
  static void RegisterPrimaryProvider(std::shared_ptr<IPrimaryAnalytics> provider);

  // With no service registered the event is dropped with a warning, not kept.
  static void SendCustomEvent(const std::string& eventName, const AnalyticsParams* param);

  // Reports a tutorial step to the primary service alone; when no service is registered
  // yet it first makes and registers the primary one.
  static void SetTutorialStep(int step);

  // What SetTutorialStep makes when it finds no service; by default the desktop file log.
  static void SetPrimaryProviderFactory(std::function<std::shared_ptr<IPrimaryAnalytics>()> factory);

  static size_t ProviderCount();
  // True while a fan-out runs (an event sent from inside a service must not reuse the
  // parameters being read).
  static bool IsSending();
};
