/*
 * Turns each call to the primary or secondary desktop SDK into one JSON object and hands it to
 * AnalyticsLineFile, which puts "time" and "sdk" in front. Members are written in the order they
 * are assigned here. A body must not use "time" or "sdk" as a top-level key, because Append would
 * overwrite its own value with it.
 */
#include "platform/analytics/AnalyticsSdks.h"

using Json = nlohmann::ordered_json;

void DesktopPrimaryAnalyticsSdk::StartSession() {
  // The inner pair starts with a string, so the JSON library reads it as the object
  // {"session":"start"}, not as an array.
  file_.Append("primary", Json{{"session", "start"}});
}

void DesktopPrimaryAnalyticsSdk::EndSession() {
  file_.Append("primary", Json{{"session", "end"}});
}

void DesktopPrimaryAnalyticsSdk::TutorialStep(int step) {
  file_.Append("primary", Json{{"tutorial_step", step}});
}

void DesktopPrimaryAnalyticsSdk::CustomEvent(const std::string& name) {
  file_.Append("primary", Json{{"event", name}});
}

void DesktopPrimaryAnalyticsSdk::CustomEvent(const std::string& name, const PrimaryParameterSet& params) {
  Json values = Json::object();
  // Each value keeps its JSON type. A repeated key keeps its first place but takes the last value:
  // a=1, b=2, a=3 gives {"a":3,"b":2}.
  for (const auto& [key, value] : params.Items())
    values[key] = std::visit([](const auto& v) { return Json(v); }, value);
  Json body = Json::object();
  body["event"] = name;
  body["params"] = std::move(values);
  file_.Append("primary", body);
}

void DesktopPrimaryAnalyticsSdk::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType,
                                               int amount, double price, const std::string& currency) {
  Json purchase = Json::object();
  purchase["id"] = purchaseId;
  purchase["type"] = purchaseType;
  purchase["amount"] = amount;
  purchase["price"] = price;
  purchase["currency"] = currency;
  file_.Append("primary", Json{{"purchase", std::move(purchase)}});
}

// The app key is left unnamed and stays out of the line; only the channel is written.
void DesktopSecondaryAnalyticsSdk::StartSession(const std::string&, const std::string& channel) {
  Json body = Json::object();
  body["session"] = "start";
  body["channel"] = channel;
  file_.Append("secondary", body);
}

void DesktopSecondaryAnalyticsSdk::StopSession() {
  file_.Append("secondary", Json{{"session", "end"}});
}

void DesktopSecondaryAnalyticsSdk::Track(const std::string& id) {
  file_.Append("secondary", Json{{"event", id}});
}

// Empty params still write "params":{}, unlike the overload that takes the id alone.
void DesktopSecondaryAnalyticsSdk::Track(const std::string& id, const std::string& label,
                                         const AnalyticsParams& params) {
  Json values = Json::object();
  for (const auto& [key, value] : params)
    values[key] = std::visit([](const auto& v) { return Json(v); }, value);
  Json body = Json::object();
  body["event"] = id;
  body["label"] = label;
  body["params"] = std::move(values);
  file_.Append("secondary", body);
}
