#pragma once
// What the remote integer settings need of a remote-settings service: the values kept
// from its last successful fetch, a way to ask for a fetch, and a notice (on the main
// thread) when a fetch brought values.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"

class RemoteSettingsService {
 public:
  virtual ~RemoteSettingsService() = default;
  // The value the service holds for key, or nothing.
  virtual std::optional<int32_t> GetInt(const std::string& key) const = 0;
  // Asks the service to fetch now; Updated follows once values arrive.
  virtual void FetchNow() = 0;

  engine::Event<> Updated{"RemoteSettingsService.Updated"};
};
