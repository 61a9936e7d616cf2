/*
 * Keeps the registered services in one shared state and passes each event to them in turn,
 * catching what they throw. Tutorial steps take another path, to the primary service alone, which
 * is made on demand if nothing is registered.
 */
#include "services/analytics/Analytics.h"

#include <exception>
#include <vector>

#include "engine/Log.h"
#include "services/analytics/JsonLinesAnalyticsProvider.h"

namespace {
struct State {
  std::vector<std::shared_ptr<IAnalytics>> providers;
  std::shared_ptr<IPrimaryAnalytics> primary;
  std::function<std::shared_ptr<IPrimaryAnalytics>()> factory;
  // A depth and not a flag: an event sent from inside a service raises it to 2, and on its return
  // to 1 the outer fan-out still counts as running.
  int sending = 0;
};
// Built on first use, so registering works even during static initialisation.
State& S() {
  static State s;
  return s;
}
}  // namespace

void Analytics::RegisterProvider(std::shared_ptr<IAnalytics> provider) {
  if (provider) S().providers.push_back(std::move(provider));
}

void Analytics::RegisterPrimaryProvider(std::shared_ptr<IPrimaryAnalytics> provider) {
  if (!provider) return;
  // The primary stands in the list as well and so receives ordinary events too. A later primary
  // takes over the tutorial steps, but the earlier one stays in the list.
  S().primary = provider;
  S().providers.push_back(std::move(provider));
}

void Analytics::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
  State& s = S();
  if (s.providers.empty()) {
    engine::Log::Warning("[Analytics] Аналитика не инициализирована!");
    return;
  }
  ++s.sending;
  // A copy of the list: a service may register another while it handles the event.
  const std::vector<std::shared_ptr<IAnalytics>> providers = s.providers;
  for (const auto& provider : providers) {
    // A failing service must neither take the game down nor cost the others the event.
    try {
      provider->SendCustomEvent(eventName, param);
    } catch (const std::exception& e) {
      engine::Log::Error(engine::Str("[Analytics] A provider failed on \"", eventName, "\": ", e.what()));
    } catch (...) {
      engine::Log::Error(engine::Str("[Analytics] A provider failed on \"", eventName, "\""));
    }
  }
  --s.sending;
}

void Analytics::SetTutorialStep(int step) {
  State& s = S();
  if (s.providers.empty()) {
    std::shared_ptr<IPrimaryAnalytics> made =
        s.factory ? s.factory() : std::make_shared<JsonLinesAnalyticsProvider>();
    // A factory may return null; nothing is registered then, and the check below logs the step as
    // lost. That check also catches the case where only ordinary services are registered, since
    // none is made then.
    RegisterPrimaryProvider(std::move(made));
  }
  if (!s.primary) {
    engine::Log::Warning(engine::Str("[Analytics] No primary analytics service for tutorial step ", step));
    return;
  }
  try {
    s.primary->ReportTutorialStep(step);
  } catch (const std::exception& e) {
    engine::Log::Error(engine::Str("[Analytics] Tutorial step ", step, " failed: ", e.what()));
  }
}

void Analytics::SetPrimaryProviderFactory(std::function<std::shared_ptr<IPrimaryAnalytics>()> factory) {
  S().factory = std::move(factory);
}

size_t Analytics::ProviderCount() {
  return S().providers.size();
}

bool Analytics::IsSending() {
  return S().sending > 0;
}
