#pragma once
// The cinema's offers, read once from "Cinema/CinemaStorage" and kept for the process.
// A missing or unreadable asset leaves no offers (logged); an offer whose rewards the
// cinema cannot show is dropped with a warning.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "meta/shop/RewardCinema.h"

class CinemaStorage {
 public:
  static constexpr const char* kPath = "Cinema/CinemaStorage";
  std::vector<::RewardCinema> RewardCinema;

  static CinemaStorage& Instance();
  // Builds a storage from the asset's JSON; offers that cannot be shown are skipped and
  // named in warnings.
  static CinemaStorage FromJson(const nlohmann::json& json);
  // Replaces the kept storage (tests); nothing reloads it.
  static void SetInstanceForTests(CinemaStorage storage);
};
