#include "platform/analytics/AnalyticsLineFile.h"

#include "engine/Application.h"
#include "services/analytics/JsonLinesAnalyticsProvider.h"

std::string AnalyticsLineFile::Path() const {
  if (!path_.empty()) return path_;
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + JsonLinesAnalyticsProvider::kFileName;
}

void AnalyticsLineFile::Append(const std::string& sdk, const nlohmann::ordered_json& body) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = JsonLinesAnalyticsProvider::UtcNow();
  line["sdk"] = sdk;
  for (const auto& [key, value] : body.items()) line[key] = value;
  // Text from anywhere in the game may not be valid UTF-8; it must not stop the log.
  JsonLinesAnalyticsProvider::AppendLine(
      Path(), line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), warned_);
}
