/*
 * Forwards events to the secondary analytics SDK inside a session that opens on construction and
 * stops at quit, after which the quit handler has removed itself.
 */
#include "platform/analytics/SecondaryAnalyticsProvider.h"

#include "core/ApplicationObserver.h"
#include "platform/BuildSettings.h"

SecondaryAnalyticsProvider::SecondaryAnalyticsProvider(std::shared_ptr<ISecondaryAnalyticsSdk> sdk)
    : sdk_(sdk ? std::move(sdk) : std::make_shared<DesktopSecondaryAnalyticsSdk>()) {
  const BuildSettings& settings = BuildSettings::Get();
  sdk_->StartSession(settings.SecondaryAnalyticsAppKey, settings.SecondaryAnalyticsChannel);
  sdk_->EnableLogging();
  sdk_->EnableExceptionReporting();
  quit_ = Tarnwick::ApplicationObserver::Quit.Add([this] {
    Tarnwick::ApplicationObserver::Quit.Remove(quit_);
    quit_ = {};
    sdk_->StopSession();
  });
}

SecondaryAnalyticsProvider::~SecondaryAnalyticsProvider() {
  // The handler captures this, so it must be gone before the object is; after a quit quit_ is
  // already empty.
  if (quit_) Tarnwick::ApplicationObserver::Quit.Remove(quit_);
}

void SecondaryAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
  if (param)
    sdk_->Track(eventName, eventName, *param);
  else
    sdk_->Track(eventName);
}
