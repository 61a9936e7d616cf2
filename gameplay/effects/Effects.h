#pragma once
// Catalogue names of effects that the game requests in code, by group.
namespace Effects {

class Coins {
 public:
  static constexpr const char* FlightCoins = "FlightCoins";
};

}  // namespace Effects
