/*
 * Finds a pack's printed name by searching a fixed table from the top, and falls back to the
 * number.
 */
#include "meta/shop/Pack.h"

#include <array>
#include <utility>

std::string PackName(Pack pack) {
  // The size is written out, so a new pack needs both a row and a larger count.
  static constexpr std::array<std::pair<Pack, const char*>, 20> kNames = {{
      {Pack::Undefined, "Undefined"},
      {Pack::Coins1, "Coins1"},
      {Pack::Coins2, "Coins2"},
      {Pack::Coins3, "Coins3"},
      {Pack::Coins4, "Coins4"},
      {Pack::SpecialOffer, "SpecialOffer"},
      {Pack::Subscription, "Subscription"},
      {Pack::Student, "Student"},
      {Pack::Arab, "Arab"},
      {Pack::Cyborg, "Cyborg"},
      {Pack::Paleo, "Paleo"},
      {Pack::Generals, "Generals"},
      {Pack::Clown, "Clown"},
      {Pack::GasMask, "GasMask"},
      {Pack::BeardedMan, "BeardedMan"},
      {Pack::Blonde, "Blonde"},
      {Pack::StarterPack1, "StarterPack1"},
      {Pack::StarterPack2, "StarterPack2"},
      {Pack::StarterPack3, "StarterPack3"},
      {Pack::UnlockAllLevels, "UnlockAllLevels"},
  }};
  for (const auto& [value, name] : kNames)
    if (value == pack) return name;
  // Coins1 | Coins2 is 2 | 4, which matches no row and gives "6".
  return std::to_string(static_cast<int32_t>(pack));
}
