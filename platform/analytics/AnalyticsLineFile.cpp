#include "platform/analytics/AnalyticsLineFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "services/analytics/JsonLinesAnalyticsProvider.h"

namespace {
std::string UtcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}
}  // namespace

std::string AnalyticsLineFile::Path() const {
  if (!path_.empty()) return path_;
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + JsonLinesAnalyticsProvider::kFileName;
}

void AnalyticsLineFile::Append(const std::string& sdk, const nlohmann::ordered_json& body) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = UtcNow();
  line["sdk"] = sdk;
  for (const auto& [key, value] : body.items()) line[key] = value;
  // Text from anywhere in the game may not be valid UTF-8; it must not stop the log.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  const std::string path = Path();
  if (path.empty()) {
    if (!warned_) engine::Log::Warning("[Analytics] No data folder yet; events are not recorded");
    warned_ = true;
    return;
  }
  std::error_code ec;
  std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // One write per line, so lines of the services never interleave.
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) out.flush();
  if (!out && !warned_) {
    warned_ = true;  // once: the log must not fill up with the same complaint
    engine::Log::Warning(engine::Str("[Analytics] Could not append to ", path, "; events are not recorded"));
  }
}
