/*
 * Keeps integer settings in memory and refreshes them from a JSON file. FetchNow finds the path,
 * parses the text, checks each entry and swaps the result in as a whole before it raises Updated.
 * GetInt reads only the map, so it finds nothing until a fetch has succeeded.
 */
#include "core/FileRemoteSettings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/Log.h"

FileRemoteSettings::FileRemoteSettings(std::string path) : path_(std::move(path)) {}

std::string FileRemoteSettings::Path() const {
  if (!path_.empty()) return path_;
  const std::string folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + kFileName;
}

std::optional<int32_t> FileRemoteSettings::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FileRemoteSettings::FetchNow() {
  const std::string path = Path();
  if (path.empty() || !engine::File::Exists(path)) return;
  std::optional<std::string> text = engine::File::ReadAllText(path);
  if (!text) {
    engine::Log::Error(engine::Str("[RemoteData] Could not read ", path, "; the settings stay as they are"));
    return;
  }
  // With exceptions off, bad syntax gives a discarded value, which is not an object either, so the
  // next test catches both cases.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    engine::Log::Error(engine::Str("[RemoteData] ", path,
                                   " is not a JSON object of integers; the settings stay as they are"));
    return;
  }
  // Starts from the current values, so a key that is absent from the file, or rejected below,
  // keeps its earlier number.
  std::map<std::string, int32_t> fetched = values_;
  for (const auto& [key, value] : json.items()) {
    // Only whole numbers that fit: a fraction, text or a huge number is a typo to report,
    // not a value to bend into range.
    bool fits = false;
    if (value.is_number_integer()) {
      if (value.is_number_unsigned()) {
        // Compared as unsigned, because 18446744073709551615 read as int64_t would turn into -1
        // and pass. 2147483647 fits, 2147483648 does not.
        fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
      } else {
        auto v = value.get<int64_t>();
        fits = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
      }
    }
    if (!fits) {
      engine::Log::Warning(
          engine::Str("[RemoteData] ", path, ": \"", key, "\" is not a 32-bit integer; ignored"));
      continue;
    }
    fetched[key] = static_cast<int32_t>(value.get<int64_t>());
  }
  values_ = std::move(fetched);
  Updated();
}
