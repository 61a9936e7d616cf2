#include "services/analytics/JsonLinesAnalyticsProvider.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/Application.h"
#include "engine/Log.h"

namespace {
using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return OrderedJson(v); }, value);
}
}  // namespace

std::string JsonLinesAnalyticsProvider::UtcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

JsonLinesAnalyticsProvider::JsonLinesAnalyticsProvider(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    // Before the application knows its data folder there is nowhere to write.
    const std::string folder = engine::Application::persistentDataPath();
    if (!folder.empty()) path_ = folder + "/" + kFileName;
  }
}

void JsonLinesAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsParams* param) {
  OrderedJson line = OrderedJson::object();
  line["time"] = UtcNow();
  line["event"] = eventName;
  if (param) {
    OrderedJson params = OrderedJson::object();
    for (const auto& [key, value] : *param) params[key] = ToJson(value);
    line["params"] = std::move(params);
  }
  // Text from anywhere in the game may not be valid UTF-8; it must not stop the log.
  AppendLine(path_, line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace), warned_);
}

void JsonLinesAnalyticsProvider::ReportTutorialStep(int step) {
  OrderedJson line = OrderedJson::object();
  line["time"] = UtcNow();
  line["tutorial_step"] = step;
  AppendLine(path_, line.dump(), warned_);
}

void JsonLinesAnalyticsProvider::AppendLine(const std::string& path, const std::string& line, bool& warned) {
  if (path.empty()) {
    if (!warned) engine::Log::Warning("[Analytics] No data folder yet; events are not recorded");
    warned = true;
    return;
  }
  std::error_code ec;
  std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // One write per line, so lines of the services never interleave.
  std::string text = line + "\n";
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) out.flush();
  if (!out && !warned) {
    warned = true;  // once: the log must not fill up with the same complaint
    engine::Log::Warning(engine::Str("[Analytics] Could not append to ", path, "; events are not recorded"));
  }
}
