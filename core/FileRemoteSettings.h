#pragma once
// The desktop's remote-settings service: an optional JSON object of integer values
// ("remote_settings.json" in the persistent data folder) that an operator or a tester
// edits by hand. A fetch reads the file; a missing file is no values, a file that does
// not read is logged and leaves the values as they were.
#include <map>
#include <string>

#include "core/RemoteSettingsService.h"

class FileRemoteSettings : public RemoteSettingsService {
 public:
  static constexpr const char* kFileName = "remote_settings.json";

  // path: the file to read; empty means kFileName in the persistent data folder.
  explicit FileRemoteSettings(std::string path = "");

  std::optional<int32_t> GetInt(const std::string& key) const override;
  // Reads the file now and raises Updated when it gave values.
  void FetchNow() override;

 private:
  std::string Path() const;

  std::string path_;
  std::map<std::string, int32_t> values_;
};
