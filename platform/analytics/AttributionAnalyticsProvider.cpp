/*
 * Passes analytics events to an attribution SDK that takes only text values, after setting it up
 * from the build settings.
 */
#include "platform/analytics/AttributionAnalyticsProvider.h"

#include <type_traits>

#include "platform/BuildSettings.h"

namespace {
// The bool case must come before the last one, where std::to_string would turn true into "1".
// Whole numbers give "3"; floating ones get six decimals, so 2.5 becomes "2.500000".
std::string TextOf(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
          return v;
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "True" : "False";
        else
          return std::to_string(v);
      },
      value);
}
}  // namespace

// sdk must not be null: it is used at once.
AttributionAnalyticsProvider::AttributionAnalyticsProvider(std::shared_ptr<IAttributionSdk> sdk)
    : sdk_(std::move(sdk)) {
  const BuildSettings& settings = BuildSettings::Get();
  sdk_->SetDevKey(settings.AttributionDevKey);
  sdk_->SetAppId(settings.AttributionAppId);
  sdk_->Initialize(settings.AttributionDevKey);
}

void AttributionAnalyticsProvider::SendCustomEvent(const std::string& eventName,
                                                   const AnalyticsParams* param) {
  std::vector<std::pair<std::string, std::string>> values;
  // Without parameters the event is still sent, with an empty list.
  if (param)
    for (const auto& [key, value] : *param) values.emplace_back(key, TextOf(value));
  sdk_->TrackRichEvent(eventName, values);
}
