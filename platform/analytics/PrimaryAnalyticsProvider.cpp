/*
 * Passes events to the primary analytics SDK and keeps a session open from construction until the
 * game quits. Custom events and tutorial steps use the provider's own SDK, while the static
 * ReportPurchase goes through a file-wide pointer to the newest provider's SDK. On quit the level
 * report goes out first and the session ends after it.
 */
#include "platform/analytics/PrimaryAnalyticsProvider.h"

#include <cmath>
#include <type_traits>

#include "core/ApplicationObserver.h"
#include "engine/Log.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformHooks.h"

namespace {
// Neither pointer owns anything. The destructor clears them only if they still belong to the
// provider being destroyed, so an older provider going away leaves a newer one in use.
PrimaryAnalyticsProvider* latest = nullptr;
IPrimaryAnalyticsSdk* latestSdk = nullptr;
}  // namespace

PrimaryAnalyticsProvider::PrimaryAnalyticsProvider(std::shared_ptr<IPrimaryAnalyticsSdk> sdk)
    : sdk_(sdk ? std::move(sdk) : std::make_shared<DesktopPrimaryAnalyticsSdk>()) {
  const BuildSettings& settings = BuildSettings::Get();
  sdk_->Initialize(settings.PrimaryAnalyticsAppKey, settings.PrimaryAnalyticsSecretKey);
  sdk_->StartSession();
  quit_ = Tarnwick::ApplicationObserver::Quit.Add([this] { OnQuit(); });
  latest = this;
  latestSdk = sdk_.get();
}

PrimaryAnalyticsProvider::~PrimaryAnalyticsProvider() {
  if (quit_) Tarnwick::ApplicationObserver::Quit.Remove(quit_);
  if (latest == this) {
    latest = nullptr;
    latestSdk = nullptr;
  }
}

// 0.125 becomes 12.5, then 12, and gives 0.12; 0.375 becomes 37.5, then 38, and gives 0.38.
double PrimaryAnalyticsProvider::RoundToCents(double value) {
  // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
  return std::nearbyint(value * 100.0) / 100.0;
}

void PrimaryAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
  // Null means an event without parameters; an empty map still takes the path below and sends an
  // empty set.
  if (!param) {
    sdk_->CustomEvent(eventName);
    return;
  }
  PrimaryParameterSet set;
  for (const auto& [key, value] : *param) {
    std::visit(
        [&, &key = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>)
            set.AddString(key, v);
          else if constexpr (std::is_same_v<T, int32_t>)
            set.AddInt(key, v);
          else if constexpr (std::is_same_v<T, double>)
            set.AddDouble(key, RoundToCents(v));
          // A boolean has no parameter kind in this service: it is left out.
        },
        value);
  }
  sdk_->CustomEvent(eventName, set);
}

void PrimaryAnalyticsProvider::ReportTutorialStep(int step) {
  sdk_->TutorialStep(step);
}

void PrimaryAnalyticsProvider::ReportPurchase(const std::string& purchaseId, const std::string& purchaseType,
                                              int amount, double price, const std::string& currency) {
  if (!latestSdk) {
    engine::Log::Warning(
        engine::Str("[Analytics] No primary analytics service for the purchase ", purchaseId));
    return;
  }
  latestSdk->InAppPurchase(purchaseId, purchaseType, amount, price, currency);
}

void PrimaryAnalyticsProvider::OnQuit() {
  // Once: the session ends with this report.
  Tarnwick::ApplicationObserver::Quit.Remove(quit_);
  // An empty subscription tells the destructor that there is nothing left to remove.
  quit_ = {};
  PrimaryParameterSet set;
  // Without the hook the quit event still goes out, with an empty set.
  if (const auto& report = PlatformHooks::Get().LevelSessionReport) {
    for (const auto& [level, text] : report()) set.AddString(std::to_string(level), text);
  }
  // Straight to this service: "quit" is no event of the fan-out.
  sdk_->CustomEvent("quit", set);
  sdk_->EndSession();
}
